/*
 * Builds the standing parts of an activity scene in code: camera, manager, leaving buttons, baby
 * and effect pool. AddStageManager comes first, since the button helpers take its result and
 * register themselves with it. The effect pool stands apart and is filled with functions that
 * build each effect on a given node.
 */
#include "framework/staging/activity_staging.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "framework/data/tendra_game_data.h"
#include "framework/toolbox/canvas_back_button.h"
#include "module/core/button_staging.h"
#include "module/resolution/camera_auto_aspect.h"

namespace Core = Vorla::Module::Core;

StageManager* AddStageManager(std::string soundFolder, std::string bgmKey) {
    Vorla::Module::Resolution::AddFittedCamera();
    auto* manager = Node::Create("StageManager")->Add<StageManager>();
    manager->soundSourceData = std::move(soundFolder);
    manager->bgmKey = std::move(bgmKey);
    return manager;
}

Node* AddLeavingButton(StageManager* manager, const std::string& sign, Vec2 corner) {
    Core::CustomUIButton* button = AddSceneButton(AddCanvas()->GetNode(), sign, corner, TendraGameData::Lobby,
                                                  ScreenData::ScreenEffectType::LoadingProgress);
    button->onComplete.Wire(manager->Bind(&StageManager::BackButton));
    // FinishGame hides this one; if several leaving buttons are added, the manager keeps the last.
    manager->backButton = button->GetNode();
    return button->GetNode();
}

void AddBackButton(StageManager* manager) {
    // The key handler sits on the button's own node, so hiding the button switches it off too.
    AddLeavingButton(manager, "back", Anchor::kTopLeft)->Add<Core::BackKey>();
}

Skeleton* AddChosenBaby(Node* parent, std::string_view rig, Vec2 position, int order, float scale) {
    Skeleton* baby =
        AddSkeleton(parent, std::string(rig), position, order, TendraGameData::Instance()->GetBabyName());
    baby->GetNode()->SetLocalScale(scale);
    return baby;
}

std::array<Sprite, TendraGameData::kBabyCount> BabyPictures(std::string_view picture) {
    std::array<Sprite, TendraGameData::kBabyCount> pictures;
    for (int baby = 0; baby < TendraGameData::kBabyCount; ++baby) {
        // The place in the array is the baby's index, so "hat" is looked up as "hat@" and the name
        // at that index.
        pictures.at(baby) = Sprite::Find(fmt::format("{}@{}", picture, TendraGameData::babyName.at(baby)));
    }
    return pictures;
}

EffectManager* AddEffects(const std::vector<PooledEffect>& effects) {
    Node* node = Node::Create("EffectManager");
    auto* pool = node->Add<EffectManager>();
    const auto add = [pool](const PooledEffect& entry) {
        // Both lists grow together, so one index fits both. Index 4 in a pool of 1 makes it 5
        // long, with places 1 to 3 empty until they are listed.
        const std::size_t count = std::max<std::size_t>(pool->effects.size(), entry.index + 1);
        pool->effects.resize(count);
        pool->sounds.resize(count);
        pool->sounds[entry.index] = entry.sound;
        pool->effects[entry.index] = [effect = entry.effect](Node* root) {
            root->Add<ParticleScaler>();
            AddParticles(root, effect);
        };
    };
    // Added before the listed effects, so that an entry with the same index replaces it.
    add({node->Add<ScreenTouchEffect>()->index, "common/touch"});
    for (const PooledEffect& entry : effects) add(entry);
    return pool;
}
