#pragma once

#include "play_room/common/room_camera.h"

class LobbyManager;

/// The play room's camera. It stands still during tutorials, and after each scroll it calls back a baby that
/// was left far behind.
class CameraMove : public RoomCamera {
public:
    void OnReleaseBackground() override;
    void CheckBabyPos();

    Ref<LobbyManager> manager;
    /// Whether an eased move that meets an end of the room bounces back.
    bool check = true;

protected:
    void Update() override;

private:
    bool _isBaby = false;
};
