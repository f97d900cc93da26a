/*
 * Carries stars through their arc with tweens. A SetStar call resets the trail and the drawing
 * order, draws the sideways travel and has Leap place, turn and launch the star before the node is
 * activated. Three tweens of equal length handle the turn, the height and the sideways travel, and
 * the end of the sideways one deactivates the node. The lesson's leap uses the same kinds of tween
 * with fixed numbers, but halts halfway.
 */
#include "activities/sleep/sleep_star.h"

#include "activities/sleep/sleep.h"
#include "engine/core/random.h"

namespace {

constexpr float kMaxSideways = 3;
constexpr float kTurnDegrees = 90;
constexpr float kLessonSeconds = 3;
constexpr float kLessonSideways = -2.5f;
constexpr float kWaitingScale = 1.6f;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 3;

}  // namespace

Curve LeapCurve() {
    return {{0, 0}, {0.5f, 1}, {1, 0}};
}

void SleepStar::SetStar(float duration) {
    SetTail(0);
    SetSortingOrder();
    dir = Random::Range(-kMaxSideways, kMaxSideways);
    Leap(duration, dir < 0 ? kTurnDegrees : -kTurnDegrees, GetNode());
    GetNode()->SetActive(true);
}

void SleepDarkStar::SetStar(float duration) {
    // Leap straightens only the node it turns, here the picture's, so the star's own node is set
    // upright separately.
    GetNode()->SetLocalRotation(0);
    SetSortingOrder();
    SetTail(0);
    dir = Random::Range(-kMaxSideways, kMaxSideways);
    Leap(duration, dir < 0 ? kTurnDegrees : -kTurnDegrees, sprite->GetNode());
    GetNode()->SetActive(true);
}

void SleepStar::Leap(float duration, float degrees, Node* turning) {
    Node* node = GetNode();
    const Vec2 left = pos[0]->LocalPosition();
    const float width = pos[1]->LocalPosition().x - left.x;
    node->SetLocalPosition(left + Vec2(Random::Value() * width, 0));
    turning->SetLocalRotation(0);
    Tweens::LocalRotate(turning, degrees, duration);
    const float top = Random::Range(pos[2]->LocalPosition().y, pos[3]->LocalPosition().y);
    // `top` is the tween's target, yet the star ends at its launch height, because LeapCurve is
    // back at 0 when the time is up.
    Tweens::LocalMoveY(node, top, duration).SetEase(LeapCurve());
    Tweens::LocalMoveX(node, node->LocalPosition().x + dir, duration)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([node] { node->SetActive(false); }));
}

void SleepStar::SetTutoStar(Action callback) {
    Node* node = GetNode();
    SetTail(0);
    SetSortingOrder();
    node->SetLocalPosition(pos[1]->LocalPosition());
    dir = kLessonSideways;
    node->SetLocalRotation(0);
    Tweens::LocalRotate(node, kTurnDegrees, kLessonSeconds);
    Tweens::LocalMoveY(node, pos[3]->LocalPosition().y, kLessonSeconds).SetEase(LeapCurve());
    Tweens::LocalMoveX(node, node->LocalPosition().x + dir, kLessonSeconds).SetEase(Ease::Linear);
    // Half of the 3 seconds is the peak of LeapCurve, so the star halts at full height, 1.25 left
    // of pos[1]. The pulse starts after the pause, so that it is not paused with the leap.
    DelayCallback(kLessonSeconds / 2, Bind([this, node, callback] {
                      Tweens::Pause(node);
                      callback();
                      SetStarAni();
                  }));
    node->SetActive(true);
}

void SleepStar::SetStarAni() {
    SetScale(GetNode(), kWaitingScale);
    Tweens::Scale(GetNode(), kPulseScale, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
}

void SleepStar::SetTail(int index) {
    for (int i = 0; i < std::ssize(tails); ++i) {
        tails[i]->GetNode()->SetActive(i == index);
        tails[i]->emitting = i == index;
    }
}

void SleepStar::TailOff() {
    for (ParticleSystem* tail : tails) tail->GetNode()->SetActive(false);
}

void SleepStar::SetSortingOrder() {
    sprite->sortingOrder = SkyOrder::kStar;
}

void SleepDarkStar::SetSortingOrder() {
    sprite->sortingOrder = SkyOrder::kDarkStar;
}
