/*
 * Adds milestones to the plain gauge: they are spread along the track at the start, and each count
 * passed in may light the next one, with `lv` as the index of the first still dim.
 */
#include "activities/sleep/sleep_gauge.h"

#include "activities/sleep/sleep.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

void SleepGauge::Start() {
    Gauge::Start();
    SetIconPos();
}

void SleepGauge::SetIconPos() {
    const Vec2 empty = movePos[0]->Position();
    const Vec2 full = movePos[1]->Position();
    for (int i = 0; i < kMilestones; ++i) {
        // The places are 1/3, 2/3 and 3/3 of the way from empty to full.
        icons.at(i)->SetPosition(empty + (full - empty) * (static_cast<float>(i + 1) / kMilestones));
    }
}

void SleepGauge::SetCount(float newCount, float max, bool exact, float newSpeed) {
    Gauge::SetCount(newCount, max, exact, newSpeed);
    // Multiplied out, so that a third of 30 is exactly 10.
    if (lv < kMilestones && newCount * kMilestones >= static_cast<float>(lv + 1) * max) {
        // One call lights one milestone at most; of 30 stars, the 10th lights index 0 and the 20th
        // index 1.
        SetIconSprite(lv);
        ++lv;
    }
}

void SleepGauge::SetIconSprite(int index) {
    Node* icon = icons.at(index);
    PlayEffect(SleepEffect::Milestone, icon->Position());
    Tweens::Scale(icon, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
    Node* backing = icon->Child(0);
    backing->Get<SpriteRenderer>()->color = backColor;
    backing->Child(0)->Get<SpriteRenderer>()->sprite = iconSprite;
}
