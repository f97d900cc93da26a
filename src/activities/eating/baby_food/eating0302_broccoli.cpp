/*
 * Lets the child pull florets off a head of broccoli. A press notes where the floret stood, a drag
 * stretches it by the distance from there, and beyond a limit PullOff detaches it and Drop hands
 * it to the physics. The count of detached florets decides whether the guide starts again or
 * ClearAway ends the step.
 */
#include "activities/eating/baby_food/eating0302_broccoli.h"

#include "engine/physics/rigidbody.h"

namespace {

constexpr float kPullToComeOff = 0.9f;
constexpr float kStretchPerPull = 0.5f;
/// A low floret is squashed by a pull, and the stretch is divided by.
constexpr float kLeastStretch = 0.1f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kHandReach = 2;
constexpr float kLastFallSeconds = 1.5f;

Node* ShapeHolder(const Node* floret) {
    return floret->Parent()->Parent();
}

Node* StretchHolder(const Node* floret) {
    return ShapeHolder(floret)->Parent();
}

}  // namespace

void Eating0302Broccoli::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("meal_1_{0}_idle"));
    StartRoutine(Intro());
}

Routine Eating0302Broccoli::Intro() {
    PlaySound("object_appear");
    SlideIn(plate);
    co_await RiseIn(broccoliBody, 0.8f);
    for (Node* floret : broccolis) SetUserTouch(floret, true);
    SetTouchGuide("", 0, 1);
    StartSequence();
}

void Eating0302Broccoli::StartSequence() {
    SetGuide(SetTouchGuide("", kGuideDelay, kForever));
}

void Eating0302Broccoli::StopSequence() {
    hand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

// AimHand runs as part of the sequence, so the floret is chosen when the guide plays and not when
// it is built.
Sequence Eating0302Broccoli::SetTouchGuide(const std::string& soundId, float delay, int loop) {
    return NewGuide(this, soundId, delay, loop)
        .AppendCallback(Bind(&Eating0302Broccoli::AimHand))
        .Append(HandGuideSequence(hand, "", 0, 1));
}

void Eating0302Broccoli::AimHand() {
    for (const Node* floret : broccolis) {
        // PullOff switches a floret's touch off, which marks it here as gone.
        if (!floret->Get<UserInput>()->Enabled()) continue;
        handPos[0]->SetPosition(floret->Position());
        handPos[1]->SetPosition(floret->Position() + kHandReach * Outwards(floret));
        return;
    }
}

void Eating0302Broccoli::OnClick(Node* sender) {
    PlaySound("object_select");
    // The floret may still be springing back from the last release. That tween would work against
    // the drag, and _tempPos has to be taken at rest.
    Tweens::Kill(StretchHolder(sender));
    StretchHolder(sender)->SetLocalScale(1);
    _tempPos = sender->Position();
}

void Eating0302Broccoli::OnDrag(Node* sender) {
    const Vec2 outwards = Normalized(_tempPos - point->Position());
    // Only the part of the finger's way that points outwards counts. For the top floret outwards
    // is (0, 1), so a pull of 0.8 gives a stretch of 1.4.
    const float pull = glm::dot(outwards, GetMouseWorldPosition() - _tempPos);
    if (pull <= 0) return;
    const float stretch = std::max(1 + kStretchPerPull * pull * outwards.y, kLeastStretch);
    StretchHolder(sender)->SetLocalScale({1, stretch});
    if (pull > kPullToComeOff) PullOff(sender, stretch);
}

void Eating0302Broccoli::OnRelease(Node* sender) {
    PlaySound("meal_1_broccoli_put");
    StartSequence();
    Tweens::ScaleY(StretchHolder(sender), 1, kSpringSeconds).SetEase(Ease::OutBack);
}

void Eating0302Broccoli::PullOff(Node* floret, float stretch) {
    // The index also picks the sorting order and the place on the plate, so `broccolis` must keep
    // the order in which the scene built them.
    const auto index =
        static_cast<int>(std::ranges::find(broccolis, floret, &Ref<Node>::Get) - broccolis.begin());
    PlaySound("meal_1_broccoli_pull");
    SetUserTouch(floret, false);
    floret->Get<SpriteRenderer>()->sortingOrder = ORDERINDEX.at(index);
    PlayEffect(EatingEffect::FloretPulled, floret->Position());
    // Moves the floret off the head, which is about to wobble and, after the last one, to leave.
    StretchHolder(floret)->SetParent(point);
    StartRoutine(Drop(floret, index, stretch));

    WobbleAnew(broccoliBody);
    if (++_count < kFlorets) {
        StartSequence();
    } else {
        StartRoutine(ClearAway());
    }
}

Routine Eating0302Broccoli::Drop(Node* floret, int index, float stretch) {
    // The stretch above stays as it is, and the shape below cancels it: 1.25 times 0.8 is 1.
    co_await Tweens::ScaleY(ShapeHolder(floret), 1 / stretch, kSpringSeconds).SetEase(Ease::OutBack);
    StretchHolder(floret)->SetParent(platePosParent->Child(index));
    floret->Get<Rigidbody>()->SetDynamic(true);
}

Routine Eating0302Broccoli::ClearAway() {
    SendAway(broccoliBody);
    // The last floret's Drop runs alongside and spends its first 0.3 seconds springing into shape,
    // so about 1.2 are left for the fall.
    co_await After(kLastFallSeconds);
    PlayEffect(EatingEffect::VegetablesDone);
    co_await After(kAdmireSeconds);
    // With the physics off, the florets leave as children of the plate.
    for (const Node* floret : broccolis) floret->Get<Rigidbody>()->SetDynamic(false);
    co_await SendAway(plate);
    co_await After(kPauseSeconds);
    Done();
}
