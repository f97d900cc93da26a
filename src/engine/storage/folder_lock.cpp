/*
 * Takes an exclusive, non-blocking flock on a file inside the folder and keeps its descriptor open
 * for the object's life; closing the descriptor lets the lock go.
 */
#include "engine/storage/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr char kLockFile[] = "lock";
constexpr mode_t kFileMode = 0644;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _file = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (_file < 0) return;
    if (::flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    // Read before close, which may set errno itself.
    _isHeldElsewhere = errno == EWOULDBLOCK;
    ::close(_file);
    _file = -1;
}

FolderLock::~FolderLock() {
    if (_file >= 0) ::close(_file);
}

}  // namespace Engine
