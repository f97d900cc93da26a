/*
 * Washes the vegetables and carries the chosen fruits to their places. Washing goes through all
 * the vegetables in one call, while choosing drags one fruit a call.
 */
#include "activities/eating/pantry/eating_stage03_1.h"
#include "activities/eating/pantry/eating_stage04.h"
#include "driver/players/eating_player.h"

namespace {

void Wash(Player& player, const EatingStage03_1& stage) {
    const Node* nozzle = stage.bezierPointParent;
    for (const EatingStage03_1::Vegetable& vegetable : stage.vegetables) {
        if (vegetable.washing.IsDone() || !player.CanTouch(nozzle)) continue;
        // Aims the nozzle's child, not the nozzle itself: for a vegetable at (2, 1) and a child at
        // (-0.5, 0.2), the nozzle goes to (2.5, 0.8).
        player.Carry(nozzle, vegetable.target->Center() - nozzle->Child(0)->LocalPosition());
        player.Rub({0.5f, 0}, [&] { return vegetable.washing.IsDone(); });
        player.Release();
        player.Wait(0.5f);
    }
}

/// Takes one of the wanted fruits, or any when none of them is left on the shelves.
void ChooseFruit(Player& player, const EatingStage04& stage, int wanted) {
    const Node* choice = nullptr;
    for (int i = 0; i < Fruit::kCount; ++i) {
        // The first fruit within reach is the fallback, and a wanted one replaces it. With bits
        // 0b0110 and all in reach, the choice moves from 0 to 1 to 2.
        if (player.CanTouch(stage.fruits[i]) && (!choice || (wanted & 1 << i) != 0)) choice = stage.fruits[i];
    }
    // The first target is used while it is enabled, then the second.
    if (choice) player.Drag(choice, stage.targets[stage.targets[0]->Enabled() ? 0 : 1]->Center());
}

}  // namespace

void EatingPlayer::PlayPantry(BaseLifeCycle* step) {
    if (auto* washing = dynamic_cast<EatingStage03_1*>(step)) Wash(*this, *washing);
    if (auto* choice = dynamic_cast<EatingStage04*>(step)) ChooseFruit(*this, *choice, WantedFruits());
}
