#pragma once

#include "play_room/common/room_camera.h"

/// The play room's camera. It stands still during tutorials, and tells when a scroll has ended.
class CameraMove : public RoomCamera {
public:
    void OnReleaseBackground() override;

    /// A scroll has ended, at this x of the camera.
    Event<float> onScrolled;
    /// It stands still: a tutorial is on.
    bool stands = false;
    /// Whether an eased move that meets an end of the room bounces back.
    bool check = true;

protected:
    void Update() override;

private:
    bool _released = false;
};
