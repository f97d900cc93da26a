/*
 * Plays the approach to the tub and then the turning of two taps in a popup. The state field is
 * both the phase and the index into obj and _taps: 0 for the first tap, 1 for the second, 2 when
 * both are done. OnDrag winds the current tap and turns its progress into the stream's width; at a
 * progress of 1 it starts TapDone. That routine either slides on to the second tap or closes the
 * popup and ends the step.
 */
#include "activities/bath/washing/bath01_popup_faucet.h"

namespace {

constexpr float kFrameSeconds = 0.8f;
constexpr float kPanAfter = 2;
constexpr float kPanSeconds = 2;
constexpr float kChairSeconds = 1;
constexpr float kHandleAfterPopup = 0.5f;
constexpr float kNudge = 10;
constexpr float kHeldScale = 1.1f;
constexpr float kNarrowest = 0.5f;
constexpr float kWarmWidthFrom = 0.1f;
constexpr float kStopSeconds = 2;
constexpr float kSlide = -3;
constexpr float kSlideSeconds = 1;
constexpr float kTapPause = 1;
constexpr float kCloseAfter = 2;
/// From the popup's closing to the end of the step.
constexpr float kDoneAfterClosing = 0.5f;

}  // namespace

void Bath01PopupFaucet::Begin() {
    state = 0;
    value = 0;
    _taps = {Crank(angleMax, Crank::Way::Clockwise), Crank(angleMax, Crank::Way::CounterClockwise)};
    SetAnimation(Baby(), StageAni("apper"), true);
    Tweens::Scale(stage, 1, kFrameSeconds);
    Tweens::Move(stage, Vec2(0), kFrameSeconds);
    StartRoutine(LeadIn());
}

Routine Bath01PopupFaucet::LeadIn() {
    co_await After(kPanAfter);
    PlaySound("bath_2_water_flowing_01");
    // The framing tweens from Begin take 0.8 s and this pan starts after 2 s, so the two don't
    // fight over the stage's position.
    co_await Tweens::MoveX(stage, -kTubCornerX, kPanSeconds).SetEase(Ease::Linear);
    PlaySound("bath_2_pass");
    co_await Tweens::MoveX(chair, chairPos->Position().x, kChairSeconds);
    SetAnimation(Baby(), StageAni("sit"), true);
    Signal spoken;
    PlaySound("narr_babysitter_26", 0, spoken);
    co_await spoken;
    StopSound("bath_2_water_flowing_01");
    popup->PopupIn();
    co_await After(kHandleAfterPopup);
    PlaySound("bath_2_water_flowing_02");
    SetUserTouch(obj[0], true);
    tempSequence = SetTouchGuide01(obj[0], kNudge, kGuideSound, 0, 1);
    StartSequence();
}

Sequence Bath01PopupFaucet::SetTouchGuide01(Node* handle, float rotate, const std::string& soundId,
                                            float delay, int loop) {
    Sequence guide = NewGuide(this, soundId, delay, loop);
    // The curve runs from 0 to 1 and back within the second, so the handle ends where it began:
    // from 0 degrees, a nudge of 10 reaches -10 at half time and returns to 0.
    guide.Append(Tweens::LocalRotate(handle, handle->LocalRotation() - rotate, 1).SetEase(curve));
    return guide;
}

void Bath01PopupFaucet::StartSequence() {
    if (state == 0) SetGuide(SetTouchGuide01(obj[0], kNudge, kGuideSound, kGuideDelay, kForever));
    if (state == 1) SetGuide(SetTouchGuide01(obj[1], -kNudge, kGuideSound, kGuideDelay, kForever));
}

void Bath01PopupFaucet::OnClick(Node* /*handle*/) {
    PlaySound("object_select");
    SetScale(obj[state], kHeldScale);
    if (state <= 1) _taps[state].Grip();
    // Rewinding first puts the handle back to its angle from before the nudge; killing alone could
    // leave it tilted.
    tempSequence.RewindAndKill();
    // TapDone leaves the water "off" after the first tap, so the first grip of the second tap
    // starts it again. Later grips find another animation and skip this.
    if (state == 1 && water->AnimationName() == "off") {
        PlaySound("bath_2_water_flowing_02");
        water->Play("on");
        water->Queue("water", true);
        SetParticleEmission(particle->Get<ParticleSystem>(), true);
    }
}

void Bath01PopupFaucet::OnDrag(Node* /*handle*/) {
    // The value stays at 1 while TapDone pauses and slides, so drags in that time can't start it a
    // second time.
    if (state > 1 || value >= 1) return;
    Node* handle = obj[state];
    // Either way round the lever creaks, but only the tap's own way counts.
    if (_taps[state].Wind(handle) == Crank::Step::Ignored) return;
    PlaySound("bath_2_lever");
    value = _taps[state].Progress();

    // The first tap narrows the stream from 1 to 0.5, with 0.75 at half a turn, and TapDone closes
    // the rest. The second widens it from 0.1 to 1, with 0.55 at half a turn.
    const float width = state == 0 ? 1 - kNarrowest * value : kWarmWidthFrom + (1 - kWarmWidthFrom) * value;
    water->GetNode()->SetLocalScale({width, water->GetNode()->LocalScale().y});
    if (state == 1) {
        thermometerMask->SetPosition(Lerp(maskPos[0]->Position(), maskPos[1]->Position(), Clamp01(value)));
    }
    if (value >= 1) StartRoutine(TapDone());
}

Routine Bath01PopupFaucet::TapDone() {
    Node* handle = obj[state];
    SetUserTouch(handle, false);
    SetScale(handle, 1);
    PlaySound("bath_2_water_particle_01");
    PlayEffect(BathEffect::HandleTurned, handle->Position());
    if (state == 1) {
        colorSprite->GetNode()->SetActive(false);
        PlaySound("bath_2_water_particle_02");
        PlayEffect(BathEffect::WarmWater, colorSprite->GetNode()->Position());
    } else {
        StopSound("bath_2_water_flowing_02");
        PlaySound("bath_2_water_stop");
        water->Play("off");
        // These two seconds match the pause and the slide that follow, 1 + 1, after which the
        // second tap's drags set the same scale.
        Tweens::ScaleX(water->GetNode(), 0, kStopSeconds);
        // No water, no splash.
        SetParticleEmission(particle->Get<ParticleSystem>(), false);
    }
    co_await After(kTapPause);

    if (state == 0) {
        for (SpriteRenderer* part : thermometer->GetAllInChildren<SpriteRenderer>())
            Tweens::Fade(part, 1, kSlideSeconds);
        co_await Tweens::LocalMoveX(movePos, kSlide, kSlideSeconds);
        // Without this reset OnDrag would take the second tap for finished and ignore it.
        value = 0;
        state = 1;
        SetUserTouch(obj[1], true);
        tempSequence = SetTouchGuide01(obj[1], -kNudge, "", 0, 1);
        StartSequence();
        co_return;
    }
    // The second tap's run of this routine gets here; the first one has returned above.
    state = 2;
    co_await After(kCloseAfter);
    particle->SetActive(false);
    StopSound("bath_2_water_flowing_02");
    popup->PopupOut(Bind([] { PlaySound(BabyKey("bath_2_{0}_finish")); }));
    co_await After(kDoneAfterClosing);
    PlaySound("bath_2_water_flowing_01");
    Done();
}

void Bath01PopupFaucet::OnRelease(Node* /*handle*/) {
    StopSound("bath_2_lever");
    // In state 2 the index would lie past the two taps.
    if (state <= 1) SetScale(obj[state], 1);
}
