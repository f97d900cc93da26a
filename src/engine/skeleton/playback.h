#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

struct Clip;

/// The time of a skeleton's animation and the queue behind it. Any callback may change either.
class Playback {
public:
    struct Entry {
        std::string name;
        /// Null for an animation that the rig lacks. That one takes no time, so whoever waits for it goes on.
        const Clip* clip = nullptr;
        bool loop = false;
        std::vector<Action> onComplete;
        Action onStart;

        float time = 0;
        std::size_t nextEvent = 0;
        bool finished = false;
    };

    /// Told of an entry just before it becomes the current one.
    Callback<const Entry&> onChange;
    Callback<const std::string&> onEvent;
    float timeScale = 1;

    Entry* Current() const { return _current.get(); }

    void Set(Entry entry);
    void Queue(Entry entry);
    void Clear();
    /// Makes `entry` current at its time. Only events that scrubbing has not passed yet are still raised.
    void Scrub(Entry entry);

    void Advance(float seconds);

private:
    void Begin(Entry entry);
    /// False when a listener has replaced or halted the entry.
    bool RaiseEvents(Entry& entry);

    std::shared_ptr<Entry> _current;
    std::deque<Entry> _queue;
};

}  // namespace Engine
