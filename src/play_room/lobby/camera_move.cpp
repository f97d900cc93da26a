#include "play_room/lobby/camera_move.h"

#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"

void CameraMove::OnReleaseBackground() {
    RoomCamera::OnReleaseBackground();
    _isBaby = true;
}

void CameraMove::Update() {
    if (manager->tutoIndex != LobbyManager::ETutorial::None || FollowFinger()) return;
    if (_isBaby) {
        speed = 0;
        _isBaby = false;
        CheckBabyPos();
    } else if (isSet) {
        EaseTowardsTarget();
        if (!ClampBackground()) return;
        if (check) CheckBackgroundPosition();
        EndEasedMove();
    }
}

void CameraMove::CheckBabyPos() {
    RandArr order;
    order.Init(TendraGameData::kBabyCount);
    for (const int index : order.index) {
        LobbyBaby* baby = manager->baby.at(index);
        if (baby->GetNode()->ActiveSelf() && !baby->IsInView(LobbyBaby::kFarOutside)) {
            baby->ReturnBaby(baby->Position().x < X());
            return;
        }
    }
}
