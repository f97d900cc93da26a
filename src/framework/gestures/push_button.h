#pragma once

#include <string>

#include "engine/prelude.h"

namespace Engine {
class SpriteRenderer;
}

/// Second base of a step in which the child switches a machine on with one press of its button.
/// The step's `StartSequence` repeats `OffButtonSequence`, and `GuideOnce(ArmButton())` offers the button.
class PushButton {
public:
    /// The button's guide: it swells and blinks twice.
    Sequence OffButtonSequence(const std::string& soundId, float delay, int loop) const;

    Ref<SpriteRenderer> offButton;
    /// Its node takes the press; the picture shows while the machine runs.
    Ref<SpriteRenderer> onButton;

protected:
    ~PushButton() = default;

    /// The button takes a press. Returns its guide to show once now.
    [[nodiscard]] Sequence ArmButton();
    /// It has been pressed: it lights up and takes no more.
    void LightButton() const;
};
