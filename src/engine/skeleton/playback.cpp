/*
 * Advances the current animation, raises its events and goes on to the next round or the next
 * queued entry. Callbacks may replace the entry at any point, so `Advance` keeps its own reference
 * to it and stops once an event or completion callback has made another one current.
 */
#include "engine/skeleton/playback.h"

#include "engine/core/time.h"
#include "engine/skeleton/rig.h"

namespace Engine {

void Playback::Set(Entry entry) {
    _queue.clear();
    Begin(std::move(entry));
}

void Playback::Queue(Entry entry) {
    if (_current) {
        _queue.push_back(std::move(entry));
    } else {
        Begin(std::move(entry));
    }
}

void Playback::Clear() {
    _queue.clear();
    _current = nullptr;
}

void Playback::Scrub(Entry entry) {
    if (!_current || _current->name != entry.name) return Set(std::move(entry));

    entry.nextEvent = _current->nextEvent;
    const bool backwards = entry.time < _current->time;
    // Going back makes passed events due again: with events at 1 and 2, both raised, scrubbing to
    // 1.5 lowers `nextEvent` from 2 to 1.
    while (backwards && entry.nextEvent > 0 && entry.clip->events[entry.nextEvent - 1].time > entry.time) {
        --entry.nextEvent;
    }
    _queue.clear();
    _current = std::make_shared<Entry>(std::move(entry));
}

void Playback::Begin(Entry entry) {
    onChange(entry);
    _current = std::make_shared<Entry>(std::move(entry));
    _current->onStart();
}

void Playback::Advance(float seconds) {
    auto entry = _current;
    if (!entry) return;
    const float length = entry->clip ? entry->clip->length : 0;
    entry->time += seconds * timeScale;

    // Runs once per round, so a long frame can cover several. A looping clip of length 1 at time
    // 1.15 completes and goes on at 0.15.
    while (RaiseEvents(*entry) && timeScale > 0 && entry->time + Time::kTolerance >= length) {
        // A finished entry stays current until something is queued; that then starts at 0, without
        // the time spent idle.
        const float leftOver = entry->finished ? 0 : std::max(0.f, entry->time - length);
        entry->time = length;
        if (!entry->finished) {
            // A loop without length must finish too, or this would never end.
            entry->finished = !entry->loop || length <= 0;
            // Works on a copy, since a callback may change the list.
            for (const Action& callback : std::vector(entry->onComplete)) {
                callback();
                if (_current != entry) return;
            }
        }
        if (!_queue.empty()) {
            Entry next = std::move(_queue.front());
            _queue.pop_front();
            next.time = leftOver;
            return Begin(std::move(next));
        }
        if (entry->finished) return;
        entry->time = leftOver;
        entry->nextEvent = 0;
    }
}

bool Playback::RaiseEvents(Entry& entry) {
    while (entry.clip && entry.nextEvent < entry.clip->events.size()) {
        const ClipEvent& event = entry.clip->events[entry.nextEvent];
        if (event.time > entry.time + Time::kTolerance) break;
        // Counted before the call, so that the event is not raised again.
        ++entry.nextEvent;

        const bool wasRunning = timeScale > 0;
        onEvent(event.name);
        if (_current.get() != &entry) return false;
        if (wasRunning && timeScale <= 0) {
            // Halting on an event freezes the animation at the event itself, not at the slightly
            // later time of this frame.
            entry.time = event.time;
            return false;
        }
    }
    return true;
}

}  // namespace Engine
