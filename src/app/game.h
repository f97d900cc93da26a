#pragma once

#include "app/options.h"
#include "engine/scene/world.h"

/// The whole game without its window and sound device: what the real program and the driver share.
class Game {
public:
    /// Makes the world, with its settings and its list of scenes. Throws `UsageError`.
    explicit Game(const GameOptions& options);

    /// Asks for the first scene, which the next step loads.
    void Begin();

    void Step() { _world.Step(); }

private:
    Engine::World _world;
    std::string _firstScene;
};
