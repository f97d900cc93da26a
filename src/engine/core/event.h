#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

/// A list of listeners. It may be changed while it runs: a listener added then is first called next time,
/// and one removed then is not called.
template <class... Args>
class Event {
public:
    /// For staging: these listeners run before those of `Add` and cannot be removed.
    void Wire(Callback<Args...> callback) { Insert(_wiredCount++, std::move(callback)); }
    void Add(Callback<Args...> callback) { Insert(_listeners.size(), std::move(callback)); }

    /// Removes what `owner` has added.
    void Remove(const Tracked* owner) {
        RemoveIf([owner](const Callback<Args...>& callback) { return callback.Owner() == owner; });
    }
    void RemoveAllListeners() {
        RemoveIf([](const Callback<Args...>&) { return true; });
    }

    bool Empty() const { return _listeners.empty(); }

    void Invoke(Args... args) {
        RemoveIf([](const Callback<Args...>& callback) { return !callback; });
        const auto listeners = _listeners;
        for (const auto& listener : listeners) (*listener)(args...);
    }

private:
    void Insert(std::size_t position, Callback<Args...> callback) {
        _listeners.insert(_listeners.begin() + position,
                          std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    void RemoveIf(auto predicate) {
        for (std::size_t i = _listeners.size(); i-- > _wiredCount;) {
            if (!predicate(*_listeners[i])) continue;
            *_listeners[i] = nullptr;
            _listeners.erase(_listeners.begin() + i);
        }
    }

    std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
    std::size_t _wiredCount = 0;
};

}  // namespace Engine
