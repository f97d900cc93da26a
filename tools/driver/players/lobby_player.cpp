#include "driver/players/lobby_player.h"

#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"

namespace {

/// Things this near to the middle of the view are on screen at any shape of it.
constexpr float kReach = 4.5f;
constexpr float kNearEnough = 0.4f;

float CameraX(const LobbyManager* room) {
    return room->cam->GetNode()->Position().x;
}

/// A baby whose bubble is up, by preference one whose wish the game can grant.
const LobbyBaby* Asker(const LobbyManager* room) {
    const LobbyBaby* found = nullptr;
    for (const LobbyBaby* baby : room->baby) {
        if (baby->Wish() == TendraGameData::kNone || baby->Bubble()->LocalScale().x < 1) continue;
        if (Use<Scenes>().Has(TendraGameData::GameName.at(baby->Wish()))) return baby;
        if (!found) found = baby;
    }
    return found;
}

}  // namespace

void LobbyPlayer::Act() {
    const auto* room = FindFirst<LobbyManager>();
    if (TapIfThere("Close") || FollowTutorial(room) || room->block->ActiveSelf()) return;
    if (route == "reward") {
        TapIfThere("EnterReward");
        return;
    }
    const LobbyBaby* baby = Asker(room);
    if (!baby || !baby->GetNode()->ActiveSelf()) return;
    if (route == "drop") {
        CarryToWish(room, baby);
    } else {
        TapOrApproach(room, route == "tap" ? room->objects.at(baby->Wish()).Get() : baby->Bubble());
    }
}

bool LobbyPlayer::FollowTutorial(const LobbyManager* room) {
    if (TapIfThere("EnterFirstWish") || TapIfThere("EnterFirstReward")) return true;
    const DragTutorial* tutorial = room->dragTutorial;
    if (!tutorial->IsWaitingForPress()) return false;
    Swipe(tutorial->baby->BodyCollider()->Center(), tutorial->target->Position(), 0.8f);
    return true;
}

void LobbyPlayer::TapOrApproach(const LobbyManager* room, const Node* node) {
    if (CanTouch(node)) {
        Tap(node);
    } else {
        ScrollTowards(room, node->Position().x);
    }
}

void LobbyPlayer::ScrollTowards(const LobbyManager* room, float x) {
    // Along the bottom edge, below everyone's feet.
    const float distance = std::clamp(x - CameraX(room), -2 * kReach, 2 * kReach);
    const Vec2 middle{CameraX(room), room->cam->WorldBounds().min.y};
    Press(middle + Vec2(distance / 2, 0));
    MoveTo(middle - Vec2(distance / 2, 0), 0.5f);
    Wait(0.1f);
    Release();
}

void LobbyPlayer::CarryToWish(const LobbyManager* room, const LobbyBaby* baby) {
    if (!CanTouch(baby->Body())) {
        ScrollTowards(room, baby->Position().x);
        return;
    }
    const Vec2 target = room->objects.at(baby->Wish())->Position();
    Press(SpotOn(baby->Body()));
    // While the object is out of view the pointer stops at the screen's edge, where the room scrolls.
    while (baby->isClick && glm::distance(baby->Position(), target) > kNearEnough) MoveTo(target, 0.1f);
    Release();
}
