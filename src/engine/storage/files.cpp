#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/number_text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(const Disk& disk, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = disk.Write(file, bytes);
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

// Without bytes this syncs a folder, which is what makes a rename in it last.
std::error_code WriteAndSync(const Disk& disk, const fs::path& path, int flags, std::string_view bytes = {}) {
    const int file = disk.Open(path.c_str(), flags | O_CLOEXEC);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(disk, file, bytes);
    if (!error && disk.Sync(file) != 0) error = LastError();
    ::close(file);
    return error;
}

// A game that is killed while it saves leaves its draft, "<name>.<process id>.tmp", behind.
void RemoveAbandonedDrafts(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    for (fs::directory_iterator file(folder, error); file != fs::directory_iterator();
         file.increment(error)) {
        const fs::path& draft = file->path();
        if (draft.extension() != ".tmp" || draft.stem().stem() != name || !draft.stem().has_extension())
            continue;
        const std::optional<int> writer = ParseNumber<int>(draft.stem().extension().string().substr(1));
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlink(draft.c_str());
    }
}

}  // namespace

int Disk::Open(const char* path, int flags) const {
    return ::open(path, flags, 0644);
}

long Disk::Write(int file, std::string_view bytes) const {
    return ::write(file, bytes.data(), bytes.size());
}

int Disk::Sync(int file) const {
    return ::fsync(file);
}

int Disk::Rename(const char* from, const char* to) const {
    return std::rename(from, to);
}

const Disk& Disk::System() {
    static const Disk disk;
    return disk;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, const Disk& disk) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;
    RemoveAbandonedDrafts(folder, path.filename());

    // The process id keeps two running games out of each other's half-written files.
    const fs::path draft = path.string() + "." + std::to_string(::getpid()) + ".tmp";
    error = WriteAndSync(disk, draft, O_WRONLY | O_CREAT | O_TRUNC, bytes);
    if (!error && disk.Rename(draft.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    return WriteAndSync(disk, folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace Engine
