#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Engine {

/// The files of the data folder, by name. A thread of its own writes them, so no frame waits for the disk.
class FileStore : public Service {
public:
    explicit FileStore(const Disk& disk = Disk::System());
    /// Finishes the writes that are waiting.
    ~FileStore() override;

    /// Sees what `Write` was given even before that is on the disk. A file larger than `largest` bytes is
    /// not read.
    std::optional<std::string> Read(const std::string& name,
                                    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());
    /// Replaces the file as a whole. A failure is logged, and leaves the old file.
    void Write(const std::string& name, std::string bytes);
    /// Moves a file that makes no sense out of the way, as "<name>.damaged", and logs it.
    void SetAside(const std::string& name);
    /// Waits until everything is written.
    void Flush();

    void EndFrame() override;

private:
    void WriteUntilStopped();

    const Disk& _disk;
    const std::filesystem::path _folder;
    std::set<std::string> _failing;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, std::shared_ptr<const std::string>> _waiting;
    std::vector<std::pair<std::string, std::error_code>> _outcomes;
    bool _isStopping = false;
    std::thread _writer;
};

}  // namespace Engine
