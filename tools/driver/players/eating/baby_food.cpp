/*
 * Plays the steps in which baby food is peeled, cut, plated, pulled apart and mixed. PlayBabyFood
 * tries the running step against each type, and a match makes one gesture at most. What remains is
 * left to later calls, which look at the step's state afresh.
 */
#include "activities/eating/baby_food/eating0302_broccoli.h"
#include "activities/eating/baby_food/eating0302_carrot.h"
#include "activities/eating/baby_food/eating0304_mix.h"
#include "driver/players/eating_player.h"

namespace {

/// Where the peeler still waits to be tapped, the press is that tap and the stroke does no harm.
void Peel(Player& player, const Eating0302Carrot& carrot) {
    if (!player.CanTouch(carrot.peeler)) return;
    player.Swipe(carrot.peeler->Position(), carrot.Lane()->Child(1)->Position() + Vec2(0.3f, 0), 0.8f);
}

// Makes the first cut that the step allows and returns, because a cut may change which others are
// cuttable.
void Cut(Player& player, const SplitTreeStep& step) {
    constexpr Vec2 kReach{0, 1.2f};
    for (int i = 0; i < SplitTreeStep::kCuts; ++i) {
        if (!step.IsCuttable(i)) continue;
        // The stroke crosses the whole piece: with its middle at y = 0.5 it runs from 1.7 down to
        // -0.7.
        const Vec2 middle = step.pieces[i]->Position();
        player.Swipe(middle + kReach, middle - kReach);
        return;
    }
}

void Pull(Player& player, const Eating0302Broccoli& broccoli) {
    for (const Node* floret : broccoli.broccolis) {
        if (!player.CanTouch(floret)) continue;
        // Starts at a spot where the floret can be grabbed, but measures the end from the floret's
        // own position.
        player.Swipe(player.SpotOn(floret), floret->Position() + broccoli.Outwards(floret) * 1.3f, 0.5f);
        return;
    }
}

}  // namespace

// The cutting and plating here serve the puree's fruit too.
void EatingPlayer::PlayBabyFood(BaseLifeCycle* step) {
    if (auto* carrot = dynamic_cast<Eating0302Carrot*>(step)) Peel(*this, *carrot);
    if (auto* tree = dynamic_cast<SplitTreeStep*>(step)) Cut(*this, *tree);
    if (auto* cutting = dynamic_cast<CuttingStep*>(step); cutting && CanTouch(cutting->pieceParent)) {
        Drag(cutting->pieceParent, cutting->plateCollider->GetNode()->Position());
    }
    if (auto* broccoli = dynamic_cast<Eating0302Broccoli*>(step)) Pull(*this, *broccoli);
    if (auto* mix = dynamic_cast<Eating0304Mix*>(step); mix && CanTouch(mix->onButton->GetNode())) {
        Tap(mix->onButton->GetNode());
    }
}
