#pragma once

#include "engine/prelude.h"
#include "engine/ui/staging.h"

namespace Vorla::Module::CommonScene {

/// A panel whose button works once both the terms and the privacy policy have been ticked.
class PrivacyPolicyPopup : public Component {
public:
    static constexpr float FORM_WIDTH_MIN = 660;
    static constexpr float FORM_PADDING = 47;
    static constexpr float TEXT_PADDING = 94;

    void Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm);
    static void OpenURL(const std::string& url);

    Ref<Toggle> service;
    Ref<Toggle> policy;
    Ref<Button> serviceRead;
    Ref<Button> policyRead;
    Ref<Button> btnOk;
    Ref<Text> okText;
    Ref<CanvasGroup> canvasGroup;
    /// Widens the panel to its texts in every frame.
    bool isUpdateRefresh = true;
    Ref<RectTransform> bg;
    Ref<RectTransform> serviceForm;
    Ref<RectTransform> serviceText;
    Ref<RectTransform> privacyForm;
    Ref<RectTransform> privacyText;
    Color activeTextColor = Color::Hex(0x492a15);
    Color inactiveTextColor = Color::Hex(0x818181);

protected:
    void Start() override { StartRoutine(CAppear()); }
    void Update() override;

private:
    Routine CAppear();
    void OnValueChangeToggle(bool isOn);
    void OnButtonOk();
    void EnableOk(bool enable);

    std::string _serviceUrl;
    std::string _privacyUrl;
    int _toggleOnCount = 0;
    Action _onConfirm;
};

/// Holds the next scene back until consent has been given.
class PrivacyPolicyScene : public Component {
public:
    /// The preference that is 1 once consent has been given, here or in the splash scene's dialog.
    static constexpr char Id[] = "privacy_policy_scene_player_prefabs_id";

    Ref<PrivacyPolicyPopup> popup;
    std::string nextScene;

protected:
    void Start() override;

private:
    void OnButtonConfirm();

    std::shared_ptr<SceneLoad> _asyncOperation;
};

}  // namespace Vorla::Module::CommonScene
