#pragma once

#include <optional>

#include "module/core/singleton.h"

/// Counts what is opened and for how long it is played. Until `Init` has succeeded every event is dropped.
class FirebaseManager : public Vorla::Module::Core::PersistentSingleton<FirebaseManager> {
public:
    void Init();

    void GameEntry(const std::string& name) const;
    void ContentsClick(const std::string& contentName);
    /// Sends the seconds since the last `ContentsClick`, if there was one.
    void ContentsPlaytime() const;

private:
    std::optional<std::string> _contentName;
    std::int64_t _startTime = 0;
    bool _available = false;
};
