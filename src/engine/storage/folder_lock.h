#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a folder to one process at a time, for as long as it lives. The system lets go of it when the
/// process ends, however it ends.
class FolderLock {
public:
    /// Takes the folder, making it if it is missing. A folder in which no lock can be made, one that cannot
    /// be written say, is held against no one.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Another process holds the folder, and this lock has not got it.
    bool IsHeldElsewhere() const { return _isHeldElsewhere; }

private:
    int _file = -1;
    bool _isHeldElsewhere = false;
};

}  // namespace Engine
