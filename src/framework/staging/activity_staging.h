#pragma once

// The frame of an activity's scene: its manager, stages, steps, buttons, effects and baby.

#include <array>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/render/sprite.h"
#include "framework/data/tendra_game_data.h"
#include "framework/stage/common_stage.h"
#include "framework/stage/stage_manager.h"
#include "framework/staging/start_setting.h"
#include "framework/widgets/effect_manager.h"

/// The fitted camera and the stage manager, with the sound table of that asset folder and the music's key.
StageManager* AddStageManager(std::string soundFolder, std::string bgmKey);
/// A round button with that sign ("back", "skip"), in a corner of the screen, that leaves for the play room.
Node* AddLeavingButton(StageManager* manager, const std::string& sign, Vec2 corner);

/// In the top left corner. It and the back key return to the play room.
void AddBackButton(StageManager* manager);

/// The manager's next stage. What is put under its node shows while the stage runs. It is told its place and
/// its animations' prefix where it has fields for them; a stage that runs its game itself may have neither.
template <std::derived_from<BaseLifeCycle> Stage>
Stage* AddStage(StageManager* manager, std::string aniName = {}) {
    Node* node = Node::Create(TypeName(typeid(Stage)));
    node->SetActive(false);
    auto* stage = node->Add<Stage>();
    if constexpr (requires { stage->stageIndex = 0; }) {
        stage->stageIndex = static_cast<int>(manager->stages.size());
    }
    if constexpr (requires { stage->aniName = aniName; }) stage->aniName = std::move(aniName);
    manager->stages.push_back(node);
    return stage;
}

/// The stage's next step. What is put under its node shows while the step runs.
template <class Step>
Step* AddStep(CommonStage* stage) {
    Node* node = stage->GetNode()->AddChild(TypeName(typeid(Step)));
    node->SetActive(false);
    stage->objects.push_back(node);
    return node->Add<Step>();
}

/// A skeleton of a rig that extends the baby's, in the chosen baby's skin.
Skeleton* AddChosenBaby(Node* parent, std::string_view rig, Vec2 position, int order, float scale = 1);
/// Each baby's own version of a picture, "`picture`@tumo" and so on, in the babies' order.
std::array<Sprite, TendraGameData::kBabyCount> BabyPictures(std::string_view picture);

struct PooledEffect {
    /// An activity names its indices with an enumeration of its own.
    template <class Index>
    requires std::is_enum_v<Index> || std::is_same_v<Index, int> PooledEffect(Index index, std::string effect,
                                                                              std::string sound = {})
        : index(static_cast<int>(index)), effect(std::move(effect)), sound(std::move(sound)) {}

    int index;
    /// As "folder/name" of an effects.toml.
    std::string effect;
    std::string sound;
};

/// The scene's effect pool. Index 0 is played at every touch, and is "common/touch" unless it is listed.
EffectManager* AddEffects(const std::vector<PooledEffect>& effects);
