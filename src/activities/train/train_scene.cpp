/*
 * Puts the train activity together: the manager with its music, the effects, and then the stages
 * in the order intro, decorating, ride.
 */
#include "activities/train/train_scene.h"

#include "activities/train/train_stage01.h"
#include "activities/train/train_staging.h"

namespace {

constexpr Vec2 kIntroBabyPlace{-1.6f, -2.55f};

}  // namespace

void AddIntroStage(StageManager* manager) {
    auto* stage = AddStage<TrainStage01>(manager);
    Node* node = stage->GetNode();
    AddScenery(node);
    const Train train = AddTrain(node);
    train.engine->Play("idle", true);
    // The stage moves the baby along its local x to 0, so the holder's place is where the crawl
    // ends.
    Node* holder = node->AddChild("baby place", kIntroBabyPlace);
    stage->sk = AddChosenBaby(holder, "train/baby", Vec2(0), TrainOrder::kBaby);
}

void BuildTrainScene() {
    StageManager* manager = AddStageManager("train", "bgm_train");
    AddBackButton(manager);
    AddEffects({
        {TrainEffect::StickerPlaced, "common/stars", "train_effect_stick"},
        {TrainEffect::TrainCoupled, "common/celebration", "train_effect_connect"},
        {TrainEffect::DollSeated, "train/doll_hearts", "train_effect_doll"},
        {TrainEffect::WayCleared, "common/celebration", "train_effect_cleared"},
        {TrainEffect::Arrival, "common/confetti", "train_effect_arrival"},
    });
    Node::Create("TrainStageManager")->Add<TrainStageManager>();

    // The order matters: the intro fades on to stage 1, which is the second one added, counting
    // from 0.
    AddIntroStage(manager);
    AddDecoratingStage(manager);
    AddRideStage(manager);
}
