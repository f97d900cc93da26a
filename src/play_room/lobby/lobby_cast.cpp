#include "play_room/lobby/lobby_cast.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_orders.h"
#include "play_room/lobby/lobby_vovud.h"

namespace {

constexpr Rect kSavedPlaces{{-20.5f, -3.3f}, {20.5f, -1.679f}};

}  // namespace

void LobbyCast::Admit(CommonCharDrag* newcomer) {
    _inRoom.emplace_back(newcomer);
}

void LobbyCast::StartAll() {
    for (CommonCharDrag* character : _inRoom) character->SetAni();
}

void LobbyCast::ShowWishes() {
    for (LobbyBaby* each : babies) {
        if (TendraGameData::Instance()->IsUnlocked(each->babyIndex) && each->Wish() != TendraGameData::kNone)
            each->SetTalk();
    }
}

void LobbyCast::SortByDepth() {
    bool changed = false;
    for (CommonCharDrag* character : _inRoom) {
        // Every bubble is drawn over all of them, so none needs to come forward.
        const auto behind = std::ranges::count_if(_inRoom, [character](const CommonCharDrag* other) {
            return other != character && other->Position().y >= character->Position().y;
        });
        const int order =
            character->isClick ? LobbyOrder::kHeld : LobbyOrder::kCharacters + static_cast<int>(behind);
        changed = changed || order != character->sk->sortingOrder;
        character->SetOrder(order);
    }
    // Of two that overlap, a touch is meant for the one in front.
    if (changed) InputManager::Instance()->SortByZOrder();
}

void LobbyCast::Hush(bool value) {
    _hushed = value;
    for (LobbyBaby* each : babies) each->hushed = value;
    vovud->hushed = value;
}

void LobbyCast::CallBackStraggler(float cameraX) {
    RandArr order;
    order.Init(TendraGameData::kBabyCount);
    for (const int index : order.index) {
        LobbyBaby* baby = babies.at(index);
        if (baby->GetNode()->ActiveSelf() && !baby->IsInView(LobbyBaby::kFarOutside)) {
            baby->ReturnBaby(baby->Position().x < cameraX);
            return;
        }
    }
}

void LobbyCast::SavePlaces() const {
    for (const LobbyBaby* each : babies) {
        if (!each->GetNode()->ActiveSelf()) continue;
        TendraGameData::Instance()->KeepLobbyBabyPlace(
            each->babyIndex, glm::clamp(each->Position(), kSavedPlaces.min, kSavedPlaces.max));
    }
}

void LobbyCast::SendAway() {
    for (CommonCharDrag* character : _inRoom) {
        character->Interrupt();
        character->GetNode()->SetActive(false);
    }
}

void LobbyCast::Catch(LobbyBaby* baby) {
    if (vovud->BodyCollider()->Bounds().Contains(baby->Position()) && !vovud->IsCuddling()) {
        baby->PlaySound(baby->Voice("rub"));
        vovud->Cuddle(baby, LobbyVovud::kRoomEndForDroppedBaby);
    } else {
        baby->Settle();
    }
}

void LobbyCast::CatchVovud() {
    for (LobbyBaby* baby : babies) {
        if (!baby->BodyCollider()->Bounds().Contains(vovud->Position())) continue;
        vovud->PlayVovudSound(baby->Voice("rub"));
        vovud->Cuddle(baby, LobbyVovud::kRoomEndForDroppedVovud);
        return;
    }
    vovud->Settle();
}
