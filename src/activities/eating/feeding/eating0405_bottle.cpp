/*
 * Feeds the baby from the bottle in three goes. A drop on the mouth starts `Drink`, which hides
 * the bottle while the baby's own animation plays, and then brings it back with less milk on its
 * way to the table. From there it is offered again, until the third go ends the meal. `count`
 * rises only after a drink, and tells whether the bottle still belongs to the hand (0) or to the
 * table.
 */
#include "activities/eating/feeding/eating0405_bottle.h"

namespace {

// From the first feed on, the bottle is the smaller size at which it stands on the table.
constexpr float kTableScale = 0.65f;
// About a tenth more than the table size, much as `kPressedScale` is to the full size.
constexpr float kHeldTableScale = 0.71f;

constexpr std::array<const char*, FeedingStep::kFeeds> kLevels{"milk_01", "milk_02", "empty"};

}  // namespace

void Eating0405Bottle::SetBottleAni(int index) const {
    if (index >= 0 && index < kFeeds) obj->Get<Skeleton>()->Play(kLevels[index], true);
}

void Eating0405Bottle::OnClick(Node* sender) {
    heldScale = count == 0 ? kPressedScale : kHeldTableScale;
    DragStep::OnClick(sender);
    OpenMouth();
}

void Eating0405Bottle::OnRelease(Node* sender) {
    StopSound(BabyKey("meal_0_{0}_open_mouth"));
    DragStep::OnRelease(sender);
    if (count > 0) SetScale(obj, kTableScale);
}

void Eating0405Bottle::OnMissed() {
    Disappoint();
    if (count == 0) {
        DragStep::OnMissed();
    } else {
        PlaySound("object_put");
        DoMoveHorizontal(obj, secondPos[1]->Position(), 0.5f, Bind([this] { Offer(); }));
    }
}

Routine Eating0405Bottle::Drink() {
    // `count` does not include this drink yet, so the last one starts at 2.
    const bool last = count + 1 == kFeeds;
    PlaySound(BabyKey("meal_0_{0}_eat"));
    obj->SetActive(false);
    PlayEffect(EatingEffect::BottleAtMouth, target->GetNode()->Position());
    PlaySound("object_stick");
    const Signal drunk;
    baby->Play(StageAni(last ? "milk_02" : "milk_01"), false, drunk);
    co_await drunk;

    obj->SetActive(true);
    // Passes the old value: the first drink shows level 0, "milk_01", and leaves `count` at 1.
    SetBottleAni(count++);
    const Tween down = PutOnTable();
    if (last) {
        FinishMeal();
        co_return;
    }
    // A miss may have switched this off, and the waiting baby would then stop after one idle
    // round.
    EatingData()->loop[0] = true;
    AwaitMore();
    co_await down;
    Offer();
}

Tween Eating0405Bottle::PutOnTable() const {
    obj->SetPosition(secondPos[0]->Position());
    obj->SetRotation(secondPos[0]->Rotation());
    obj->SetLocalScale(secondPos[0]->LocalScale());
    Tweens::Rotate(obj, 0, 0.5f);
    Tweens::Scale(obj, kTableScale, 0.5f);
    return DoMoveHorizontal(obj, secondPos[1]->Position(), 0.5f);
}
