/*
 * Each turn looks up the running step and passes it to the handlers whose type it matches, while
 * Care gets the step whatever its type, even null.
 */
#include "driver/players/walk_player.h"

#include "activities/walk/walk01_stage01.h"
#include "activities/walk/walk01_stage02.h"
#include "activities/walk/walk01_stage04.h"

Vec2 WalkPlayer::DropOn(const Node* thing, const Node* cue, const Collider* target) const {
    const Vec2 place = thing->Get<UserInput>()->TouchCollider()->Bounds().Center();
    // The offset runs from the thing's spot to its touch centre: (3, 5) less (1, 5) gives (2, 0).
    return DropSpotOn(cue, target, place - SpotOn(thing));
}

void WalkPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    if (const auto* packing = dynamic_cast<const Walk01Stage01*>(step)) Pack(*packing);
    if (const auto* dressing = dynamic_cast<const Walk01Stage02*>(step)) Dress(*dressing);
    Care(step);
    if (const auto* runner = dynamic_cast<const Walk01Stage04*>(step)) Run(*runner);
}
