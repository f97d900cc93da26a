/*
 * Animates a hand that presses, with rings as the effect of the touch. The holding guide shows its
 * rings one after another from a routine, and the tapping guide builds each tap as a sequence
 * through AppendTap. Both fade hand and rings to zero alpha between rounds, so each new round has
 * to restore the alpha before anything can be seen again.
 */
#include "module/hands_guide/pressing_guides.h"

namespace Vorla::Module::HandsGuide::Scripts {
namespace {

constexpr float kRingAlpha = 0.7f;

}  // namespace

Routine HandsGuideHold::CPlayAuto() {
    // With the default times a round lasts 1 + 3 * 0.1 + 0.3 + 0.3 + 3 = 4.9 seconds.
    while (true) {
        Appear();
        co_await Seconds(startDelay);
        Press();
        for (SpriteRenderer* effect : pointEffectSRrs) {
            co_await Seconds(pointSpriteChangeInterval);
            effect->SetEnabled(true);
        }
        co_await Seconds(afterDelay);
        Tweens::Fade(Hand(), 0, fadeInDuration).SetEase(animationCurve);
        for (SpriteRenderer* effect : pointEffectSRrs) {
            Tweens::Fade(effect, 0, fadeInDuration).SetEase(animationCurve);
        }
        // The fades were started without being awaited, so their length is part of this wait.
        // Otherwise Appear could reset the alpha in the middle of a fade when loopInterval is
        // short.
        co_await Seconds(fadeInDuration + loopInterval);
    }
}

void HandsGuideHold::PlayTweenOnce() {
    const Sequence once(this);
    once.AppendInterval(startDelay).AppendCallback(Bind([this] {
        Appear();
        Press();
    }));
    for (SpriteRenderer* effect : pointEffectSRrs) {
        once.AppendInterval(pointSpriteChangeInterval);
        once.AppendCallback(effect->Bind([effect] { effect->SetEnabled(true); }));
    }
}

void HandsGuideHold::Appear() {
    Hand()->color.a = 1;
    Hand()->sprite = basicSpr;
    HideEffects();
}

void HandsGuideHold::Press() {
    PlaySound();
    Hand()->sprite = holdSpr;
    // The rings are still disabled here. This only undoes the last fade, so that each ring is
    // visible once its turn to be enabled comes.
    for (SpriteRenderer* effect : pointEffectSRrs) effect->color.a = kRingAlpha;
}

void HandsGuideHold::HideEffects() {
    for (SpriteRenderer* effect : pointEffectSRrs) effect->SetEnabled(false);
}

void HandsGuideTouch::StartHandGuide() {
    HandsGuide::StartHandGuide();
    StartTween();
}

void HandsGuideTouch::StopHandGuide() {
    HandsGuide::StopHandGuide();
    StopTween();
}

void HandsGuideTouch::StartTween() {
    // Hidden before either way of playing begins, so no ring shows until the first press enables
    // it.
    pointEffectSRr->SetEnabled(false);
    HandsGuide::StartTween();
}

Routine HandsGuideTouch::CPlayAuto() {
    co_await Seconds(startDelay);
    while (true) {
        const Sequence tap = AppendTap(Tagged(), true);
        // Waits for the whole tap, including afterDelay, so the fades cannot begin while the hand
        // is still pressing.
        co_await tap;
        Tweens::Fade(Hand(), 0, fadeInDuration).SetEase(animationCurve);
        Tweens::Fade(pointEffectSRr, 0, fadeInDuration).SetEase(animationCurve);
        co_await Seconds(fadeInDuration + loopInterval);
    }
}

void HandsGuideTouch::PlayTweenOnce() {
    AppendTap(Sequence(this).AppendInterval(startDelay), false)
        .Append(Tweens::Fade(Hand(), 0, fadeInDuration))
        .Join(Tweens::Fade(pointEffectSRr, 0, fadeInDuration));
}

// By default a tap takes 0.3 + 0.15 + 0.3 = 0.75 seconds. The fade out is left to the callers.
Sequence HandsGuideTouch::AppendTap(Sequence sequence, bool withSound) {
    return sequence
        .AppendCallback(Bind([this] {
            Hand()->color.a = 1;
            Hand()->sprite = basicSpr;
        }))
        .AppendInterval(spriteChangeDelay)
        .AppendCallback(Bind([this, withSound] {
            if (withSound) PlaySound();
            Hand()->sprite = holdSpr;
            pointEffectSRr->color.a = 1;
            pointEffectSRr->SetEnabled(true);
        }))
        .AppendInterval(spriteChangeDelay / 2)
        .AppendCallback(Showing(basicSpr))
        .AppendInterval(afterDelay);
}

}  // namespace Vorla::Module::HandsGuide::Scripts
