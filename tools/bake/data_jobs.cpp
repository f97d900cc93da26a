/*
 * Queues one copy job per source file with a TOML, JSON or XML extension, reading the content
 * while planning because it belongs in the recipe that names the cached result.
 */
#include "bake/data_jobs.h"

namespace Bake {

void AddDataJobs(Runner& runner) {
    for (const Path& file : runner.Sources()) {
        const Path kind = file.extension();
        if (kind != ".toml" && kind != ".json" && kind != ".xml") continue;
        runner.Try(file, [&] {
            const std::string content = ReadFile(runner.SourceFolder() / file);
            runner.Add({.source = file,
                        .recipe = "copy " + file.string() + '\n' + content,
                        .make = [file, content](const Path& folder) { WriteFile(folder / file, content); }});
        });
    }
}

}  // namespace Bake
