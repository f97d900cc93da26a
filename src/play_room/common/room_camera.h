#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/render/camera.h"

/// Scrolls a room that is wider than the screen: it follows the finger, coasts after a throw and bounces back
/// from the ends. Each room adds its own `Update`, with its own way to ease towards `targetX`.
class RoomCamera : public Component {
public:
    virtual void OnClickBackground();
    virtual void OnReleaseBackground();
    /// Starts an eased move that covers `share` of the remaining way in each frame.
    virtual void SetMovePos(float x, float share);

    /// Scrolls for one frame, at `unitsPerSecond`.
    void MoveBackground(float unitsPerSecond);
    /// True when the camera had passed an end, and was stopped there.
    bool ClampBackground();
    float ClampBackgroundX(float x) const;
    /// Bounces back when the camera is near an end.
    void CheckBackgroundPosition();
    void MoveBackBackground(bool fromRight);

    /// How far the camera may go from the middle, and how far it may stay.
    float MaxMoveDistance() const;
    float RestDistance() const { return MaxMoveDistance() - kBounceMargin; }
    /// The pointer's distance to the right of the screen's middle, and the screen's width, in design pixels.
    float PointerX() const;
    float ScreenWidth() const;
    /// The bottom of the view, or the top of what covers it there.
    float LimitY() const { return cam->WorldBounds().min.y + coveredBelow; }

    Ref<Camera> cam;
    /// In design pixels.
    float backgroundWidth = 2339;
    /// Units scrolled for each design pixel that the pointer moves.
    float ratio = 0.005f;
    float setSpeed = 0.1f;
    float setSpeedDefault = 0.1f;
    /// An eased move is running.
    bool isSet = false;

protected:
    /// A window that has grown wider leaves less room to scroll.
    void LateUpdate() override { ClampBackground(); }

    /// One frame of following the finger or of coasting. False when there is neither.
    bool FollowFinger();
    /// One frame of the eased move, not yet clamped. Returns the distance covered.
    float EaseTowardsTarget();
    void EndEasedMove();

    float X() const { return cam->GetNode()->Position().x; }

    float targetX = 0;
    /// Of the coasting, in units a frame.
    float speed = 0;
    /// How much of the view's bottom a banner covers, in units.
    float coveredBelow = 0;

private:
    static constexpr float kBounceMargin = 1;

    bool _isClick = false;
    float _cameraXAtPress = 0;
    float _pointerXAtPress = 0;
    /// The newest first.
    std::array<float, 2> _recentPointerX{};
};
