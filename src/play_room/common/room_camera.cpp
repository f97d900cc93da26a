/*
 * Moves a room's camera sideways by finger, throw, easing or bounce. A press records where the
 * camera and the pointer are, FollowFinger works from that record while the press lasts, and a
 * release starts a bounce if the camera is beyond RestDistance. FollowFinger and EaseTowardsTarget
 * are single steps, for a derived room to call once a frame.
 */
#include "play_room/common/room_camera.h"

#include "module/resolution/resolution_manager.h"

using Vorla::Module::Resolution::ResolutionManager;

namespace {

constexpr float kThrowShare = 0.2f;
constexpr float kFriction = 0.95f;
constexpr float kSlowestCoast = 0.01f;
constexpr float kBounceSeconds = 1;

}  // namespace

float RoomCamera::MaxMoveDistance() const {
    return backgroundWidth / kPixelsPerUnit / 2 - ResolutionManager::Instance()->GameRealSize().x;
}

float RoomCamera::ScreenWidth() const {
    return cam->WorldBounds().Size().x * kPixelsPerUnit;
}

float RoomCamera::PointerX() const {
    return (Input::PointerPosition().x - Screen::Width() / 2) * ScreenWidth() / cam->PixelRect().Size().x;
}

void RoomCamera::OnClickBackground() {
    _isClick = true;
    isSet = false;
    _cameraXAtPress = X();
    _pointerXAtPress = PointerX();
    // With both samples at the press, the throw speed starts from 0.
    _recentPointerX.fill(_pointerXAtPress);
    Tweens::Kill(cam->GetNode());
}

void RoomCamera::OnReleaseBackground() {
    _isClick = false;
    CheckBackgroundPosition();
}

void RoomCamera::SetMovePos(float x, float share) {
    targetX = x;
    setSpeed = share;
    isSet = true;
}

void RoomCamera::MoveBackground(float unitsPerSecond) {
    cam->GetNode()->SetX(X() + unitsPerSecond * Time::Delta());
    ClampBackground();
}

float RoomCamera::ClampBackgroundX(float x) const {
    return std::clamp(x, -MaxMoveDistance(), MaxMoveDistance());
}

bool RoomCamera::ClampBackground() {
    if (std::abs(X()) <= MaxMoveDistance()) return false;
    speed = 0;
    cam->GetNode()->SetX(ClampBackgroundX(X()));
    return true;
}

void RoomCamera::CheckBackgroundPosition() {
    // With a limit of 5 the rest distance is 4, so a camera at -4.6 goes back to -4.
    if (std::abs(X()) > RestDistance()) MoveBackBackground(X() > 0);
}

void RoomCamera::MoveBackBackground(bool fromRight) {
    Tweens::MoveX(cam->GetNode(), fromRight ? RestDistance() : -RestDistance(), kBounceSeconds)
        .SetEase(Ease::OutBack);
}

bool RoomCamera::FollowFinger() {
    if (_isClick) {
        const float pointerX = PointerX();
        cam->GetNode()->SetX(_cameraXAtPress - (pointerX - _pointerXAtPress) * ratio);
        // The older sample is two frames back: 100 pixels since then, at a ratio of 0.005, give
        // 0.1 units a frame. This has to come before ClampBackground, which sets the speed to 0 at
        // an end.
        speed = (pointerX - _recentPointerX.back()) * ratio * kThrowShare;
        ClampBackground();
        _recentPointerX = {pointerX, _recentPointerX.front()};
        return true;
    }
    if (std::abs(speed) <= kSlowestCoast) return false;
    cam->GetNode()->SetX(X() - speed);
    speed *= kFriction;
    if (ClampBackground()) CheckBackgroundPosition();
    return true;
}

float RoomCamera::EaseTowardsTarget() {
    // A share of what is left: with 0.1, a way of 10 is covered in steps of 1, 0.9, 0.81 and so
    // on, so the caller has to decide when it is near enough to end.
    const float step = setSpeed * (targetX - X());
    cam->GetNode()->SetX(X() + step);
    return step;
}

void RoomCamera::EndEasedMove() {
    isSet = false;
    setSpeed = setSpeedDefault;
}
