#include "app/scene_list.h"

#include "engine/prelude.h"

void AddGameScenes() {
    [[maybe_unused]] Scenes& scenes = Use<Scenes>();
}
