#include "activities/art/art_stage_data.h"

#include "activities/art/art.h"

void ArtStageData::BabyIdleAni(Skeleton* baby) {
    const std::string idle = StageAni("idle");
    SetSkeletonAnimation(baby, Repeated(idle, 3), false, false, baby->Bind([this, baby] {
        PlaySound(BabyKey("art_0_{0}_look"));
        SetSkeletonAnimation(baby, StageAni("look"), false, false, Bind([this, baby] { BabyIdleAni(baby); }));
    }));
}

void SetFlowerOrder(Node* node, int first) {
    int order = first;
    for (SpriteRenderer* sprite : node->GetAllInChildren<SpriteRenderer>(true))
        sprite->sortingOrder = order++;
}
