#include "app/game.h"

#include <fmt/format.h>
#include <malloc.h>

#include "app/scene_list.h"
#include "app/settings_file.h"
#include "engine/core/paths.h"
#include "module/localize/localize_resource_manager.h"
#include "module/native/firebase_manager.h"
#include "shell/scenes/shell_scenes.h"

namespace {

std::unique_ptr<FolderLock> TakeFolder(const std::filesystem::path& folder) {
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->IsHeldElsewhere()) {
        throw AlreadyRunning(
            fmt::format("Tendra is already running, and keeps its progress in {}. Play on in that game.",
                        folder.string()));
    }
    return lock;
}

}  // namespace

Game::Game(const GameOptions& options)
    : _lock(TakeFolder(options.dataDir)), _firstScene(options.scene.empty() ? kLogoScene : options.scene) {
    // Left to itself, the allocator learns to keep blocks the size of a picture after they are freed.
    constexpr int kLargeBlockBytes = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    Paths::SetData(options.dataDir);
    Screen::SetSize(options.width, options.height);
    LoadSettings(options);
    AddGameScenes();
}

void Game::Begin() {
    Scenes& scenes = Use<Scenes>();
    if (!scenes.Has(_firstScene)) {
        throw UsageError(fmt::format("--scene: there is no scene \"{}\"; there are {}", _firstScene,
                                     fmt::join(scenes.Names(), ", ")));
    }
    // A run that starts further on still needs what the start-up scenes would have done.
    if (_firstScene != kLogoScene) {
        FirebaseManager::Instance()->Init();
        if (_firstScene != kSplashScene)
            Vorla::Module::Localize::LocalizeResourceManager::Instance()->LoadShippedPack();
    }
    scenes.Load(_firstScene);
}
