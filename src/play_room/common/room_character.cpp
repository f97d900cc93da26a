/*
 * Carries a character through being held, falling and walking. PickUp ends what it was doing,
 * Update then draws it towards the pointer with its shadow on the floor below, and LetGo ends the
 * hold without moving it; ReturnToShadow brings it down. The walking helpers leave the route to
 * the routine that is handed to StartWalk.
 */
#include "play_room/common/room_character.h"

#include "framework/toolbox/positions.h"

namespace {

/// Of the screen's width, from its middle: dragging further out scrolls the room.
constexpr float kScrollZone = 0.3f;
constexpr float kFollowShare = 0.08f;
constexpr float kFallSpeed = 5;
constexpr float kAlreadyDown = 0.1f;
constexpr int kMaxDirectionDraws = 2000;

}  // namespace

void RoomCharacter::Interrupt() {
    StopMove();
    Tweens::Kill(GetNode());
    tw.Kill();
}

void RoomCharacter::StopMove() {
    std::exchange(_walk, {}).Stop();
}

void RoomCharacter::StartWalk(Routine walk) {
    StopMove();
    _walk = StartRoutine(std::move(walk));
}

void RoomCharacter::SetTailEffect(bool value) {
    particle->emitting = value;
}

void RoomCharacter::PickUp() {
    Interrupt();
    isClick = true;
    // At once, so that the end of what it was doing cannot set it walking.
    sk->Play("float", true);
    SetTailEffect(true);
    mark->GetNode()->SetPosition(Ground());
    mark->GetNode()->SetActive(true);
}

void RoomCharacter::LetGo() {
    isClick = false;
    isDrag = false;
    SetTailEffect(false);
    mark->GetNode()->SetActive(false);
}

void RoomCharacter::Update() {
    if (!isClick) return;
    const float pointerX = cameraMove->PointerX();
    if (isDrag && std::abs(pointerX) > kScrollZone * cameraMove->ScreenWidth()) {
        cameraMove->MoveBackground(EdgeScrollSpeed(pointerX));
    }
    // Comes after the scrolling, so that the pointer's place is taken with the camera already
    // moved.
    const Vec2 next = Lerp(Position(), TendraCommon::GetMouseWorldPosition(cam), kFollowShare);
    GetNode()->SetPosition({ConfineHeldX(next.x), std::max(next.y, LowestHeldY())});
    mark->GetNode()->SetPosition(Ground());
}

void RoomCharacter::LateUpdate() {
    // Half the height at most, so the figure stays above the floor: with a hangDepth of 1, a
    // height of 0.6 lowers it by 0.3 and a height of 3 by 1.
    Figure()->SetLocalY(-std::min((Position().y - Ground().y) / 2, hangDepth));
}

Vec2 RoomCharacter::Ground() const {
    return {Position().x, std::min(Position().y, floor->Bounds().max.y)};
}

void RoomCharacter::ReturnToShadow(const Action& landed) {
    const float height = Position().y - Ground().y;
    if (height < kAlreadyDown) {
        landed();
    } else {
        // The fall has a constant speed: 2 units take 0.4 seconds.
        Tweens::Move(GetNode(), Ground(), height / kFallSpeed).SetEase(Ease::Linear).OnComplete(landed);
    }
}

void RoomCharacter::Advance(Vec2 velocity) {
    const Vec2 next = Position() + velocity * Time::Delta();
    GetNode()->SetPosition({next.x, std::max(next.y, LowestY())});
}

void RoomCharacter::Face(bool right) {
    // Taken from y, because x is negative while it faces left.
    const float size = Body()->LocalScale().y;
    Body()->SetLocalScale({right ? size : -size, size});
}

bool RoomCharacter::MayStandAt(Vec2 point) const {
    return floor->OverlapPoint(point);
}

std::optional<Vec2> RoomCharacter::FindStepOnFloor(float length, float growth) const {
    for (int draw = 0; draw < kMaxDirectionDraws; ++draw) {
        // With a length of 2 and a growth of 0.01, draw 50 tries 2.5 units. The end of the step is
        // tested, not the way there.
        const Vec2 step = Direction(Random::Range(0, 360)) * (length + growth * static_cast<float>(draw));
        if (MayStandAt(Position() + step)) return step;
    }
    return std::nullopt;
}
