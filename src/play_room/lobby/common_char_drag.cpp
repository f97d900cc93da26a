/*
 * Keeps a room character busy in a loop: SetAni, supplied by the subclass, picks the next act,
 * SetMove starts a walk or a rest, and the end of either calls SetAni again. While returnAni is
 * set, SetMove starts no walk and a running one makes no headway. The other overrides set the
 * limits and the scrolling for a held character.
 */
#include "play_room/lobby/common_char_drag.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_effects.h"

namespace {

constexpr float kBottomMargin = 0.3f;
constexpr float kScrollPerPixel = 0.01f;
constexpr float kSlowestWalk = 0.45f;
constexpr float kFastestWalk = 0.7f;
constexpr float kShortestWalkSeconds = 5;
constexpr float kLongestWalkSeconds = 8;
constexpr float kLookAhead = 1;
constexpr float kLookAheadGrowth = 0.002f;

}  // namespace

void CommonCharDrag::Init() {
    returnAni = false;
}

void CommonCharDrag::OnClick() {
    PickUp();
    returnAni = false;
}

void CommonCharDrag::OnRelease() {
    LetGo();
    cameraMove->CheckBackgroundPosition();
}

void CommonCharDrag::PlaySound(const std::string& key) const {
    if (!hushed) TendraCommon::PlaySound(key);
}

// With a margin of 0.1, a viewport x between -0.1 and 1.1 counts as in view; height is ignored.
bool CommonCharDrag::IsInView(float margin) const {
    const float x = cam->WorldToViewport(Position()).x;
    return x > -margin && x < 1 + margin;
}

float CommonCharDrag::LowestY() const {
    return cam->WorldBounds().min.y + kBottomMargin;
}

float CommonCharDrag::ConfineHeldX(float x) const {
    return std::clamp(x, -floor->size.x / 2, floor->size.x / 2);
}

float CommonCharDrag::EdgeScrollSpeed(float pointerX) const {
    return pointerX * kScrollPerPixel;
}

void CommonCharDrag::SetMove(float angle) {
    if (returnAni) {
        SetAni();
    } else if (!IsWalking()) {
        GetGoPos(angle) ? StartWalk(Move()) : Rest();
    }
}

bool CommonCharDrag::GetGoPos(float angle) {
    _speed = Random::Range(kSlowestWalk, kFastestWalk);
    // An angle above -1 is taken as it stands, without a look at the floor; only the search can
    // fail.
    const std::optional<Vec2> step =
        angle > kAnyDirection ? Direction(angle) : FindStepOnFloor(kLookAhead, kLookAheadGrowth);
    if (!step) return false;
    _moveDir = *step;
    Face(_moveDir.x > 0);
    return true;
}

Routine CommonCharDrag::Move() {
    sk->Play(_walkAnimation, true);
    const double end = Time::Now() + Random::Range(kShortestWalkSeconds, kLongestWalkSeconds);
    while (Time::Now() < end) {
        // returnAni may be set in mid-walk: the character then advances by nothing, while the time
        // runs on to SetAni.
        Advance(returnAni ? Vec2(0) : _moveDir * _speed);
        // Looks a whole _moveDir ahead rather than one frame's step, so that it turns before the
        // edge. If no new way is found, it rests.
        if (!MayStandAt(Position() + _moveDir) && !GetGoPos(kAnyDirection)) {
            Rest();
            co_return;
        }
        co_await NextFrame();
    }
    SetAni();
}

void CommonCharDrag::Rest() {
    sk->Play(_restAnimation, false, Bind(&CommonCharDrag::SetAni));
}

void CommonCharDrag::PlayThenWalk(std::string_view animation) {
    sk->Play(animation, returnAni, Bind([this] { SetMove(); }));
}

void CommonCharDrag::PlayLanding() {
    LobbyEffect::Play(LobbyEffect::kLanding, Position());
    sk->Play("land", false, Bind(&CommonCharDrag::SetAni));
}
