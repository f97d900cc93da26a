/*
 * Presents a new baby in one timed routine: the holder grows, the flower opens, the portrait jumps
 * up under confetti and flies to the album's button, and the overlay then shrinks, switches itself
 * off and runs the caller's action. Labels and decoration are separate nodes that move together as
 * one portrait.
 */
#include "play_room/lobby/baby_presentation.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_effects.h"

namespace {

constexpr float kDimAlpha = 0.4f;
constexpr float kBeat = 0.5f;
constexpr Vec2 kPortraitStart{0, -1};
constexpr float kPortraitJump = 0.5f;
constexpr float kPortraitBob = 0.1f;
constexpr float kFlightSeconds = 0.8f;
constexpr Vec2 kConfettiInView{0.5f, 0.6f};

}  // namespace

void BabyPresentation::Show(int babyIndex, Node* albumButton, const Action& act) {
    GetNode()->SetActive(true);
    ChangeSkeletonSkin(sk, TendraGameData::babyName.at(babyIndex));
    sk->Play("bud", true);
    // Labels count from 0 and babies from 1: for baby 2 the child at index 1 is shown and the
    // others are hidden.
    for (int i = 0; i < labels->ChildCount(); ++i) labels->Child(i)->SetActive(i == babyIndex - 1);
    // An earlier showing left both parts at the album's button, so they go back to the start.
    for (Node* part : {labels, decoration}) part->SetLocalPosition(kPortraitStart);
    StartRoutine(Present(albumButton, act));
}

Routine BabyPresentation::Present(Ref<Node> albumButton, Action act) {
    PlaySound("contents_get_baby");
    Tweens::Fade(dim, kDimAlpha, kBeat);
    Tweens::Scale(holder, 1, kBeat).SetEase(Ease::OutBack);
    co_await After(1);

    const Signal opened;
    sk->Play("open", false, opened);
    DelayCallback(kBeat, Bind(&BabyPresentation::RaisePortrait));
    co_await opened;
    sk->Play("idle_02", true);
    co_await After(1);

    const Tween flight = SendPortraitTo(albumButton->Position());
    co_await flight;
    ObjectCommonAnimationWave(albumButton);
    LobbyEffect::Play(LobbyEffect::kArrival, albumButton->Position());
    for (Node* part : {labels, decoration}) part->SetLocalScale(0);
    Tweens::Scale(holder, 0, kBeat).SetEase(Ease::InBack);
    Tweens::Fade(dim, 0, kBeat).OnComplete(Bind([this, act] {
        GetNode()->SetActive(false);
        act();
    }));
}

void BabyPresentation::RaisePortrait() {
    const Vec2 above = ViewportToWorldPoint(nullptr, kConfettiInView);
    LobbyEffect::Play(LobbyEffect::kConfetti, above);
    LobbyEffect::Play(LobbyEffect::kStars, above);
    for (Node* part : {labels, decoration}) {
        Tweens::Scale(part, 1, kBeat).From(Vec2(0)).SetEase(Ease::OutQuad);
        // From y -1 the part rises to 0.5 in a quarter of a second and falls to 0 in another. The
        // bob is relative, so it starts only then and swings between 0 and 0.1.
        Sequence(part)
            .Append(Tweens::LocalMoveY(part, kPortraitJump, kBeat / 2).SetEase(Ease::OutQuad))
            .Append(Tweens::LocalMoveY(part, 0, kBeat / 2).SetEase(Ease::InQuad))
            .OnComplete(part->Bind([part] {
                Tweens::LocalMoveY(part, kPortraitBob, 0.8f).SetRelative().SetLoops(kForever, LoopType::Yoyo);
            }));
    }
}

Tween BabyPresentation::SendPortraitTo(Vec2 position) {
    Tween flight;
    for (Node* part : {decoration, labels}) {
        // The endless bob would go on moving the part during the flight, so it is killed first.
        Tweens::Kill(part);
        Tweens::Scale(part, 0.3f, kBeat).SetEase(Ease::OutCubic);
        // Both flights last equally long, so the caller need wait only for the one returned.
        flight = DoMoveHorizontal(part, position, kFlightSeconds);
    }
    return flight;
}
