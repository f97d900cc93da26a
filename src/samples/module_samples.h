#pragma once

// The small samples of the language packs, of touch input and of the back key.

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "module/core/custom_ui_button.h"
#include "module/input/user_input.h"

namespace Vorla::Module::Localize {

/// Loads the pack of the device's language, then looks up the texts and pictures that are typed in.
class SampleScene : public Component {
public:
    Ref<Text> resultText;
    Ref<InputField> inputFieldForString;
    Ref<Image> resultImage;
    Ref<InputField> inputFieldForTexture;
    /// Shown once the pack has been dealt with, whether or not it loaded.
    Ref<Node> tempNextScene;

    void LoadStringFromInputField();
    void LoadTextureFromInputField();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Vorla::Module::Localize

namespace Vorla::Module::Input {

/// Two touchable shapes that turn green when pressed and blue when let go, inside a box that bounds every
/// drag.
class SampleScene : public Component {
public:
    Ref<UserInput> rectInput;
    Ref<UserInput> polygonInput;
    Ref<BoxCollider> movableInput;

    void OnPressInput(UserInput* input);
    void OnReleaseInput(UserInput* input);
    void OnDragInput(UserInput* input);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Vorla::Module::Input

namespace Vorla::Module::Core {

/// Panels that open with one button each and close with another; which close buttons answer the back key
/// is up to the scene.
class BackKeySampleScene : public Component {
public:
    std::vector<Ref<Node>> testPopups;
    std::vector<Ref<Button>> popupOpenBtns;
    std::vector<Ref<CustomUIButton>> popupCloseBtns;

    void OpenTestPopup(int idx);
    void CloseTestPopup(int idx);

protected:
    void Awake() override;
};

}  // namespace Vorla::Module::Core
