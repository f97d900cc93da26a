/*
 * Turns finger movement round a hub into a wound angle between zero and a maximum, and draws that
 * angle as the hub's rotation. Turn measures from the handle to the finger, Wind from the finger's
 * last position to its present one; both take the angle from AngleRound and store it through Add.
 * TurnArrows builds the guide that shows the motion.
 */
#include "framework/gestures/crank.h"

#include "engine/render/sprite_renderer.h"
#include "framework/toolbox/curves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/touch_guides.h"

namespace {

constexpr float kArrowTurn = -720;
constexpr float kArrowSeconds = 2;
constexpr float kArrowFadeSeconds = 0.5f;

}  // namespace

std::optional<float> Crank::AngleRound(Vec2 hub, Vec2 from, Vec2 to) {
    const Vec2 a = Normalized(from - hub);
    const Vec2 b = Normalized(to - hub);
    if (a == Vec2(0) || b == Vec2(0)) return std::nullopt;
    return DeltaAngle(AngleOf(a), AngleOf(b));
}

void Crank::Add(float degrees) {
    _angleSum = std::clamp(_angleSum + degrees, 0.f, _angleMax);
}

bool Crank::Turn(Node* center, const Node* stick) {
    const auto turn =
        AngleRound(center->Position(), stick->Position(), TendraCommon::GetMouseWorldPosition());
    if (!turn) return false;
    // The angle is positive counter-clockwise, so a clockwise crank flips it: from 90 to 80
    // degrees gives -10, a lead of 10.
    const float lead = _way == Way::Clockwise ? -*turn : *turn;
    if (lead <= 0 || lead >= kCrankMaxStep) return false;
    Add(lead);
    center->SetRotation(Rotation());
    return true;
}

void Crank::Grip() {
    _finger = TendraCommon::GetMouseWorldPosition();
}

Crank::Step Crank::Wind(Node* hub) {
    const Vec2 finger = TendraCommon::GetMouseWorldPosition();
    // The new position is stored before the checks, so an ignored jump is not measured again.
    // Without an earlier Grip there is no previous point, and the step is ignored.
    const std::optional<Vec2> previous = std::exchange(_finger, finger);
    const auto turn = previous ? AngleRound(hub->Position(), *previous, finger) : std::nullopt;
    if (!turn || std::abs(*turn) >= kCrankMaxStep) return Step::Ignored;

    const float step = _way == Way::Clockwise ? -*turn : *turn;
    if (step > 0) Add(step);
    if (step < 0 && _back == Back::Unwinds) Add(step);
    hub->SetRotation(Rotation());
    return step < 0 ? Step::WrongWay : Step::Forward;
}

Sequence TurnArrows::Guide(const std::string& soundId, float delay, int loop) const {
    const Sequence guide = TendraCommon::NewGuide(this, soundId, delay, loop);
    const Tween turn = Tweens::LocalRotate(GetNode(), kArrowTurn, kArrowSeconds, Tweens::Turn::Direct);
    guide.Insert(0, turn.From(0.f).SetEase(Ease::Linear));
    for (SpriteRenderer* arrow : arrows) {
        guide.Insert(0, Tweens::Fade(arrow, 1, kArrowFadeSeconds).From(0.f));
        // Starts at 1.5 s, so the fade ends with the turn at 2 s.
        guide.Insert(kArrowSeconds - kArrowFadeSeconds, Tweens::Fade(arrow, 0, kArrowFadeSeconds));
    }
    return guide;
}

Sequence TurnArrows::CrankGuide(Node* hub, float degrees, const std::string& soundId, float delay,
                                int loop) const {
    return Guide(soundId, delay, loop)
        .Insert(0, Tweens::Rotate(hub, degrees, 1).SetRelative().SetEase(Curves::Twice()));
}
