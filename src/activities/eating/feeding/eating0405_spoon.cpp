/*
 * Takes the spoon through three rounds of dipping and feeding. The first press sets the bowl on
 * the table and fills the spoon by itself; later the child drags the empty tip into the bowl's
 * zone. `_full` settles what a press, a drag and a release mean, and `count` rises at the dip, not
 * at the mouth. The handlers for touch do not call those of `DragStep`, so scale, sounds and guide
 * are dealt with here.
 */
#include "activities/eating/feeding/eating0405_spoon.h"

namespace {

constexpr int kInBowlOrder = 8;
// The order at which the feeding scene creates the spoon, so a dip has to end by going back to it.
constexpr int kSpoonOrder = 25;
constexpr float kTableBowlScale = 0.8f;

int MenuIndex() {
    return static_cast<int>(EatingData()->eatingMenu);
}

bool IsPuree() {
    return EatingData()->eatingMenu == Meal::Puree;
}

}  // namespace

void Eating0405Spoon::Begin() {
    InitFood(true);
    auto* spoon = obj->Get<Skeleton>();
    ChangeSkeletonSkin(spoon, IsPuree() ? "puree@" + EatingData()->PureeVariant() : "food");
    spoon->Play("idle", true);
    FeedingStep::Begin();
}

void Eating0405Spoon::InitFood(bool value) const {
    // The meal's number serves as the child's index: the tip is child 0, and the bowls are 1 for
    // the baby food and 2 for the puree.
    obj->Child(MenuIndex())->SetActive(value);
}

void Eating0405Spoon::SetTableFood() const {
    tableFood->Child(MenuIndex())->SetActive(true);
}

void Eating0405Spoon::SetFood(int index) const {
    // Milk has no levels, hence the shift by one: baby food (1) uses entry 0 and puree (2) entry
    // 1.
    for (Node* level : foodParent.at(MenuIndex() - 1)->Children()) {
        level->SetActive(level->SiblingIndex() == index);
    }
}

void Eating0405Spoon::OnClick(Node* /*sender*/) {
    LowerHand();
    PlaySound("object_select");
    StopSequence();
    SetScale(obj, heldScale);
    // An empty spoon after the first dip needs nothing more here: `OnDrag` fills it.
    if (_full) {
        OpenMouth();
    } else if (count == 0) {
        StartRoutine(SetBowlDown());
    }
}

Routine Eating0405Spoon::SetBowlDown() {
    SetUserTouch(obj, false);
    Node* bowl = obj->Child(MenuIndex());
    // The spoon is what moves, so its goal is set back by the bowl's offset. With the bowl 0.33
    // below the spoon and its place at (2, -1.95), the spoon goes to (2, -1.62), and the bowl
    // lands right on its place.
    const Vec2 offset = bowl->Position() - obj->Position();
    Tweens::Scale(bowl, kTableBowlScale, 0.5f);
    co_await DoMoveHorizontal(obj, tableFood->Child(MenuIndex())->Position() - offset, 0.5f);

    PlaySound("object_stick");
    InitFood(false);
    SetTableFood();
    co_await Dip(EatingEffect::FoodDip);
}

void Eating0405Spoon::OnDrag(Node* /*sender*/) {
    if (_full || count == 0 || !IsInside(Tip(), bowlZone)) return;
    SetUserTouch(obj, false);
    StartRoutine(Dip(IsPuree() ? EatingEffect::PureeSplash : EatingEffect::FoodDip));
}

Routine Eating0405Spoon::Dip(EatingEffect splash) {
    // Set before the first wait, so that further drag events cannot start a second dip.
    _full = true;
    const Vec2 spot = bowlZone->GetNode()->Position();
    co_await DoMoveHorizontal(obj, spot - (Tip()->Position() - obj->Position()), 0.5f);

    PlaySound("meal_0_spoon");
    ChangeSkeletonOrder(obj, kInBowlOrder);
    // The first dip shows level 1 and the third level 3.
    SetFood(++count);
    PlayEffect(splash, spot);
    const Signal filled;
    obj->Get<Skeleton>()->Play("move", false, filled);
    co_await filled;

    ChangeSkeletonOrder(obj, kSpoonOrder);
    Offer();
}

void Eating0405Spoon::OnRelease(Node* /*sender*/) {
    SetScale(obj, 1);
    StopSound(BabyKey("meal_0_{0}_open_mouth"));
    SetUserTouch(obj, false);
    if (_full && IsInside(Tip(), target)) {
        OnPlaced();
    } else {
        OnMissed();
    }
}

void Eating0405Spoon::OnPlaced() {
    // Settled now: the next spoonful may be taken while the baby still chews this one.
    const bool last = count == kFeeds;
    PlaySound("object_stick");
    if (last) {
        PlaySound("object_disappear");
        Tweens::MoveX(obj, kOutOfView, 0.8f);
    } else {
        DoMoveHorizontal(obj, standByPos->Position(), 0.5f, Bind([this] { Offer(); }));
    }

    // Emptied at once, not when the chewing ends, so that the spoon can be dipped again as soon as
    // it is offered.
    _full = false;
    obj->Get<Skeleton>()->Play("idle", true);
    PlayEffect(IsPuree() ? EatingEffect::PureeSplash : EatingEffect::FoodEaten,
               target->GetNode()->Position());
    PlaySound(BabyKey("meal_0_{0}_eat"));
    baby->Play(StageAni("eat"), false, Bind([this, last] {
                   if (last) {
                       FinishMeal();
                   } else {
                       AwaitMore();
                   }
               }));
}

void Eating0405Spoon::OnMissed() {
    PlaySound("object_put");
    Disappoint();
    Offer();
}
