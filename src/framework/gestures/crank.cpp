#include "framework/gestures/crank.h"

#include "engine/render/sprite_renderer.h"
#include "framework/toolbox/curves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/touch_guides.h"

namespace {

constexpr float kMaxLead = 40;
constexpr float kArrowTurn = -720;
constexpr float kArrowSeconds = 2;
constexpr float kArrowFadeSeconds = 0.5f;

}  // namespace

bool Crank::Turn(Node* center, const Node* stick) {
    const Vec2 toHandle = Normalized(stick->Position() - center->Position());
    const Vec2 toFinger = Normalized(TendraCommon::GetMouseWorldPosition() - center->Position());
    if (toHandle == Vec2(0) || toFinger == Vec2(0)) return false;

    const float lead = DeltaAngle(AngleOf(toFinger), AngleOf(toHandle));
    if (lead <= 0 || lead >= kMaxLead) return false;
    _angleSum = std::min(_angleSum + lead, _angleMax);
    center->SetRotation(-_angleSum);
    return true;
}

Sequence TurnArrows::Guide(const std::string& soundId, float delay, int loop) const {
    const Sequence guide = TendraCommon::NewGuide(this, soundId, delay, loop);
    const Tween turn = Tweens::LocalRotate(GetNode(), kArrowTurn, kArrowSeconds, Tweens::Turn::Direct);
    guide.Insert(0, turn.From(0.f).SetEase(Ease::Linear));
    for (SpriteRenderer* arrow : arrows) {
        guide.Insert(0, Tweens::Fade(arrow, 1, kArrowFadeSeconds).From(0.f));
        guide.Insert(kArrowSeconds - kArrowFadeSeconds, Tweens::Fade(arrow, 0, kArrowFadeSeconds));
    }
    return guide;
}

Sequence TurnArrows::CrankGuide(Node* hub, float degrees, const std::string& soundId, float delay,
                                int loop) const {
    return Guide(soundId, delay, loop)
        .Insert(0, Tweens::Rotate(hub, degrees, 1).SetRelative().SetEase(Curves::Twice()));
}
