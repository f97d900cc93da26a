/*
 * Plays the baby's waiting loop, and numbers the sprites of a subtree upwards: three sprites from
 * 20 get 20, 21 and 22.
 */
#include "activities/art/art_stage_data.h"

#include "activities/art/art.h"

void ArtStageData::BabyIdleAni(Skeleton* baby) {
    LoopIdleRound(baby, {.rest = "idle", .rests = 3, .stir = "look", .sound = BabyKey("art_0_{0}_look")});
}

void SetFlowerOrder(Node* node, int first) {
    int order = first;
    for (SpriteRenderer* sprite : node->GetAllInChildren<SpriteRenderer>(true))
        sprite->sortingOrder = order++;
}
