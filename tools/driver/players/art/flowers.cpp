/*
 * Plays one pass of sorting, spraying or trimming, whichever the step turns out to be. Sorting and
 * trimming handle a single item and return, so the next pass looks at the scene afresh, while
 * spraying visits every bloom under one press. A mistake made through `Slips` happens once; the
 * item is tried again later if it can still be touched.
 */
#include "activities/art/flowers/art02_discriminate.h"
#include "activities/art/flowers/art02_spray.h"
#include "activities/art/flowers/art02_trimming.h"
#include "driver/players/art_player.h"

namespace {

constexpr float kSprayPatience = 1.2f;
constexpr float kShortPull = 0.5f;
constexpr float kFullPull = 1.5f;

}  // namespace

void ArtPlayer::PlayFlowers(BaseLifeCycle* step) {
    if (auto* sorting = dynamic_cast<Art02Discriminate*>(step)) {
        for (const Node* container : sorting->flowers) {
            if (container->ChildCount() == 0) continue;
            const Node* flower = container->Child(0);
            if (!flower->ActiveSelf() || !CanTouch(flower)) continue;
            const bool fresh = ArtStageData::flowerCheck.at(std::stoi(flower->Name()));
            const bool wrong = fresh && Slips("a flower into the wrong basket");
            // `wrong` is true only for a fresh flower. A fresh one goes to basket 1, and to 0 on
            // the slip; any other goes to 0.
            const Collider* goal = sorting->basket[fresh != wrong ? 1 : 0];
            // The bin and the basket are what the child sees as the places.
            Drag(flower, wrong ? goal->Center()
                               : DropSpotOn(goal->GetNode(), goal, flower->Position() - SpotOn(flower)));
            Wait(0.3f);
            return;
        }
    } else if (auto* spray = dynamic_cast<Art02Spray*>(step)) {
        const Node* bottle = spray->obj.Get();
        if (!CanTouch(bottle)) return;
        const Vec2 spot = SpotOn(bottle);
        const Vec2 nozzle = bottle->Child(0)->Position() - bottle->Position();
        const Vec2 grip = spot - bottle->Position();
        Press(spot);
        for (int i = 0; i < std::ssize(spray->blooms); ++i) {
            if (!spray->blooms[i]->Enabled()) continue;
            // Brings the nozzle, not the finger, to the bloom. With the bloom at (2, 3), the
            // nozzle offset (0.5, 1) and the grip (0, 0.2), the finger goes to (1.5, 2.2).
            MoveTo(spray->blooms[i]->Center() - nozzle + grip, 0.4f);
            // Running out of time is not an error: a bloom still enabled is visited again in a
            // later pass.
            WaitUntil([&] { return !spray->blooms[i]->Enabled(); }, kSprayPatience * 3);
        }
        Release();
    } else if (auto* trimming = dynamic_cast<Art02Trimming*>(step)) {
        for (Node* holder : trimming->flowerParent->Children()) {
            const Node* stem = holder->Child(0)->Child(0);
            if (!CanTouch(stem)) continue;
            const Vec2 spot = SpotOn(stem);
            const float pull = Slips("a short pull") ? kShortPull : kFullPull;
            Press(spot);
            MoveTo(spot - Vec2(0, pull), 0.4f);
            Release();
            Wait(0.5f);
            return;
        }
    }
}
