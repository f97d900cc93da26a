/*
 * Runs the spoon after the halving: it alternates between digging a scoop out of the kept half and
 * dropping it on the plate, three times over. `_isDig` tells which of the two the next release may
 * start, and `_count` is the index of the current scoop, its hollow and its slot. Touch is off
 * while a routine runs, and OfferSpoon gives it back together with the guide.
 */
#include "activities/eating/puree/eating0402_avocado.h"

#include "engine/physics/rigidbody.h"

namespace {

/// From a hollow to where the spoon starts to dig it.
constexpr Vec2 kDigFrom{1, 0.8f};
/// A scoop on the plate lies behind the spoon.
constexpr int kServedOrder = 15;
constexpr float kFallSeconds = 0.5f;

}  // namespace

void Eating0402Avocado::Begin() {
    spoon->onEvent.Add(Bind(&Eating0402Avocado::HandleEvent));
    HalvingStep::Begin();
}

void Eating0402Avocado::StartSequence() {
    if (IsHalved()) {
        GuideTo(spoon->GetNode());
    } else {
        HalvingStep::StartSequence();
    }
}

Routine Eating0402Avocado::UseHalves() {
    GoToOutSide(halves[1], Side::Left);
    co_await Tweens::Move(halves[0], whole->Position(), 0.8f);
    PlaySound("object_appear");
    SlideIn(plate);
    co_await SlideIn(spoon->GetNode());
    OfferSpoon();
}

void Eating0402Avocado::OfferSpoon() {
    SetUserTouch(spoon->GetNode(), true);
    StartSequence();
}

void Eating0402Avocado::OnClickSpoon() {
    PlaySound("object_select");
    StopSequence();
    SetScale(spoon->GetNode(), kPressedScale);
}

void Eating0402Avocado::OnReleaseSpoon() {
    Node* node = spoon->GetNode();
    SetScale(node, 1);
    if (IsInside(node, _isDig ? plateTarget : avocadoTarget)) {
        SetUserTouch(node, false);
        StartRoutine(_isDig ? Deliver() : Dig());
    } else {
        StartSequence();
    }
}

Routine Eating0402Avocado::Dig() {
    co_await DoMoveHorizontal(spoon->GetNode(), dig[_count]->Position() + kDigFrom, 0.3f);
    PlaySound("puree_3_spoon");
    SetSkeletonAnimation(spoon, "spoon", false, false, Bind([this] {
                             // From here on a release is tested against the plate, no longer
                             // against the avocado.
                             _isDig = true;
                             OfferSpoon();
                         }));
}

// Relies on `_count` still naming the scoop being dug: Deliver raises it only later.
void Eating0402Avocado::HandleEvent(const std::string& event) {
    if (event != "filling") return;
    scoops[_count]->SetActive(true);
    dig[_count]->SetActive(true);
    PlayEffect(EatingEffect::AvocadoScoop, dig[_count]->Position());
}

Routine Eating0402Avocado::Deliver() {
    // Kept before `_count` goes up, as the same scoop is needed again after its fall.
    Node* scoop = scoops[_count];
    co_await DoMoveHorizontal(spoon->GetNode(), spoonPos->Position(), 0.3f);
    PlaySound("puree_3_spoon_put_in");
    scoop->SetParent(fillingPos[_count]);
    // Physics takes over only now that the scoop hangs from the plate and no longer from the
    // spoon.
    scoop->Get<Rigidbody>()->SetDynamic(true);
    _isDig = false;
    ++_count;
    co_await After(kFallSeconds);

    if (_count < kScoops) {
        co_await DoLocalMoveHorizontal(spoon->GetNode(), Vec2(0), 0.5f);
        scoop->Get<SpriteRenderer>()->sortingOrder = kServedOrder;
        OfferSpoon();
        co_return;
    }

    PlayEffect(EatingEffect::Done);
    co_await After(kPauseSeconds);
    // Physics stops first, so that the scoops leave as children of the plate.
    for (Node* served : scoops) served->Get<Rigidbody>()->SetDynamic(false);
    GoToOutSide(plate, Side::Left);
    GoToOutSide(board, Side::Bottom);
    GoToOutSide(halves[0], Side::Bottom);
    co_await SendAway(spoon->GetNode());
    Done();
}
