/*
 * Guides the child to a button and switches it from waiting to lit. ArmButton opens it for a press
 * and returns the guide; LightButton closes it and shows the lit picture.
 */
#include "framework/gestures/push_button.h"

#include "engine/render/sprite_renderer.h"
#include "framework/toolbox/curves.h"
#include "framework/toolbox/moves.h"
#include "framework/toolbox/touch_guides.h"

using namespace TendraCommon;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkSeconds = 0.4f;

}  // namespace

Sequence PushButton::OffButtonSequence(const std::string& soundId, float delay, int loop) const {
    // The two blinks last 0.4 s each, and the first begins together with the swell.
    return NewGuide(offButton, soundId, delay, loop)
        .Insert(0, Pulse(offButton->GetNode(), kPulseScale))
        .Insert(0, Tweens::Fade(offButton, kBlinkAlpha, kBlinkSeconds).SetEase(Curves::Arch()).SetLoops(2));
}

Sequence PushButton::ArmButton() {
    SetUserTouch(onButton->GetNode(), true);
    return OffButtonSequence(kGuideSound, 0, 1);
}

void PushButton::LightButton() const {
    SetUserTouch(onButton->GetNode(), false);
    onButton->SetEnabled(true);
}
