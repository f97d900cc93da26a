#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

/// The system calls that a save is made of, so that a test can fail any one of them.
class Disk {
public:
    virtual ~Disk() = default;
    virtual int Open(const char* path, int flags) const;
    virtual long Write(int file, std::string_view bytes) const;
    virtual int Sync(int file) const;
    virtual int Rename(const char* from, const char* to) const;

    static const Disk& System();
};

/// Writes, syncs and renames: whatever fails, the path holds all of the old bytes or all of the new.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                            const Disk& disk = Disk::System());

}  // namespace Engine
