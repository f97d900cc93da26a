/*
 * Spreads a ring of hearts from a point, then sends them one by one, in turns drawn from a
 * RandArr, to a target where they fade out.
 */
#include "play_room/lobby/heart_burst.h"

#include "framework/toolbox/tendra_common.h"

using namespace TendraCommon;

namespace {

constexpr float kSpreadSeconds = 0.5f;
constexpr float kSecondsApart = 0.1f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void HeartBurst::Play(Vec2 from, Node* target) {
    const int count = static_cast<int>(heartEff.size());
    RandArr turns;
    turns.Init(count);

    PlaySound("contents_heart");
    GetNode()->SetPosition(from);
    Tweens::Scale(GetNode(), 1, kSpreadSeconds).From(Vec2(0));
    for (int i = 0; i < count; ++i) {
        SpriteRenderer* heart = heartEff.at(i);
        // An earlier burst left the heart faded to 0.
        heart->color.a = 1;
        heart->GetNode()->SetLocalScale(Random::Range(0.7f, 1.1f));
        const float angle = 360 * static_cast<float>(i) / static_cast<float>(count);
        Tweens::LocalMove(heart->GetNode(), Direction(angle) * Random::Range(1, 1.2f), kSpreadSeconds)
            .From(Vec2(0))
            .SetEase(Ease::OutBack);
        StartRoutine(Fly(heart, target, turns.GetItemIndex(i)));
    }
}

Routine HeartBurst::Fly(Ref<SpriteRenderer> heart, Ref<Node> target, int turn) {
    // The turn, and not the place in the ring, sets the wait: turn 0 leaves after 0.5 seconds, as
    // the spread ends, and turn 3 after 0.8.
    co_await After(kSpreadSeconds + static_cast<float>(turn) * kSecondsApart);
    DoMoveVertical(heart->GetNode(), target->Position(), kFlightSeconds);
    // Starts 0.25 seconds into the flight and lasts 0.5, so the heart is still fading for 0.25
    // seconds after it arrives.
    Tweens::Fade(heart, 0, kFlightSeconds).SetDelay(kFlightSeconds / 2);
}
