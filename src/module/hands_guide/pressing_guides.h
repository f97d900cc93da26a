#pragma once

#include <array>

#include "module/hands_guide/hands_guide.h"

namespace Vorla::Module::HandsGuide::Scripts {

/// The hand presses and holds while three rings spread. Only enabling and disabling start and stop it.
class HandsGuideHold : public HandsGuide {
public:
    float pointSpriteChangeInterval = 0.1f;
    float afterDelay = 0.3f;
    /// The time in which hand and rings fade away.
    float fadeInDuration = 0.3f;
    std::array<Ref<SpriteRenderer>, 3> pointEffectSRrs;

protected:
    void Start() override { HideEffects(); }
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;

private:
    void Appear();
    void Press();
    void HideEffects();
};

/// The hand taps, with a ring under its finger.
class HandsGuideTouch : public HandsGuide {
public:
    void StartHandGuide() override;
    void StopHandGuide() override;

    float afterDelay = 0.3f;
    float spriteChangeDelay = 0.3f;
    /// The time in which hand and ring fade away.
    float fadeInDuration = 0.3f;
    Ref<SpriteRenderer> pointEffectSRr;

protected:
    void StartTween() override;
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;

private:
    Sequence AppendTap(Sequence sequence, bool withSound);
};

}  // namespace Vorla::Module::HandsGuide::Scripts
