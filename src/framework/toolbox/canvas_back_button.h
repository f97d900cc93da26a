#pragma once

#include <string>

#include "framework/toolbox/ui_setter.h"

namespace Vorla::Module::Core {
class CustomUIButton;
}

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

/// A round button with that sign, in a corner of `canvas`, that leaves for `scene` once.
Vorla::Module::Core::CustomUIButton* AddSceneButton(Node* canvas, const std::string& sign, Vec2 corner,
                                                    std::string scene, ScreenData::ScreenEffectType effect);
