/*
 * Sends analytics events once the dependency check has answered that they are available; that
 * answer comes in a later frame, and earlier events are dropped. A content click also starts the
 * clock that `ContentsPlaytime` reads.
 */
#include "module/native/firebase_manager.h"

#include "module/native/analytics.h"

using Vorla::Module::Native::Analytics;

void FirebaseManager::Init() {
    Use<Analytics>().CheckDependencies(Bind([this](Analytics::Status status) {
        _available = status == Analytics::Status::Available;
        if (!_available) Log::Error("the dependencies of analytics are unavailable");
    }));
}

void FirebaseManager::GameEntry(const std::string& name) const {
    if (!_available) return;
    const std::string event = "game_entry_" + name;
    Log::Info(event);
    Use<Analytics>().LogEvent(event);
}

void FirebaseManager::ContentsClick(const std::string& contentName) {
    if (!_available) return;
    const std::string event = "contents_click_" + contentName;
    Log::Info(event);
    Use<Analytics>().LogEvent("contents_click_all");
    Use<Analytics>().LogEvent(event);
    // Reached only when the click was sent, so a dropped click starts no clock.
    _contentName = contentName;
    _startTime = Time::UnixSeconds();
}

void FirebaseManager::ContentsPlaytime() const {
    if (!_available || !_contentName) return;
    const std::string event = "contents_playtime_" + *_contentName;
    // The start is kept, so a second call without a new click reports the longer time.
    const std::int64_t seconds = Time::UnixSeconds() - _startTime;
    Log::Info(event);
    Use<Analytics>().LogEvent(event, {{"play_time", seconds}, {Analytics::kValueParameter, seconds}});
}
