#include "play_room/lobby/lobby_fittings.h"

#include "framework/activity.h"

void LobbyFittings::Jiggle(Node* fitting, const std::string& sound) {
    PlaySound(sound);
    Tweens::Scale(fitting, 1.2f, 0.2f).From(Vec2(1)).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

void LobbyFittings::PressBalloon(Node* balloon) {
    PlaySound("contents_select");
    Tweens::Scale(balloon, 0.8f, 0.5f).SetEase(Ease::OutBack);
}

void LobbyFittings::ReleaseBalloon(Node* balloon) {
    Tweens::Scale(balloon, 0.7f, 0.5f).SetEase(Ease::InBack);
}

void LobbyFittings::SwitchWindow(Node* window) {
    PlaySound("contents_window");
    auto* rig = window->Get<Skeleton>();
    rig->Play(rig->AnimationName() == "off" ? "on" : "off");
}
