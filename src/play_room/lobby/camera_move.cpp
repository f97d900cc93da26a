/*
 * Each frame takes the first case that applies: standing still, following the finger, reporting a
 * scroll's end, or easing towards a target.
 */
#include "play_room/lobby/camera_move.h"

void CameraMove::OnReleaseBackground() {
    RoomCamera::OnReleaseBackground();
    _released = true;
}

void CameraMove::Update() {
    if (stands || FollowFinger()) return;
    if (_released) {
        speed = 0;
        _released = false;
        onScrolled.Invoke(X());
    } else if (isSet) {
        EaseTowardsTarget();
        if (!ClampBackground()) return;
        if (check) CheckBackgroundPosition();
        EndEasedMove();
    }
}
