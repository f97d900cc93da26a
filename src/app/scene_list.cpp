#include "app/scene_list.h"

#include "activities/diaper/diaper_scene.h"
#include "activities/eating/eating_scene.h"
#include "engine/prelude.h"

void AddGameScenes() {
    Scenes& scenes = Use<Scenes>();
    scenes.Add("101Eating", BuildEatingScene);
    scenes.Add("102Diaper", BuildDiaperScene);
}
