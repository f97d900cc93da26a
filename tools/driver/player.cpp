/*
 * Turns wishes about nodes and world points into presses, moves and releases on the driver. `Run`
 * repeats `Act`, which builds on the gestures here; the compound ones come down to `Press`,
 * `MoveTo`, `Wait` and `Release`. Each of those ends in `CheckScene`, which throws `SceneOver`
 * from any depth and so takes control straight back to `Run`. The hand changes two things: where
 * `SpotOn` and `DropSpotOn` aim, and how long `MoveToPixel` and `Tap` take.
 */
#include "driver/player.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "framework/gestures/drag_step.h"
#include "framework/gestures/push_button.h"
#include "framework/toolbox/positions.h"
#include "framework/widgets/common_done_button.h"

namespace {

/// No scene takes a player anywhere near this long.
constexpr float kPatienceSeconds = 600;
constexpr float kSecondsBetweenGestures = 0.2f;

/// A small child's slow gestures take this many times as long as a steady hand's, and a while at least; its
/// quick ones take a fraction, and a flick at most. A slow tap is held a while.
constexpr float kSlowPace = 2.5f;
constexpr float kSlowestGesture = 0.6f;
constexpr float kQuickPace = 0.3f;
constexpr float kQuickestGesture = 0.1f;
constexpr float kSlowTapSeconds = 0.3f;
/// How long a child looks at a new step for its hint, and then at the hint.
constexpr float kHintPatience = 4;
constexpr float kLookAtTheHint = 1;

/// Every gesture takes a frame at least.
int FramesFor(float seconds) {
    // Zero seconds thus still gives one frame, which makes a steady `MoveTo(point, 0)` a single
    // jump.
    return std::max(FramesIn(seconds), 1);
}

Vec2 KeptOnScreen(Vec2 pixel) {
    // Stops one pixel inside each edge: on a screen 800 wide, x = 900 becomes 799. `IsOnScreen`
    // relies on this, so a point in that outer margin counts as off the screen.
    return glm::clamp(pixel, Vec2(1), Screen::Size() - 1.f);
}

std::optional<Vec2> PixelOn(const Node* node) {
    std::optional<Vec2> below;
    // The node itself wins wherever it stands in the list; the first touchable below it is only
    // kept in reserve until the whole list has been searched.
    for (const Touchable& touchable : Touchables()) {
        if (touchable.node == node) return touchable.spot;
        if (node && !below && touchable.node->IsBelow(node)) below = touchable.spot;
    }
    return below;
}

}  // namespace

void Player::Run(const std::function<bool()>& enough) {
    // The limit is looked at only between two acts, so a long gesture can run past it before
    // `Stuck` is thrown.
    const double deadline = Time::UnscaledNow() + kPatienceSeconds;
    try {
        if (driver.IsPressed()) Release();
        while (!enough()) {
            if (Time::UnscaledNow() > deadline) {
                throw Stuck(fmt::format("no way on from {} {}", Use<Scenes>().Current(), RunningStepName()));
            }
            WaitForTheHint();
            Act();
            // Runs at least one frame even after an `Act` that did nothing, so that the scene can
            // go on before it is asked again.
            Wait(kSecondsBetweenGestures);
        }
    } catch (const SceneOver&) {
        // Calls the driver directly: the player's own `Release` would check the scene again and
        // throw out of this handler.
        if (driver.IsPressed()) driver.Release();
    }
}

void Player::CheckScene() const {
    // `_loadCount` is taken when the player is constructed and is not renewed, so a player serves
    // only the scene it was made in.
    if (Use<Scenes>().LoadCount() != _loadCount || Application::IsQuitting()) throw SceneOver();
}

void Player::Step() {
    driver.Step();
    CheckScene();
}

bool Player::CanTouch(const Node* node) const {
    return PixelOn(node).has_value();
}

Node* Player::FindTouchable(const std::string& name) const {
    for (const Touchable& touchable : Touchables()) {
        if (touchable.node->Name() == name) return touchable.node;
    }
    return nullptr;
}

Vec2 Player::SpotOn(const Node* node) const {
    const std::optional<Vec2> pixel = PixelOn(node);
    if (!pixel) throw Stuck(fmt::format("{} cannot be touched", node ? node->Name() : "nothing"));
    // The middle of the picture is used only by a child's hand on something outside the interface.
    // Otherwise the spot that the touchable itself reports is taken.
    if (_hand == Hand::Steady || IsOverInterface(*pixel)) return ToWorld(*pixel);
    const Rect drawn = DrawnArea(node);
    if (drawn.Empty()) return ToWorld(*pixel);
    // The middle is tested, not corrected: moving the aim to a spot that works would hide a
    // picture whose middle does not answer.
    if (!PressReaches(drawn.Center(), node)) {
        const Vec2 shown = Flipped(drawn.Center());
        throw Stuck(fmt::format("{}: a press on the middle of {} at ({:.0f}, {:.0f}) is not taken",
                                RunningStepName(), node->Name(), shown.x, shown.y));
    }
    return ToWorld(drawn.Center());
}

