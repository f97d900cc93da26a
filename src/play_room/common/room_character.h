#pragma once

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "play_room/common/room_camera.h"

/// Someone who wanders on a room's floor and can be picked up. While held it floats after the pointer, over
/// its shadow, and scrolls the room near the screen's edges. Each room adds what it does when left alone.
class RoomCharacter : public Component {
public:
    /// Ends the walk, any slide and the pending `tw`.
    void Interrupt();
    void StopMove();
    bool IsWalking() const { return _walk.IsRunning(); }
    void SetTailEffect(bool value);

    Vec2 Position() const { return GetNode()->Position(); }
    /// The place on the floor straight below it.
    Vec2 Ground() const;
    /// The skeleton's node: it takes the touches, and turns to face the way.
    Node* Body() const { return sk->GetNode(); }
    /// Carries the body, and what should stay with it in the air.
    Node* Figure() const { return Body()->Parent(); }
    const Collider* BodyCollider() const { return Body()->Get<Collider>(); }

    Ref<Camera> cam;
    Ref<RoomCamera> cameraMove;
    Ref<Skeleton> sk;
    /// The shadow, shown while it is held.
    Ref<SpriteRenderer> mark;
    /// The tail that it leaves while it floats.
    Ref<ParticleSystem> particle;
    /// It reaches below the bottom of every view.
    Ref<BoxCollider> floor;
    /// In the air it hangs this far below its position, so that the finger holds it by the middle.
    float hangDepth = 0;
    bool isClick = false;
    bool isDrag = false;

protected:
    void Update() override;
    void LateUpdate() override;

    /// The lowest y that it may stand on.
    virtual float LowestY() const = 0;
    /// The same while held.
    virtual float LowestHeldY() const { return LowestY(); }
    virtual float ConfineHeldX(float x) const = 0;
    /// Units a second, for a pointer that is `pointerX` design pixels to the right of the middle.
    virtual float EdgeScrollSpeed(float pointerX) const = 0;

    void PickUp();
    void LetGo();
    void ReturnToShadow(const Action& landed);

    /// In place of any walk that is running.
    void StartWalk(Routine walk);
    /// One frame of walking, at `velocity` units a second.
    void Advance(Vec2 velocity);
    void Face(bool right);
    /// A random step that ends on the floor; each draw that misses makes the next longer by `growth`.
    /// Nothing when the floor is out of reach.
    std::optional<Vec2> FindStepOnFloor(float length, float growth = 0) const;
    /// Whether it may walk to that point by itself.
    virtual bool MayStandAt(Vec2 point) const;

    /// A delayed call that any interruption cancels.
    Tween tw;

private:
    RoutineHandle _walk;
};
