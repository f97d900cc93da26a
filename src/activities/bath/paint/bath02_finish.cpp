/*
 * Plays the closing scene as one routine: the baby swims in, then cheers while the paints rise,
 * and after a stay the stage fades to the care stage.
 */
#include "activities/bath/paint/bath02_finish.h"

namespace {

constexpr float kSwimFrom = -1.2f;
constexpr float kSwimSeconds = 1;
constexpr float kStayAfterArriving = 4;

}  // namespace

void Bath02Finish::Begin() {
    StartRoutine(Play());
}

Routine Bath02Finish::Play() {
    Skeleton* baby = Baby();
    PlaySound("paint_1_particle");
    SetAnimation(baby, "03_bath/swim", true);
    PlaySound(BabyKey("paint_1_{0}_swim"));
    // The start is set before the tween, which therefore covers local x from -1.2 to 0 in one
    // second.
    babyPos->SetLocalX(kSwimFrom);
    co_await Tweens::LocalMoveX(babyPos, 0, kSwimSeconds);

    SetAnimation(baby, "03_bath/happy", true);
    PlayEffect(BathEffect::PlayOver);
    for (Node* paint : paints) {
        PlaySound("paint_1_paint_up");
        const float bob = Random::Range(0.2f, 0.34f);
        const float bobSeconds = Random::Range(4.f, 6.4f);
        // The bobbing starts only when the rise has ended, as both move the same local y. Random
        // heights and times keep the paints out of step.
        Tweens::LocalMoveY(paint, 0, Random::Range(0.8f, 1.2f))
            .SetEase(Ease::Linear)
            .OnComplete(paint->Bind([curve = curve, paint, bob, bobSeconds] {
                Tweens::LocalMoveY(paint, bob, bobSeconds).SetEase(curve).SetLoops(kForever);
            }));
    }
    co_await After(kStayAfterArriving);
    StageManager::Instance()->SetStageWithFade(BathStages::Care);
}
