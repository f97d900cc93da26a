/*
 * Replaces and removes files through POSIX descriptors. OpenFolder walks down to the folder, and
 * the later calls name files relative to its descriptor, so renaming a folder on the path
 * meanwhile does not redirect them. A save writes and syncs a draft next to its target, renames it
 * over the target and then syncs the folder; that order is what keeps the old bytes until the new
 * ones are complete.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/number_text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The process's umask may take bits away from both modes.
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
constexpr char kDraftExtension[] = ".tmp";

// Has to be called straight after the call that failed, before another one changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder, closed with it.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    // Swapping hands the old descriptor to the temporary on the right, which closes it. OpenFolder
    // relies on this to let go of each parent once the child is open.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    int Get() const { return _descriptor; }
    bool IsOpen() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

std::error_code WriteAll(const Disk& disk, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = disk.Write(file, bytes);
        if (written >= 0) {
            // A write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with
            // the other 6. One interrupted by a signal is simply tried again.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

// The folder `below` the root, made where it is missing. Each step is opened without following a link, so
// a link anywhere below the root fails with ELOOP or ENOTDIR.
Descriptor OpenFolder(const fs::path& root, const fs::path& below, bool makeMissing, std::error_code& error) {
    if (makeMissing) fs::create_directories(root, error);
    if (error) return Descriptor();
    // Links are followed on the way to the root itself; O_NOFOLLOW is used only below it.
    Descriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // O_NOFOLLOW looks at the last component of a path only, so "a/b" is opened as "a" and then
    // "b" within it.
    for (auto part = below.begin(); folder.IsOpen() && part != below.end(); ++part) {
        if (part->empty() || *part == ".") continue;
        if (*part == "..") {
            errno = EACCES;
            return Descriptor();
        }
        if (makeMissing && ::mkdirat(folder.Get(), part->c_str(), kFolderMode) != 0 && errno != EEXIST) break;
        folder = Descriptor(
            ::openat(folder.Get(), part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (!folder.IsOpen()) error = LastError();
    return folder;
}

// A draft is a new file: it is never one that stands at its name already, nor a link planted there.
std::error_code WriteDraft(const Disk& disk, int folder, const std::string& draft, std::string_view bytes) {
    constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    Descriptor file(disk.Open(folder, draft.c_str(), kNew));
    // A draft may be left from an earlier process that had the same id. It is removed and the open
    // is tried once more.
    if (!file.IsOpen() && errno == EEXIST && ::unlinkat(folder, draft.c_str(), 0) == 0)
        file = Descriptor(disk.Open(folder, draft.c_str(), kNew));
    if (!file.IsOpen()) return LastError();
    std::error_code error = WriteAll(disk, file.Get(), bytes);
    // Has to come before the rename, or a crash could leave the final name on a file whose bytes
    // never reached the disk.
    if (!error && disk.Sync(file.Get()) != 0) error = LastError();
    return error;
}

// "<name>.<process id>.tmp": the process that wrote it, when it is a draft.
std::optional<int> DraftWriter(const fs::path& file) {
    // "save.json.412.tmp" has the stem "save.json.412", whose extension ".412" gives 412.
    // "notes.tmp" has no second extension and is no draft.
    if (file.extension() != kDraftExtension || !file.stem().has_extension()) return std::nullopt;
    return ParseNumber<int>(file.stem().extension().string().substr(1));
}

}  // namespace

int Disk::Open(int folder, const char* name, int flags) const {
    return ::openat(folder, name, flags, kFileMode);
}

long Disk::Write(int file, std::string_view bytes) const {
    return ::write(file, bytes.data(), bytes.size());
}

int Disk::Sync(int file) const {
    return ::fsync(file);
}

int Disk::Rename(int folder, const char* from, const char* to) const {
    // Both names lie in one folder, so the target is replaced in a single step.
    return ::renameat(folder, from, folder, to);
}

const Disk& Disk::System() {
    static const Disk disk;
    return disk;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, const Disk& disk) {
    // A bare "save.json" has no parent and is taken from the current folder.
    return ReplaceFileBelow(path.has_parent_path() ? path.parent_path() : ".", path.filename(), bytes, disk);
}

std::error_code ReplaceFileBelow(const fs::path& root, const fs::path& name, std::string_view bytes,
                                 const Disk& disk) {
    std::error_code error;
    const Descriptor folder = OpenFolder(root, name.parent_path(), true, error);
    if (error) return error;
    const std::string file = name.filename();

    // The process id keeps two running games out of each other's half-written files.
    const std::string draft = file + "." + std::to_string(::getpid()) + kDraftExtension;
    error = WriteDraft(disk, folder.Get(), draft, bytes);
    if (!error && disk.Rename(folder.Get(), draft.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        ::unlinkat(folder.Get(), draft.c_str(), 0);
        return error;
    }
    // Syncing the folder is what makes the rename in it last.
    return disk.Sync(folder.Get()) != 0 ? LastError() : std::error_code();
}

std::error_code RemoveFileBelow(const fs::path& root, const fs::path& name) {
    std::error_code error;
    const Descriptor folder = OpenFolder(root, name.parent_path(), false, error);
    // A missing folder means the file is missing too, which counts as success.
    if (error) return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
    if (::unlinkat(folder.Get(), name.filename().c_str(), 0) != 0 && errno != ENOENT) return LastError();
    return {};
}

void RemoveAbandonedDrafts(const fs::path& root, const fs::path& below) {
    std::error_code error;
    const Descriptor folder = OpenFolder(root, below, false, error);
    // closedir closes the descriptor that fdopendir was given, so it gets a duplicate and `folder`
    // closes its own.
    DIR* entries = folder.IsOpen() ? ::fdopendir(::dup(folder.Get())) : nullptr;
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<int> writer = DraftWriter(entry->d_name);
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH counts as
        // gone: EPERM means it runs under another user, and its draft stays.
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlinkat(folder.Get(), entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace Engine
