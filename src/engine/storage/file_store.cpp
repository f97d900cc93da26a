/*
 * Saves named files from a background thread. Write leaves the bytes in `_waiting`; the writer
 * thread saves them and puts each result in `_outcomes`, which EndFrame logs on the caller's side.
 * `_mutex` guards those two and `_isStopping`, but not `_failing` and `_writer`, so Write, Flush
 * and EndFrame belong on one thread.
 */
#include "engine/storage/file_store.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace Engine {

FileStore::FileStore(const Disk& disk) : _disk(disk), _folder(Paths::Data()) {
    RemoveAbandonedDrafts(_folder);
}

FileStore::~FileStore() {
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    if (_writer.joinable()) _writer.join();
}

std::optional<std::string> FileStore::Read(const std::string& name, std::uintmax_t largest) {
    {
        const std::lock_guard lock(_mutex);
        if (const auto waiting = _waiting.find(name); waiting != _waiting.end()) return *waiting->second;
    }
    return ReadFile(_folder / name, largest);
}

void FileStore::Write(const std::string& name, std::string bytes) {
    {
        const std::lock_guard lock(_mutex);
        // Bytes still waiting under the same name are replaced, so a quick series of writes may
        // reach the disk as its last one only.
        _waiting[name] = std::make_shared<const std::string>(std::move(bytes));
    }
    if (!_writer.joinable()) _writer = std::thread([this] { WriteUntilStopped(); });
    _changed.notify_all();
}

void FileStore::SetAside(const std::string& name) {
    Flush();
    std::error_code error;
    std::filesystem::rename(_folder / name, _folder / (name + ".damaged"), error);
    Log::Warning("{} is damaged and {}", (_folder / name).string(),
                 error ? "cannot be set aside: " + error.message() : "has been set aside");
}

void FileStore::Flush() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty(); });
    }
    FileStore::EndFrame();
}

void FileStore::EndFrame() {
    decltype(_outcomes) outcomes;
    {
        const std::lock_guard lock(_mutex);
        outcomes.swap(_outcomes);
    }
    // A file that keeps failing is reported once.
    for (const auto& [name, error] : outcomes) {
        if (!error) {
            // Forgetting the name lets a later failure be logged again.
            _failing.erase(name);
        } else if (_failing.insert(name).second) {
            Log::Error("cannot save {}: {}", (_folder / name).string(), error.message());
        }
    }
}

void FileStore::WriteUntilStopped() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        // Checked before `_isStopping` matters, so waiting bytes are written even when stopping.
        if (_waiting.empty()) return;
        // Walks a copy, because Write may change the map while the lock is open. The shared
        // pointers keep the bytes alive and, compared afterwards, show whether newer ones have
        // come.
        for (const auto& [name, bytes] : decltype(_waiting)(_waiting)) {
            lock.unlock();
            const std::error_code error = ReplaceFileBelow(_folder, name, *bytes, _disk);
            lock.lock();
            _outcomes.emplace_back(name, error);
            // Newer bytes may have come meanwhile.
            if (_waiting.at(name) == bytes) _waiting.erase(name);
        }
        _changed.notify_all();
    }
}

}  // namespace Engine
