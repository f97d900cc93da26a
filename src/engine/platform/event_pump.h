#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/math.h"

union SDL_Event;

namespace Engine {

/// Passes SDL's events on to `Input` and `Application`.
class EventPump {
public:
    /// `windowSize` is in the system's points, which on a dense display are larger than pixels.
    void Pump(Vec2 windowSize);

private:
    void Handle(const SDL_Event& event, Vec2 windowSize);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event) const;
    void HandleWindow(const SDL_Event& event);

    /// The system's device and finger, for each finger on the screen, to the small id that the game sees.
    std::map<std::pair<int64_t, int64_t>, int> _fingers;
    bool _composing = false;
};

}  // namespace Engine
