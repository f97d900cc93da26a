/*
 * Plays the reward room one gesture at a time, reading the room's state afresh on each call of
 * Act. Objects are taken in list order: a box still there is tapped, and an opened toy not yet
 * played with gets the nearest shown baby. Back is tapped once neither is left and no toy holds a
 * baby.
 */
#include "driver/players/reward_player.h"

#include "play_room/reward/baby_script.h"
#include "play_room/reward/object_manager.h"
#include "play_room/reward/reward_manager.h"

void RewardPlayer::Act() {
    const auto* gifts = FindFirst<ObjectManager>();
    const auto* room = FindFirst<RewardManager>();
    if (room->block->ActiveSelf()) return;
    // Noted before any return below, so that a toy stays counted after its baby has left it.
    for (const RewardObject& object : gifts->objects) {
        if (object.toy->Baby()) _played.insert(object.toy);
    }
    const auto shown = [](const BabyScript* baby) { return baby->IsShown(); };
    // With no baby in the room the toys are only looked at.
    const bool withBabies = std::ranges::any_of(room->babys, shown);
    for (const RewardObject& object : gifts->objects) {
        // A box that is active but not idle still ends the turn, so no later object is touched
        // until it is gone.
        if (object.box->GetNode()->ActiveSelf()) {
            if (object.box->AnimationName() == "idle") TapOrApproach(object.box->GetNode());
            return;
        }
        if (withBabies && object.opened->ActiveSelf() && !_played.contains(object.toy)) {
            BringBaby(room, object.toy);
            return;
        }
    }
    const auto inUse = [](const RewardObject& object) { return object.toy->Baby() != nullptr; };
    if (std::ranges::none_of(gifts->objects, inUse)) TapIfThere("Back");
}

void RewardPlayer::BringBaby(const RewardManager* room, const ObjectScript* toy) {
    const Vec2 target = toy->GetNode()->Position();
    const auto distance = [target](const BabyScript* baby) {
        return glm::distance(baby->Position(), target);
    };
    const BabyScript* nearest = nullptr;
    for (const BabyScript* baby : room->babys) {
        if (baby->IsShown() && (!nearest || distance(baby) < distance(nearest))) nearest = baby;
    }
    if (nearest) CarryOrApproach(nearest, target);
}
