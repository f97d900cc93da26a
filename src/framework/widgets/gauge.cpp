/*
 * Shows a count as the position of an icon between two end points, and slides the whole gauge in
 * and out. SetCount only stores the new target and restarts the pulse and the effect; Update moves
 * the icon there in the following frames.
 */
#include "framework/widgets/gauge.h"

#include "framework/toolbox/timing.h"

using namespace TendraCommon;

namespace {

/// How much the icon swells on a change of the count.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseLegSeconds = 0.3f;
constexpr float kSlideSeconds = 0.8f;

}  // namespace

void Gauge::SetCount(float newCount, float max, bool exact, float newSpeed) {
    setType = exact;
    if (newCount != count) {
        Node* icon = GetIconTransform();
        // Rewinding gives the icon back its size at rest, which the pulse swells from and ends at.
        _seq.RewindAndKill();
        const Vec2 rest = icon->LocalScale();
        _seq = Sequence(this)
                   .Append(Tweens::Scale(icon, kPulseScale * rest, kPulseLegSeconds).SetEase(Ease::Linear))
                   .Append(Tweens::Scale(icon, rest, kPulseLegSeconds).SetEase(Ease::Linear));
    }
    maxCount = max;
    count = newCount;
    speed = newSpeed;
    if (effect) {
        // Switching off first makes an effect that is already active start anew.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void Gauge::InitGaugeIconPos() {
    gaugePos->SetPosition(movePos[0]->Position());
}

void Gauge::Update() {
    // A count of 4 with a maximum of 10 gives the point 0.4 of the way from the first end to the
    // second.
    const Vec2 place = Lerp(movePos[0]->Position(), movePos[1]->Position(), InverseLerp(0, maxCount, count));
    if (setType) {
        gaugePos->SetPosition(place);
    } else if (maxCount > 0) {
        // The share is taken from what is left of the way: at 0.15, a gap of 100 becomes 85, then
        // 72.25. Until a maximum is set, the icon stays at its starting point.
        gaugePos->SetPosition(Lerp(gaugePos->Position(), place, speed));
    }
}

void Gauge::InGaugeHorizontal(float duration, Action act) {
    PlaySoundNow("object_appear");
    Tweens::MoveX(GetNode(), leftPos->Position().x, duration)
        .SetEase(Ease::InOutBack)
        .OnComplete(std::move(act));
}

void Gauge::InGaugeVertical(float /*duration*/, Action act) {
    PlaySoundNow("object_appear");
    Tweens::MoveY(GetNode(), leftPos->Position().y, kSlideSeconds)
        .SetEase(Ease::InOutBack)
        .OnComplete(std::move(act));
}

void Gauge::OutGauge(Side dir, float distance, Action act) {
    PlaySoundNow("object_disappear");
    GoToOutSide(GetNode(), dir, distance, kSlideSeconds, std::move(act));
}
