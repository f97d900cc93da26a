#include "bake/sound/pack_jobs.h"

#include <memory>

#include <fmt/core.h>
#include <zip.h>

#include "bake/sound/clip_files.h"
#include "bake/sound/mastering.h"
#include "bake/sound/speech.h"

namespace Bake {
namespace {

using Contents = std::map<std::string, std::string>;

std::optional<Path> FindRecording(const Path& folder, const std::string& key) {
    for (const char* extension : {".wav", ".flac", ".ogg"}) {
        if (const Path file = folder / (key + extension); std::filesystem::exists(file)) return file;
    }
    return std::nullopt;
}

Path AddLineJob(Runner& runner, const Path& script, const NarrationLine& line, const Language& language) {
    const std::string text = line.texts.at(std::string(language.name));
    const std::optional<Path> recording =
        FindRecording(runner.SourceFolder() / script.parent_path() / "narration" / language.name, line.key);
    const auto make = [=, name = line.clipName, key = line.key](const Path& out) {
        try {
            const Wave wave = recording ? ReadWave(*recording) : Speak(text, language);
            RequireSound(wave);
            WriteClip(Master(ToMono(wave), "Narration"), out, name);
        } catch (const Error& error) {
            throw Error(fmt::format("{} in {}: {}", key, language.name, error.what()));
        }
    };
    const std::string input = recording ? ReadFile(*recording) : text;
    return runner.Add(
        {.source = script,
         .recipe = fmt::format("{}{} {} {}", kSoundVersion, language.name, line.clipName, input),
         .make = make,
         .publish = false});
}

void WriteZip(const Path& file, const Contents& contents) {
    std::filesystem::create_directories(file.parent_path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                       zip_discard);
    if (!zip) throw Error("cannot write " + file.string());
    for (const auto& [name, bytes] : contents) {
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw Error(zip_strerror(zip.get()));
        // Clips do not shrink any further, and are read in the middle of a frame.
        if (name.ends_with(".ogg"))
            zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip.get()) != 0) throw Error(zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // closing has freed it
}

void AddFolder(Contents& contents, const Path& folder) {
    for (const Path& file : ListFiles(folder)) contents[file] = ReadFile(folder / file);
}

void AddPackJob(Runner& runner, const Path& folder, const Language& language,
                const std::vector<Path>& clips) {
    Contents texts;
    if (std::filesystem::exists(runner.SourceFolder() / folder))
        AddFolder(texts, runner.SourceFolder() / folder);
    const std::string name = fmt::format("packs/{}.zip", language.name);
    std::string recipe = name;
    for (const auto& text : texts) recipe += text.first + text.second;

    const auto make = [name, texts, clips](const Path& out) {
        Contents contents = texts;
        for (const Path& clip : clips) AddFolder(contents, clip);
        contents[kClipIndexFile] = MakeClipIndex(clips);
        WriteZip(out / name, contents);
    };
    runner.Add({.source = folder, .recipe = recipe, .make = make, .needs = clips});
}

}  // namespace

void AddPackJobs(Runner& runner, const std::map<Path, SoundFile>& files) {
    for (const Language& language : kLanguages) {
        const Path folder = Path("lang") / language.name;
        runner.Try(folder, [&] {
            std::vector<Path> clips;
            for (const auto& file : files) {
                for (const NarrationLine& line : file.second.lines) {
                    clips.push_back(AddLineJob(runner, file.first, line, language));
                }
            }
            AddPackJob(runner, folder, language, clips);
        });
    }
}

}  // namespace Bake
