#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

/// The system calls that a save is made of, so that a test can fail any one of them. Names are taken within
/// an open folder.
class Disk {
public:
    virtual ~Disk() = default;
    virtual int Open(int folder, const char* name, int flags) const;
    virtual long Write(int file, std::string_view bytes) const;
    virtual int Sync(int file) const;
    virtual int Rename(int folder, const char* from, const char* to) const;

    static const Disk& System();
};

/// Writes, syncs and renames: whatever fails, the path holds all of the old bytes or all of the new.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                            const Disk& disk = Disk::System());

/// The same for `name`, a path below `root`. What lies below the root is reached through no link, and the
/// draft is a new file, so nothing planted in the folder can take the bytes elsewhere.
std::error_code ReplaceFileBelow(const std::filesystem::path& root, const std::filesystem::path& name,
                                 std::string_view bytes, const Disk& disk = Disk::System());

/// Removes `name`, a path below `root`, reached through no link. A file that is not there is no error.
std::error_code RemoveFileBelow(const std::filesystem::path& root, const std::filesystem::path& name);

/// Removes the drafts that games which are no longer running left in the folder `below` the root when they
/// were stopped in the middle of a save.
void RemoveAbandonedDrafts(const std::filesystem::path& root, const std::filesystem::path& below = {});

}  // namespace Engine