bool Player::IsOnScreen(Vec2 point) const {
    return KeptOnScreen(ToPixel(point)) == ToPixel(point);
}

void Player::Wait(float seconds) {
    for (int frames = FramesFor(seconds); frames > 0; --frames) Step();
}

bool Player::WaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more at the end, so one met in the last frame still counts. It may be called twice for one
    // frame and should change nothing.
    for (int frames = FramesFor(limit); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void Player::Press(Vec2 point) {
    if (driver.IsPressed()) Release();
    // Flipped here and nowhere else, so all moves up to the next press share one pace. It starts
    // false, which makes the first gesture slow.
    _slowGesture = !_slowGesture;
    driver.Press(KeptOnScreen(ToPixel(point)));
    CheckScene();
}

void Player::MoveTo(Vec2 point, float seconds) {
    MoveToPixel(ToPixel(point), seconds);
}

void Player::MoveToPixel(Vec2 pixel, float seconds) {
    const Vec2 from = driver.Pointer();
    if (_hand == Hand::Child) {
        // A move of 0.4 s takes 1 s when slow, and 0.1 s when quick, as 0.12 is over the cap. One
        // of 0.2 s is raised from 0.5 to 0.6 s when slow, and takes 0.06 s when quick.
        seconds = _slowGesture ? std::max(seconds * kSlowPace, kSlowestGesture)
                               : std::min(seconds * kQuickPace, kQuickestGesture);
    }
    const int frames = FramesFor(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each place is worked out from the start, not from the last one, and the last frame has a
        // share of exactly 1, so the move ends on the clamped target.
        driver.Move(Lerp(from, KeptOnScreen(pixel), static_cast<float>(frame) / static_cast<float>(frames)));
        CheckScene();
    }
}

void Player::Release() {
    driver.Release();
    CheckScene();
}

void Player::Back() {
    driver.Back();
    CheckScene();
}

void Player::Tap(Vec2 point) {
    Press(point);
    // `Press` has already flipped `_slowGesture`, so this reads the pace of the present tap.
    Wait(_hand == Hand::Child && _slowGesture ? kSlowTapSeconds : 0.05f);
    Release();
}

void Player::WaitForTheHint() {
    const BaseLifeCycle* step = BaseLifeCycle::Running();
    // The order of the tests matters: `_hintSeenFor` is replaced only for a child's hand with a
    // step running. Only the latest step is remembered, so coming back to an earlier one waits
    // again.
    if (_hand == Hand::Steady || !step || std::exchange(_hintSeenFor, step) == step) return;
    // Comparing the running step first keeps `IsGuiding` from being called on a step that is no
    // longer the running one.
    if (WaitUntil([step] { return BaseLifeCycle::Running() != step || step->IsGuiding(); }, kHintPatience))
        Wait(kLookAtTheHint);
}

bool Player::TapIfThere(const std::string& name) {
    const Node* node = FindTouchable(name);
    if (node) Tap(node);
    // The node may have gone by now, as the tap let the game run; the pointer is only tested for
    // null.
    return node;
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Player::Carry(const Node* node, Vec2 to, float seconds) {
    // A steady hand keeps its distance from the node's own position. Pressed at (2, 1) on a node
    // at (1.5, 1), the grip is (0.5, 0), and to bring the node to (4, 0) the finger goes to (4.5,
    // 0).
    const Vec2 spot = SpotOn(node);
    // A child brings the middle of what it holds, where its finger is, to the place.
    const Vec2 grip = _hand == Hand::Child ? Vec2(0) : spot - node->Position();
    Press(spot);
    MoveTo(to + grip, seconds);
}

void Player::Drag(const Node* node, Vec2 to, float seconds) {
    Carry(node, to, seconds);
    Release();
}

void Player::Circle(Vec2 center, float radius, float turns, float secondsPerTurn) {
    // Starts at the angle where the pointer already is, so the finger does not jump round the
    // circle; only its distance from the centre is set to `radius`.
    const float start = AngleOf(ToWorld(driver.Pointer()) - center);
    const int frames = FramesFor(std::abs(turns) * secondsPerTurn);
    for (int frame = 1; frame <= frames; ++frame) {
        const float turned = 360 * turns * static_cast<float>(frame) / static_cast<float>(frames);
        MoveTo(center + Direction(start + turned) * radius, 0);
    }
}

void Player::Rub(Vec2 reach, const std::function<bool()>& done, float limit) {
    constexpr float kDegreesPerFrame = 15;
    const Vec2 middle = ToWorld(driver.Pointer());
    // The y of the turning direction is a sine wave: at 15 degrees a move, move 6 is at +`reach`,
    // 18 at -`reach` and 24 back in the middle.
    for (int frame = 1; frame <= FramesFor(limit) && !done(); ++frame) {
        MoveTo(middle + reach * Direction(kDegreesPerFrame * static_cast<float>(frame)).y, 0);
    }
}

Vec2 Player::DropSpotOn(const Node* cue, const Collider* target, Vec2 grip) const {
    const Rect shown = _hand == Hand::Child ? DrawnArea(cue, true) : Rect{};
    // The steady result is where the prop's own position should come, since `Carry` adds the grip
    // itself. The child's result is where the finger goes, which is why `grip` is added only in
    // the test below.
    if (shown.Empty()) return target->Center();
    // A child may let go anywhere on what is shown: the middle, and the corners of its middle half.
    const Vec2 middle = shown.Center();
    // A quarter of the size to each side: a picture of 200 by 80 pixels is tested at its middle
    // and at 50 across and 20 up or down from it. All five must be taken, though only the middle
    // is returned.
    const Vec2 half = shown.Size() * 0.25f;
    for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 pixel = middle + corner * half;
        if (target->OverlapPoint(ToWorld(pixel) + grip)) continue;
        const Vec2 flipped = Flipped(pixel);
        throw Stuck(fmt::format("{}: a drop at ({:.0f}, {:.0f}) on {} is not taken", RunningStepName(),
                                flipped.x, flipped.y, cue->Name()));
    }
    return ToWorld(middle);
}

bool Player::PlayDragStep(const DragStep& step, std::optional<Vec2> miss) {
    if (!CanTouch(step.obj)) return false;
    // The argument of `value_or` is worked out even when `miss` is given, so `SpotOn` and
    // `DropSpotOn` can throw `Stuck` for a miss too.
    const Vec2 drop =
        miss.value_or(DropSpotOn(step.cue, step.target, step.obj->Position() - SpotOn(step.obj)));
    Carry(step.obj, drop);
    // Tested while the prop is still held, because letting go hands it over to the step, which may
    // move it.
    if (_hand == Hand::Child && !miss && !TendraCommon::IsInside(step.obj, step.target)) {
        const Vec2 shown = Flipped(driver.Pointer());
        throw Stuck(fmt::format("{}: {} brought to the middle of its target at ({:.0f}, {:.0f}) is not taken",
                                RunningStepName(), step.obj->Name(), shown.x, shown.y));
    }
    Release();
    return true;
}

bool Player::PushTheButton(const PushButton& machine) {
    const Node* button = machine.onButton->GetNode();
    if (!CanTouch(button)) return false;
    Tap(button);
    return true;
}

bool Player::Wind(const Node* handle, const Node* hub, float turns) {
    if (!CanTouch(handle)) return false;
    Press(handle->Position());
    // `Circle` goes counter-clockwise for positive turns, hence the minus sign. The radius is the
    // handle's own distance from the hub, so the finger stays on the handle's path.
    Circle(hub->Position(), glm::distance(handle->Position(), hub->Position()), -turns);
    Release();
    return true;
}

bool Player::Stroke(const Node* node, Vec2 stroke) {
    if (!CanTouch(node)) return false;
    const Vec2 spot = SpotOn(node);
    Swipe(spot, spot + stroke);
    return true;
}

bool Player::RubIn(const Node* prop, const Collider* zone, const std::function<bool()>& done, float limit) {
    if (!CanTouch(prop)) return false;
    Carry(prop, zone->Center());
    // Per axis, so that the rub stays within the zone: one of 1 by 4 gives a reach of (0.3, 0.6).
    // `Rub` swings round the place where `Carry` left the pointer.
    const Vec2 reach = glm::min(zone->Bounds().Size() * 0.3f, Vec2(0.6f));
    Rub(reach, done, limit);
    Release();
    return true;
}

bool Player::PressDone(const CommonDoneButton& button) {
    const Node* face = button.doneButton->Child(0);
    if (!CanTouch(face)) return false;
    Tap(face);
    return true;
}
