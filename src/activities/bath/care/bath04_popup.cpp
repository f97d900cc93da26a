/*
 * Runs the lotion close-up as a chain of callbacks and routines, once for each of two areas.
 * `Open` shows the popup, `Squeeze` brings the bottle in, `SetScratch` sends it off and frees the
 * point for rubbing, and a fully rubbed sheet leads through `OnComplete` to `SoakIn`. That goes
 * back to `Squeeze` for the second area or closes the popup. `index` says which area the touch
 * handlers and both sheets' shared completion callback mean.
 */
#include "activities/bath/care/bath04_popup.h"

namespace {

constexpr float kPopupAfter = 2.5f;
constexpr float kBottleAfter = 0.5f;
constexpr float kBottleSeconds = 0.8f;
constexpr float kBottleAwayX = 7.8f;
constexpr float kPointSeconds = 0.5f;
constexpr float kOutlineSeconds = 1;
/// The point shrinks by this share as its area fills.
constexpr float kPointShrink = 0.3f;
constexpr float kSoakAfter = 0.5f;
constexpr float kSoakSeconds = 2;
constexpr float kNextAfter = 1;
constexpr float kCloseUpSeconds = 0.8f;

}  // namespace

void Bath04Popup::Begin() {
    InputManager::Instance()->SetMovableBoundary(movableInput);
    index = 0;
    for (int area = 0; area < 2; ++area) {
        Node* zone = babySk->GetNode()->Child(area);
        scratch[area] = zone->Child(0)->Get<Scratch>();
        if (!scratch[area]->sketchTexture) {
            scratch[area]->sketchTexture = Sprite::Find(pictures[area]).ReadPixels();
            scratch[area]->brushTexture = Sprite::Find(brush).ReadPixels();
        }
        line[area] = zone->Get<SpriteRenderer>();
        scratch[area]->onPaintComplete.Add(Bind(&Bath04Popup::OnComplete));
    }
    PlaySound(BabyKey("bath_5_{0}_joy_02"));
    PlaySound("bgm_bath_end");
    StartRoutine(Open());
}

Routine Bath04Popup::Open() {
    co_await After(kPopupAfter);
    popup->PopupIn();
    co_await After(kBottleAfter);
    SetScale(bottle->GetNode(), 1);
    Squeeze();
}

void Bath04Popup::Squeeze() {
    PlaySound("object_appear");
    SlideIn(bottle->GetNode(), kBottleSeconds).OnComplete(Bind([this] {
        PlaySound("bath_4_lotion_guide");
        bottle->Play("lotion", false, Bind([this] { SetScratch(index); }));
    }));
}

void Bath04Popup::SetScratch(int area) {
    // Rubbing the first area has left the point wherever the finger let go, so it goes back to its
    // holder's origin.
    if (area == 1) point->SetLocalPosition(Vec2(0));
    Tweens::Scale(point, 1, kPointSeconds).SetEase(Ease::OutBack);
    PlaySound("object_disappear");
    // The sheet and the touch are started when the bottle has gone, so the child cannot rub while
    // it is still in the way.
    Tweens::LocalMoveX(bottle->GetNode(), kBottleAwayX, kBottleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(Bind([this, area] {
            scratch[area]->SketchInit();
            scratch[area]->SketchStart();
            SetUserTouch(point, true);
            StartSequence();
        }));
}

void Bath04Popup::OnClick(Node* /*point*/) {
    PlaySound("object_select");
    PlaySound("bath_5_lotion");
    // Both sheets follow the same point as their brush, so this flag, set on the current one while
    // the finger is down, decides which is painted.
    scratch[index]->isTouchReady = true;
    StartTouch();
}

void Bath04Popup::StartTouch() {
    Tweens::Kill(line[index]);
    Tweens::Fade(line[index], 1, kOutlineSeconds).From(0.f);
    SetParticleEmission(particle, true);
}

void Bath04Popup::EndTouch() {
    // The fade must be killed first: after a short press it would still be running and would bring
    // the outline back.
    Tweens::Kill(line[index]);
    line[index]->color.a = 0;
    SetParticleEmission(particle, false);
}

void Bath04Popup::OnDrag(Node* dragged) {
    PlaySound("bath_5_lotion");
    // The point shrinks with the progress: at half rubbed, 0.5, its scale is 1 - 0.3 * 0.5 = 0.85,
    // and at the end 0.7.
    SetScale(dragged, 1 - kPointShrink * scratch[index]->EraseProgress());
}

void Bath04Popup::OnRelease(Node* /*point*/) {
    StopSound("bath_5_lotion");
    EndTouch();
    scratch[index]->isTouchReady = false;
}

void Bath04Popup::OnComplete() {
    StopSound("bath_5_lotion");
    StopSequence();
    SetUserTouch(point, false);
    EndTouch();
    scratch[index]->isTouchReady = false;
    PlaySound("bath_5_lotion_particle");
    PlayEffect(BathEffect::LotionSpread);
    Tweens::Scale(point, 0, kPointSeconds).SetEase(Ease::Linear);
    StartRoutine(SoakIn());
}

Routine Bath04Popup::SoakIn() {
    co_await After(kSoakAfter);
    PlaySound("bath_5_lotion_absorbed");
    Tweens::Fade(scratch[index]->GetNode()->Child(0)->Get<SpriteRenderer>(), 0, kSoakSeconds)
        .SetEase(Ease::Linear);
    PlaySound(BabyKey("bath_5_{0}_joy"));
    SetSkeletonAnimation(babySk, StageAni("cheek") + "-" + StageAni("closeeyes"), true);
    // Shorter than the fade, 1 second against 2, so the next area begins while the first lotion is
    // still soaking in.
    co_await After(kNextAfter);
    if (index == 0) {
        // The close-up starts lowered; moving it up to 0 brings the legs to where the lotion
        // lands.
        Tweens::LocalMoveY(babySk->GetNode(), 0, kCloseUpSeconds);
        bottle->GetNode()->SetLocalY(0);
        // Must change before `Squeeze`, whose callback passes `index` on to `SetScratch`.
        index = 1;
        Squeeze();
        co_return;
    }
    // This is the stage's own baby behind the popup, not the close-up's `babySk`, so it is already
    // sitting when the popup goes.
    SetAnimation(Baby(), StageAni("sit"), true);
    SetScale(bottle->GetNode(), 0);
    popup->PopupOut(Bind([this] {
        InputManager::Instance()->SetMovableBoundary(nullptr);
        Done();
    }));
}
