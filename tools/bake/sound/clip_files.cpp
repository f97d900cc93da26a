/*
 * Writes finished clips as Ogg files below a job's sounds folder, and later gathers their lengths
 * from such folders into one JSON index.
 */
#include "bake/sound/clip_files.h"

#include <nlohmann/json.hpp>

namespace Bake {

void WriteClip(const Wave& wave, const Path& jobFolder, const std::string& name, bool turnsOften) {
    const Path file = jobFolder / "sounds" / (name + ".ogg");
    std::filesystem::create_directories(file.parent_path());
    WriteOgg(wave, file, turnsOften ? kFineOggQuality : kOggQuality);
}

std::string MakeClipIndex(const std::vector<Path>& jobFolders) {
    nlohmann::json index = nlohmann::json::object();
    for (const Path& folder : jobFolders) {
        for (const Path& file : ListFiles(folder / "sounds")) {
            // The key is the path without its extension; when two jobs hold the same path, the
            // later folder's length stays.
            index[Path(file).replace_extension()] = SecondsOfFile(folder / "sounds" / file);
        }
    }
    return index.dump();
}

}  // namespace Bake
