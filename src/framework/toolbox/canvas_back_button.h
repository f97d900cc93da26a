#pragma once

#include <string>

#include "framework/toolbox/ui_setter.h"

/// Makes its node's `CustomUIButton` leave for another scene. On the way to the play room it reports the play
/// time and shows an interstitial, if one is due.
class CanvasBackButton : public Component {
public:
    void BackButton() const;

    std::string sceneName;
    ScreenData::ScreenEffectType effectType = ScreenData::ScreenEffectType::Fade;

protected:
    void Start() override;
};
