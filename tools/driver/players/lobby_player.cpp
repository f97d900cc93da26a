#include "driver/players/lobby_player.h"

#include <utility>

#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"

namespace {

/// A baby whose bubble is up, by preference one whose wish the game can grant and, among those, the one who
/// wishes for the activity played least, so that a long play goes through every activity as the babies ask
/// for them.
const LobbyBaby* Asker(const LobbyManager* room) {
    const TendraGameData* data = TendraGameData::Instance();
    auto rank = [data](const LobbyBaby* baby) {
        const bool granted = Use<Scenes>().Has(Activity(baby->Wish()).scene);
        return std::pair{!granted, data->PlayCount(baby->Wish())};
    };
    const LobbyBaby* found = nullptr;
    for (const LobbyBaby* baby : room->baby) {
        if (baby->Wish() == TendraGameData::kNone || baby->Bubble()->LocalScale().x < 1) continue;
        if (!found || rank(baby) < rank(found)) found = baby;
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
        const Node* object = room->objects.at(baby->Wish());
        CarryOrApproach(baby, DropSpotOn(object, object->Get<Collider>()));
    } else {
        TapOrApproach(route == "tap" ? room->objects.at(baby->Wish()).Get() : baby->Bubble());
    }
}

bool LobbyPlayer::FollowTutorial(const LobbyManager* room) {
    if (TapIfThere("EnterFirstWish") || TapIfThere("EnterFirstReward")) return true;
    const DragTutorial* tutorial = room->dragTutorial;
    if (!tutorial->IsWaitingForPress()) return false;
    Swipe(tutorial->baby->BodyCollider()->Center(), tutorial->target->Position(), 0.8f);
    return true;
}
