/*
 * Each language gets one job per narration line, which masters a recording or synthesised speech
 * into a mono clip, and then one job that zips those clips with the files of the language's
 * folder. The paths that the line jobs return are both what the pack job reads and what it
 * declares as its needs. Inside the pack job, everything gathers in one map from archive name to
 * bytes, so whatever is added later replaces an earlier entry of the same name. Errors from a line
 * are thrown again with its key and language in front.
 */
#include "bake/sound/pack_jobs.h"

#include <memory>

#include <cairo.h>
#include <fmt/core.h>
#include <zip.h>

#include "bake/raster.h"
#include "bake/sound/clip_files.h"
#include "bake/sound/mastering.h"
#include "bake/sound/speech.h"

namespace Bake {
namespace {

using Contents = std::map<std::string, std::string>;

// The order of the extensions is the order of preference: with both a .wav and an .ogg for a key,
// the .wav is used. Finding nothing is no error, as the line is then spoken from its text.
std::optional<Path> FindRecording(const Path& folder, const std::string& key) {
    for (const char* extension : {".wav", ".flac", ".ogg"}) {
        if (const Path file = folder / (key + extension); std::filesystem::exists(file)) return file;
    }
    return std::nullopt;
}

// The text is looked up before the recording, so a line needs a text in this language even when a
// recording takes its place. The job's function holds copies of the text, the language and the
// recording's path, and so does not depend on the arguments living on.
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
    // The recipe holds the recording's bytes, not its path, so a new take under the same file name
    // changes it. A line without a recording has its words there instead.
    const std::string input = recording ? ReadFile(*recording) : text;
    return runner.Add(
        {.source = script,
         .recipe = fmt::format("{}{} {} {}", kSoundVersion, language.name, line.clipName, input),
         .make = make,
         .publish = false});
}

// The archive stays owned by the pointer until it is closed, so each throw on the way discards it
// and writes nothing.
void WriteZip(const Path& file, const Contents& contents) {
    std::filesystem::create_directories(file.parent_path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                       zip_discard);
    if (!zip) throw Error("cannot write " + file.string());
    for (const auto& [name, bytes] : contents) {
        // The final 0 means that libzip borrows the bytes and does not free them. It reads them
        // only in zip_close, so `contents` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw Error(zip_strerror(zip.get()));
        // Clips do not shrink any further, and are read in the middle of a frame.
        if (name.ends_with(".ogg"))
            zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // This is where the file is really written. A failed close does not free the archive, so the
    // pointer must still own it here and be released only afterwards.
    if (zip_close(zip.get()) != 0) throw Error(zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // closing has freed it
}

void AddFolder(Contents& contents, const Path& folder) {
    for (const Path& file : ListFiles(folder)) contents[file] = ReadFile(folder / file);
}

// The surface borrows the bitmap's pixels without copying them, and encoding only reads them,
// which is why the const_cast does no harm. Rows follow each other without padding: a width of 10
// gives a stride of 40 bytes.
std::string EncodePng(const Bitmap& bitmap) {
    // Cairo's pixels are the bitmap's: premultiplied 0xAARRGGBB, top row first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data())),
            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
            bitmap.width * static_cast<int>(sizeof(uint32_t))),
        cairo_surface_destroy);
    std::string png;
    // It captures nothing, so that it converts to the plain function pointer that Cairo wants; the
    // string comes in through `closure`.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A surface that could not be created also ends up here, since Cairo reports the surface's own
    // error status from this call.
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot encode a picture");
    }
    return png;
}

/// A language's sheets go into its pack as one PNG for each sprite, named after it, at one pixel for each
/// design pixel; the sheets themselves stay out.
void PaintSheets(Contents& contents, const Path& folder) {
    // New entries may be added during the walk, because inserting into a map leaves its iterators
    // valid. A PNG that lands further on is visited too, and passed over for its extension.
    for (auto entry = contents.begin(); entry != contents.end();) {
        if (Path(entry->first).extension() != ".svg") {
            ++entry;
            continue;
        }
        for (const Drawing& drawing : ReadSheet(folder / entry->first)) {
            const Raster raster = Rasterize(drawing, 1);
            if (!raster.fault.empty()) throw Error(drawing.sheet + ": " + raster.fault);
            contents[drawing.name + ".png"] = EncodePng(raster.bitmap);
        }
        entry = contents.erase(entry);
    }
}

void AddPackJob(Runner& runner, const Path& folder, const Language& language,
                const std::vector<Path>& clips) {
    Contents texts;
    if (std::filesystem::exists(runner.SourceFolder() / folder))
        AddFolder(texts, runner.SourceFolder() / folder);
    const std::string name = fmt::format("packs/{}.zip", language.name);
    std::string recipe = name;
    // The map is sorted by name, so the same files give the same recipe in whatever order they
    // were listed.
    for (const auto& text : texts) recipe += text.first + text.second;

    // The files' bytes are those read when the job was added, the same ones that the recipe
    // describes; only the sheets are read from the source folder again.
    const auto make = [name, texts, clips, source = runner.SourceFolder() / folder](const Path& out) {
        Contents contents = texts;
        PaintSheets(contents, source);
        for (const Path& clip : clips) AddFolder(contents, clip);
        // The index goes in last, so it replaces any file of that name from the language's folder
        // or from a clip.
        contents[kClipIndexFile] = MakeClipIndex(clips);
        WriteZip(out / name, contents);
    };
    runner.Add({.source = folder, .recipe = recipe, .make = make, .needs = clips});
}

}  // namespace

void AddPackJobs(Runner& runner, const std::map<Path, SoundFile>& files) {
    for (const Language& language : kLanguages) {
        const Path folder = Path("lang") / language.name;
        // A language's line jobs and its pack job share one Try: if adding a line throws, the pack
        // job, which needs all the clips, is not added.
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
