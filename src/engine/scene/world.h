#pragma once

#include "engine/core/service.h"

namespace Engine {

/// One run of a game: its services, its nodes and the order of a frame. Only one exists at a time.
class World {
public:
    World();
    ~World();

    /// One frame: a waiting scene load, input, the services, `Start`, `Update`, tweens, routines,
    /// `LateUpdate`, routines that wait for the frame's end, destruction, and the services again.
    void Step();

private:
    Services _services;
};

namespace Application {

/// Ends the run after this frame.
void Quit();
bool IsQuitting();

/// Called by the platform when the window loses or regains the focus.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace Application
}  // namespace Engine
