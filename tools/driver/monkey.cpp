/*
 * Plays by chance through the driver until the time is up, a scene loads or the game quits. Each
 * turn reshapes the window or tries one gesture, then waits a little. Before a press, its place is
 * checked against the controls that lead out of the scene. Chance comes from the one generator
 * passed in, so adding or reordering draws changes what a seed plays.
 */
#include "driver/monkey.h"

#include "driver/observation.h"

namespace {

// Climbs to the root, so a touchable inside a leaving button counts as well. A name that is just
// the prefix matches too, as the character read past its end is the terminating null.
bool LeavesTheScene(const Node* node) {
    if (!node) return false;
    for (const char* prefix : {"Back", "Skip", "Quit", "Enter"}) {
        const std::string& name = node->Name();
        // "Backdrop" and "Background" are no buttons.
        if (name.starts_with(prefix) && !std::islower(name[std::string_view(prefix).size()])) return true;
    }
    return LeavesTheScene(node->Parent());
}

bool IsOffLimits(Vec2 pixel) {
    constexpr float kMargin = 40;  // A button may move a little before the press arrives.
    const std::vector<Touchable> touchables = Touchables();
    return std::any_of(touchables.begin(), touchables.end(), [pixel](const Touchable& touchable) {
        return LeavesTheScene(touchable.node) &&
               Rect::Around(touchable.area.Center(), touchable.area.Size() + kMargin).Contains(pixel);
    });
}

}  // namespace

void Monkey::Run(float seconds) {
    constexpr float kResizeShare = 0.03f;
    const double end = Time::UnscaledNow() + seconds;
    // Counts loads instead of comparing scenes, so that loading the same scene again ends the run
    // too.
    const int loadCount = Use<Scenes>().LoadCount();
    const Vec2 size = _driver.Size();
    // Taken once per run, so that the rounding in repeated resizes does not let the area drift.
    _area = size.x * size.y;
    if (_driver.IsPressed()) _driver.Release();
    while (Time::UnscaledNow() < end && Use<Scenes>().LoadCount() == loadCount &&
           !Application::IsQuitting()) {
        if (Chance(kResizeShare)) {
            Resize();
        } else {
            Gesture();
        }
        _driver.Wait(Chance(0.1f) ? Between(0.5f, 3) : Between(0.02f, 0.2f));
    }
    // What comes next plays at the size it was asked for.
    if (_driver.Size() != size && !Application::IsQuitting()) _driver.Resize(size);
}

void Monkey::Resize() {
    // Width over height, from a phone held upright to one held sideways; the area stays as it was.
    static constexpr std::array<float, 6> kShapes{16.f / 9, 4.f / 3, 13.f / 6, 9.f / 16, 1, 2.4f};
    const float shape = kShapes[_random() % kShapes.size()];
    // The two sides multiply to the area and divide to the shape: 1280x720 at 9/16 becomes
    // 720x1280, and at 1 becomes 960x960.
    const Vec2 to = glm::clamp(glm::round(Vec2(std::sqrt(_area * shape), std::sqrt(_area / shape))), Vec2(64),
                               Vec2(8192));
    // Sometimes while a finger is down, as when a tablet is turned during a drag.
    if (const Vec2 spot = Somewhere(); Chance(0.5f) && !IsOffLimits(spot)) _driver.Press(spot);
    _driver.Resize(to, Between(0, 0.5f));
    if (_driver.IsPressed()) _driver.Release();
}

Vec2 Monkey::Anywhere() {
    return {Between(1, Screen::Width() - 1), Between(1, Screen::Height() - 1)};
}

// The spot may lie on a button that leaves the scene, so callers check it before they press there.
Vec2 Monkey::Somewhere() {
    const std::vector<Touchable> touchables = Touchables();
    if (touchables.empty() || Chance(0.5f)) return Anywhere();
    return touchables[_random() % touchables.size()].spot;
}

void Monkey::Gesture() {
    const Vec2 start = Somewhere();
    if (IsOffLimits(start)) return;
    _driver.Press(start);
    // Cases 3 and 4 both fall to the default, which makes a short press in place twice as likely
    // as each other gesture.
    switch (_random() % 5) {
        case 0: _driver.Move(Somewhere(), Between(0.2f, 0.8f)); break;
        case 1: _driver.Move(Anywhere(), Between(0, 0.15f)); break;
        case 2: Scribble(); break;
        default: _driver.Wait(Between(0, 0.1f)); break;
    }
    _driver.Release();
}

// Expects the pointer to be down already, and leaves the release to Gesture.
void Monkey::Scribble() {
    const float reach = Screen::Height() / 5;
    _driver.Move(Somewhere(), Between(0.05f, 0.3f));
    for (unsigned strokes = _random() % 8; strokes > 0; --strokes) {
        const Vec2 to = _driver.Pointer() + Direction(Between(0, 360)) * reach;
        _driver.Move(glm::clamp(to, Vec2(0), Screen::Size()), Between(0.05f, 0.2f));
    }
}
