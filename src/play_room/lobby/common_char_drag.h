#pragma once

#include <string>

#include "play_room/common/room_character.h"

/// What the babies and Vovud share in the play room: they walk for a while, do something, and walk again.
class CommonCharDrag : public RoomCharacter {
public:
    /// As an angle: any that leads along the floor.
    static constexpr float kAnyDirection = -1;

    virtual void Init();
    virtual void OnClick();
    virtual void OnDrag() { isDrag = true; }
    virtual void OnRelease();
    virtual void Land() = 0;
    /// Picks the next thing to do. Whatever it is leads back here.
    virtual void SetAni() = 0;

    /// Silent while `hushed`.
    void PlaySound(const std::string& key) const;
    /// Starts a walk at `angle` degrees from the right, unless one is running.
    void SetMove(float angle = kAnyDirection);
    /// Picks the walk's direction and speed. False when no way along the floor can be found.
    bool GetGoPos(float angle);

    /// `margin` is a share of the view's width.
    bool IsInView(float margin) const;
    virtual void SetOrder(int order) { sk->sortingOrder = order; }
    /// Goes down where it was let go.
    void Settle() { ReturnToShadow(Bind(&CommonCharDrag::Land)); }

    /// It has been let go: the room says what comes of it.
    Event<> onLetGo;
    /// The room keeps it quiet.
    bool hushed = false;
    /// It is coming back into view or leaving for an activity, and does not wander.
    bool returnAni = false;

protected:
    CommonCharDrag(const char* walkAnimation, const char* restAnimation)
        : _walkAnimation(walkAnimation), _restAnimation(restAnimation) {}

    float LowestY() const override;
    float ConfineHeldX(float x) const override;
    float EdgeScrollSpeed(float pointerX) const override;

    /// Plays the animation, and then walks.
    void PlayThenWalk(std::string_view animation);
    void PlayLanding();

private:
    Routine Move();
    void Rest();

    const char* _walkAnimation;
    const char* _restAnimation;
    /// Also how far ahead it looks for the floor's edge.
    Vec2 _moveDir{0};
    float _speed = 0;
};
