#pragma once

#include "app/options.h"
#include "engine/scene/world.h"
#include "engine/storage/folder_lock.h"

/// Another game keeps its progress in the same data folder.
struct AlreadyRunning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game without its window and sound device: what the real program and the driver share.
class Game {
public:
    /// Makes the world, with its settings and its list of scenes. Throws `UsageError`, or `AlreadyRunning`
    /// before anything is made: two games on one folder would each save over what the other earned.
    explicit Game(const GameOptions& options);

    /// Asks for the first scene, which the next step loads.
    void Begin();

    void Step() { _world.Step(); }

private:
    std::unique_ptr<Engine::FolderLock> _lock;
    Engine::World _world;
    std::string _firstScene;
};
