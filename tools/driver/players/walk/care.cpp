#include "activities/walk/walk01_stage03.h"
#include "activities/walk/walk03_bubble.h"
#include "activities/walk/walk03_feeding.h"
#include "activities/walk/walk03_mosquito.h"
#include "activities/walk/walk03_ointment.h"
#include "activities/walk/walk03_paci.h"
#include "driver/players/walk_player.h"

namespace {

/// Above the baby's head and clear of the bag: no drop counts there.
constexpr Vec2 kNowhere{-0.2f, 2.4f};
constexpr float kWave = 1.2f;

}  // namespace

void WalkPlayer::Care(BaseLifeCycle* step) {
    auto* feeding = dynamic_cast<Walk03Feeding*>(step);
    // The wardrobe route plays with the park's box and ice box too, once each, while the snack comes.
    if (route == "wardrobe" && feeding) {
        for (const char* prop : {"box", "ice_box"}) {
            if (!_tapped.contains(prop) && TapIfThere(prop)) {
                _tapped.insert(prop);
                Wait(1);
                return;
            }
        }
    }
    if (feeding) {
        if (feeding->state) {
            PlayDragStep(*feeding, Slips(TypeName(typeid(*feeding)) + " given") ? std::optional(kNowhere)
                                                                                : std::nullopt);
        } else if (feeding->IsHoldingOut() && CanTouch(feeding->babyTouch->GetNode())) {
            Press(feeding->babyTouch->GetNode()->Position());
            // What the baby held out is now under the finger.
            const Node* held = feeding->obj;
            const Vec2 grip =
                held->Get<UserInput>()->TouchCollider()->Bounds().Center() - ToWorld(driver.Pointer());
            MoveTo(Slips(TypeName(typeid(*feeding)) + " packed")
                       ? kNowhere
                       : DropSpotOn(feeding->bag->GetBagTransform(), feeding->bag->collider, grip));
            Release();
        }
    }
    if (auto* bubbles = dynamic_cast<Walk03Bubble*>(step)) Blow(*bubbles);
    if (auto* mosquitoes = dynamic_cast<Walk03Mosquito*>(step)) Swat(*mosquitoes);
    if (auto* ointment = dynamic_cast<Walk03Ointment*>(step)) Dab(*ointment);
    if (auto* pacifier = dynamic_cast<Walk03Paci*>(step)) {
        PlayDragStep(*pacifier, Slips("pacifier") ? std::optional(kNowhere) : std::nullopt);
    }
}

void WalkPlayer::Blow(const Walk03Bubble& step) {
    if (!CanTouch(step.obj)) return;
    if (step.IsFull()) {
        Drag(step.obj,
             Slips("wand") ? kNowhere : DropOn(step.obj, step.bag->GetBagTransform(), step.bag->collider));
        return;
    }
    if (route == "wardrobe") {
        const Node* baby = step.GetNode()->Parent()->Get<Walk01Stage03>()->baby->GetNode();
        Drag(step.obj, DropOn(step.obj, baby, step.target));
        return;
    }
    Press(SpotOn(step.obj));
    const Vec2 from = step.obj->Position();
    for (int i = 0; i < 8 && !step.IsFull(); ++i)
        MoveTo(from + Vec2(i % 2 == 0 ? kWave : -kWave, 0.3f), 0.4f);
    Release();
}

void WalkPlayer::Swat(const Walk03Mosquito& step) {
    // Those who let bites land wait for them before they swat.
    const int bites = route == "bitten" ? 4 : route == "clumsy" ? 1 : 0;
    if (step.BiteCount < bites) return;
    for (const Walk03MosquitoMove* mosquito : step.mosquitos) {
        if (!mosquito->isInScreen || !mosquito->isAlive || mosquito->isBite) continue;
        if (!CanTouch(mosquito->GetNode())) continue;
        Tap(mosquito->GetNode());
        return;
    }
}

void WalkPlayer::Dab(const Walk03Ointment& step) {
    if (!CanTouch(step.obj)) return;
    for (int spot = 0; spot < 3; ++spot) {
        if (!step.IsMarked(spot)) continue;
        const Node* area = step.targetParent[TendraGameData::Instance()->ChosenBaby()]->Child(spot);
        // Any hand, a child's too, brings the tube's tip to the mark, wherever it holds the tube.
        const Vec2 held = SpotOn(step.obj);
        Press(held);
        MoveTo(area->Position() + held - step.obj->Child(0)->Position());
        Release();
        Wait(1);
        return;
    }
}
