/*
 * Settles where assets and data live, and reads whole files. Both folders are kept in one service.
 * Assets have a fallback, but asking for the data folder before it is set ends the program.
 */
#include "engine/core/paths.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

struct Folders : Service {
    std::filesystem::path assets;
    std::filesystem::path data;
};

}  // namespace

std::filesystem::path Paths::Assets() {
    // Worked out once, from the real path of the executable: /opt/x/bin/game gives
    // /opt/x/share/tendra.
    static const std::filesystem::path installed =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tendra";
    const Folders* folders = FindService<Folders>();
    return folders && !folders->assets.empty() ? folders->assets : installed;
}

void Paths::SetAssets(std::filesystem::path folder) {
    Use<Folders>().assets = std::move(folder);
}

std::filesystem::path Paths::Data() {
    if (Use<Folders>().data.empty()) Log::Fatal("the data folder has not been set");
    return Use<Folders>().data;
}

void Paths::SetData(std::filesystem::path folder) {
    Use<Folders>().data = std::move(folder);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t largest) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > largest) return std::nullopt;
    std::string content(size, '\0');
    // A short read puts the stream in a failed state, so a file that shrank after it was measured
    // gives nothing, not a tail of zeros.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

}  // namespace Engine
