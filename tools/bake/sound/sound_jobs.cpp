/*
 * AddSoundJobs reads the shared recipe library first, since effects are parsed against it, and
 * then goes through the sources once, adding a job for each tune and each effect. Along the way it
 * gathers the parsed files and the paths of the clips. The clips then feed the index job, and the
 * files go to the table and pack jobs, which therefore come last. Narration is only parsed here;
 * its clips are made by the pack jobs.
 */
#include "bake/sound/sound_jobs.h"

#include <memory>

#include <fmt/core.h>

#include "bake/sound/clip_files.h"
#include "bake/sound/mastering.h"
#include "bake/sound/pack_jobs.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_sources.h"
#include "bake/sound/table_jobs.h"

namespace Bake {
namespace {

constexpr const char* kLibraryFile = "common/recipes.toml";
// Marks the recipes of loops, which are made anew since their seams are closed.
constexpr const char* kLoopVersion = "closed seam ";

// The name decides how a tune is treated: "town/bgm_day.abc" gets the key "bgm_day", the folder
// "town" and the file name "town/bgm_day", and loops as "Bgm" because of its prefix. Any other
// tune plays once and keeps the row's default type.
SoundRow RowOfTune(const Path& file) {
    SoundRow row;
    row.key = file.stem();
    row.folder = file.parent_path();
    row.fileName = Path(file).replace_extension();
    row.loop = row.key.starts_with("bgm_");
    if (row.loop) row.type = "Bgm";
    return row;
}

Path AddTuneJob(Runner& runner, const Path& file, const SoundRow& row) {
    const std::string abc = ReadFile(runner.SourceFolder() / file);
    const auto make = [abc, row](const Path& out) {
        const Performance tune = PlayScore(abc);
        RequireSound(tune.wave);
        // Only a loop passes on a length, which ends with the last bar and leaves out the ring
        // that the wave still holds after it.
        WriteClip(Master(tune.wave, row.type, row.loop ? std::optional(tune.seconds) : std::nullopt), out,
                  row.fileName);
    };
    return runner.Add(
        {.source = file,
         .recipe = std::string(kSoundVersion) + (row.loop ? kLoopVersion : "") + row.fileName + abc,
         .make = make});
}

// The job shares ownership of the library, which thus lives for as long as any effect may still
// need it.
Path AddEffectJob(Runner& runner, const Path& file, const EffectClip& clip,
                  const std::shared_ptr<const RecipeLibrary>& library) {
    const auto make = [clip, library](const Path& out) {
        try {
            Wave wave = Cook(clip.recipe, *library);
            std::optional<double> loopSeconds;
            if (clip.gapless) {
                loopSeconds = library->LengthOf(clip.recipe);
                // An effect without a stated length loops over its whole wave, so silence must be
                // trimmed before the wave is measured, or it would be heard in every round.
                if (!loopSeconds) TrimSilence(wave);
                loopSeconds = loopSeconds.value_or(wave.Seconds());
            }
            WriteClip(Master(wave, clip.channel, loopSeconds), out, clip.name, clip.gapless);
        } catch (const Error& error) {
            throw Error(clip.name + ": " + error.what());
        }
    };
    // Describe also checks the recipe: an unknown or circular name throws here, while the job is
    // being added and before Cook could follow it.
    const std::string recipe =
        fmt::format("{}{}{} {} {} {}", kSoundVersion, clip.gapless ? kLoopVersion : "", clip.name,
                    clip.channel, clip.gapless, library->Describe(clip.recipe));
    return runner.Add({.source = file, .recipe = recipe, .make = make});
}

}  // namespace

void AddSoundJobs(Runner& runner) {
    const auto read = [&](const Path& file) { return ReadFile(runner.SourceFolder() / file); };
    const auto library = std::make_shared<RecipeLibrary>();
    // Without this file the library stays empty, and only effects that name nothing from it can be
    // made.
    if (std::filesystem::exists(runner.SourceFolder() / kLibraryFile)) {
        runner.Try(kLibraryFile, [&] { *library = ParseRecipeLibrary(read(kLibraryFile)); });
    }

    std::map<Path, SoundFile> files;
    std::vector<Path> clips;
    for (const Path& file : runner.Sources()) {
        // Each source has a Try of its own, and what it added to `files` and `clips` before an
        // exception stays there.
        runner.Try(file, [&] {
            if (file.extension() == ".abc") {
                files[file].rows = {RowOfTune(file)};
                clips.push_back(AddTuneJob(runner, file, files[file].rows[0]));
            } else if (file.filename() == "narration.toml") {
                files[file] = ParseNarration(read(file), file.parent_path());
            } else if (file.filename() == "sounds.toml") {
                files[file] = ParseSounds(read(file), file.parent_path(), *library);
                for (const EffectClip& clip : files[file].effects) {
                    clips.push_back(AddEffectJob(runner, file, clip, library));
                }
            }
        });
    }

    // This index covers tunes and effects only; each language pack carries its own for the
    // narration. It needs all the clips, as it is made from their finished folders.
    runner.Add({.source = kLibraryFile,
                .recipe = kClipIndexFile,
                .make = [clips](const Path& out) { WriteFile(out / kClipIndexFile, MakeClipIndex(clips)); },
                .needs = clips});
    AddTableJobs(runner, files);
    AddPackJobs(runner, files);
}

}  // namespace Bake
