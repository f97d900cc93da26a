/*
 * Runs the carrot from its entrance through peeling to the first cut. A tap lays the peeler on the
 * carrot, and drags then move peeler, mask and peel by one shared ratio until the stroke ends.
 * _peelerCount runs on over both sides: its remainder by kLanes gives the lane, three strokes turn
 * the carrot over, and six knock its top off. The peeler's touch is switched off while it travels
 * by itself, and OfferPeeler switches it on again together with the guide.
 */
#include "activities/eating/baby_food/eating0302_carrot.h"

namespace {

constexpr const char* kPeelSound = "meal_1_knife_cut";
constexpr float kFourTurns = 1440;
constexpr float kTurnOverSeconds = 0.6666f;
constexpr float kFlashSeconds = 0.22f;
/// Takes a mask clear of the carrot, so that its skin shows again.
constexpr float kMaskRetreat = 5;
constexpr float kNudge = 0.3f;
constexpr Vec2 kPeelAway{13, -3.4f};
constexpr Vec2 kLeafAway{-13, 3.4f};
constexpr float kRestAfterStroke = 0.5f;

Tween Whirl(Node* node) {
    return Tweens::LocalRotate(node, kFourTurns, 0.8f, Tweens::Turn::Direct).SetEase(Ease::Linear);
}

}  // namespace

void Eating0302Carrot::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("meal_1_{0}_idle"));
    StartRoutine(Intro());
}

Routine Eating0302Carrot::Intro() {
    PlaySound("object_appear");
    co_await RiseIn(board, 0.8f);
    PlaySound("meal_1_carrot_appear");
    // Not awaited, so that the carrot spins while it moves in; both take 0.8 seconds.
    Whirl(carrot01);
    co_await DoLocalMoveHorizontal(carrot01, Vec2(0), 0.8f);
    co_await ObjectCommonAnimationWave(carrot01);
    PlaySound("object_appear");
    co_await Tweens::LocalMove(peeler, Vec2(0), 0.5f).SetEase(Ease::OutBack);
    OfferPeeler();
}

void Eating0302Carrot::OfferPeeler() {
    SetUserTouch(peeler, true);
    StartSequence();
}

void Eating0302Carrot::StartSequence() {
    if (state != State::Preparing) {
        SplitTreeStep::StartSequence();
    } else if (_peeling) {
        SetGuide(SetTouchGuide01(kGuideSound));
    } else {
        GuideTo(peeler);
    }
}

// Peeler and mask get the same nudge at the same time, so the skin seems to give way to the blade.
// The mask is picked when the guide is built, so each lane needs a new guide.
Sequence Eating0302Carrot::SetTouchGuide01(const std::string& soundId) const {
    return NewGuide(this, soundId, kGuideDelay, kForever)
        .Insert(0, Tweens::MoveX(peeler, kNudge, 0.8f).SetRelative().SetEase(Curves::Twice()))
        .Insert(0, Tweens::MoveX(Mask(), kNudge, 0.8f).SetRelative().SetEase(Curves::Twice()));
}

void Eating0302Carrot::SetEffect(bool value) const {
    for (ParticleSystem* shavings : effect) SetParticleEmission(shavings, value);
}

void Eating0302Carrot::SetPeelerPos(int lane) {
    Tweens::Rotate(peeler, 0, 0.8f);
    Tweens::Move(peeler, peelerPosParent->Child(lane)->Position(), 0.8f)
        .OnComplete(Bind(&Eating0302Carrot::OfferPeeler));
}

void Eating0302Carrot::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    if (_peeling) {
        SetEffect(true);
        return;
    }
    _peeling = true;
    SetUserTouch(peeler, false);
    // Lane 0 is right for both sides, as a tap gets here only with 0 or 3 strokes done.
    SetPeelerPos(0);
}

void Eating0302Carrot::OnDrag(Node* /*sender*/) {
    PlaySoundNow(kPeelSound);
    const Vec2 start = Lane()->Position();
    const Vec2 end = Lane()->Child(1)->Position();
    // The ratio never falls within a stroke, so dragging back doesn't restore the skin. Only x
    // counts: on a lane from -2.2 to 2, a finger at -0.1 gives 2.1 / 4.2 = 0.5.
    _ratio = std::max(_ratio, InverseLerp(start.x, end.x, GetMouseWorldPosition().x));

    const Vec2 blade = GetCurve(start, Lane()->Child(0)->Position(), end, _ratio);
    peeler->SetPosition(blade);
    Mask()->SetPosition(blade);
    // The anchors are children of the peeler, so this has to follow the peeler's own move.
    carrotPeel->SetPosition(Lerp(carrotPeelPos[0]->Position(), carrotPeelPos[1]->Position(), _ratio));
    // The root makes the strip grow fast at first: a quarter of the way gives half its size.
    carrotPeel->SetLocalScale(std::sqrt(_ratio));
    if (_ratio == 1) EndStroke();
}

void Eating0302Carrot::OnRelease(Node* /*sender*/) {
    StopSound(kPeelSound);
    SetEffect(false);
    StartSequence();
}

void Eating0302Carrot::EndStroke() {
    SetEffect(false);
    SetUserTouch(peeler, false);
    StopSound(kPeelSound);
    Tweens::Move(carrotPeel, kPeelAway, 0.8f);
    // Without this the next drag would keep the old 1 and end its stroke at once.
    _ratio = 0;
    ++_peelerCount;
    if (_peelerCount == kLanes) {
        StartRoutine(TurnOver());
    } else if (_peelerCount == 2 * kLanes) {
        StartRoutine(KnockTopOff());
    } else {
        // Reached after strokes 1, 2, 4 and 5, which lead to lanes 1, 2, 1 and 2.
        DelayCallback(kRestAfterStroke, Bind([this] { SetPeelerPos(_peelerCount % kLanes); }));
    }
}

Routine Eating0302Carrot::TurnOver() {
    Tweens::LocalMove(peeler, Vec2(0), 0.5f);
    Tweens::LocalRotate(peeler, 0, 0.5f);
    Tweens::MoveY(carrot01, 2, kTurnOverSeconds).SetRelative().SetEase(Curves::Hop());
    PlaySound("meal_1_carrot_spin");
    const Signal spun;
    SetSkeletonAnimation(leaf, "spin", false, false, spun);
    spinEffect->SetEnabled(true);
    for (int lane = 0; lane < kLanes; ++lane) {
        DelayCallback(kFlashSeconds * static_cast<float>(lane + 1), Bind([this, lane] {
                          // Starting from on, the picture goes off, on and off at 0.22, 0.44 and
                          // 0.66 seconds. It ends hidden only because the number of lanes is odd.
                          spinEffect->SetEnabled(!spinEffect->Enabled());
                          Node* mask = peelerMaskPosParent->Child(lane);
                          mask->SetX(mask->Position().x - kMaskRetreat);
                      }));
    }
    co_await spun;

    // Has to come before OfferPeeler, whose guide depends on it: the peeler waits at home for a
    // tap again.
    _peeling = false;
    OfferPeeler();
    SetSkeletonAnimation(leaf, "idle", true);
}

Routine Eating0302Carrot::KnockTopOff() {
    // Skin and masks go together, since a strip without its mask would show whole again.
    for (Node* part : carrotPeelAndMask) part->SetActive(false);
    co_await After(kRestAfterStroke);
    co_await SendAway(peeler);

    StartCutting();
    ObjectCommonAnimationWave(carrot01);
    PlaySound("meal_1_carrot_head");
    DoMoveVertical(leaf->GetNode(), kLeafAway, 0.5f);
    co_await Whirl(leaf->GetNode());
    OfferWhole();
}
