/*
 * Asks for consent while the next scene already loads in the background. The popup counts the
 * ticked boxes and frees its button at two; pressing it calls back into the scene, which records
 * the consent and lets the loaded scene take over.
 */
#include "shell/scenes/privacy_policy_scene.h"

#include "engine/storage/preferences.h"
#include "shell/scenes/shortcuts.h"

namespace Vorla::Module::CommonScene {

void PrivacyPolicyPopup::Open(std::string serviceUrl, std::string privacyUrl, Action onConfirm) {
    // The addresses and the callback are stored before the node is activated, so they are in place
    // when its components start.
    _serviceUrl = std::move(serviceUrl);
    _privacyUrl = std::move(privacyUrl);
    _onConfirm = std::move(onConfirm);
    GetNode()->SetActive(true);
}

void PrivacyPolicyPopup::OpenURL(const std::string& url) {
    Platform()->OpenWebView(url);
}

// Unseen until its texts have their size.
Routine PrivacyPolicyPopup::CAppear() {
    canvasGroup->alpha = 0;
    co_await EndOfFrame();
    canvasGroup->alpha = 1;

    // The count starts at 0, so both boxes must be unticked when these listeners are added.
    service->onValueChanged.Add(Bind(&PrivacyPolicyPopup::OnValueChangeToggle));
    policy->onValueChanged.Add(Bind(&PrivacyPolicyPopup::OnValueChangeToggle));
    serviceRead->onClick.Add(Bind([this] { OpenURL(_serviceUrl); }));
    policyRead->onClick.Add(Bind([this] { OpenURL(_privacyUrl); }));
    btnOk->onClick.Add(Bind(&PrivacyPolicyPopup::OnButtonOk));
    EnableOk(false);
}

void PrivacyPolicyPopup::Update() {
    if (!isUpdateRefresh) return;
    // Both forms take the width of the longer text. With texts of 500 and 600 at x 30 they become
    // 600 + 30 + 94 = 724 wide, and the background 724 + 94 = 818. A result of 660 or less leaves
    // the forms as they are.
    const float width =
        std::max(serviceText->Width(), privacyText->Width()) + serviceText->anchoredPosition.x + TEXT_PADDING;
    if (width > FORM_WIDTH_MIN) serviceForm->sizeDelta.x = privacyForm->sizeDelta.x = width;
    bg->sizeDelta.x = serviceForm->Width() + 2 * FORM_PADDING;
}

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
    _toggleOnCount += isOn ? 1 : -1;
    EnableOk(_toggleOnCount == 2);
}

void PrivacyPolicyPopup::OnButtonOk() {
    // Disabled first, and the callback is taken out before it runs, so that one consent is
    // reported once.
    EnableOk(false);
    std::exchange(_onConfirm, {})();
}

void PrivacyPolicyPopup::EnableOk(bool enable) {
    btnOk->interactable = enable;
    okText->color = enable ? activeTextColor : inactiveTextColor;
}

void PrivacyPolicyScene::Start() {
    popup->Open(Config().service_url, Config().privacy_url, Bind(&PrivacyPolicyScene::OnButtonConfirm));
    _asyncOperation = Use<Scenes>().Load(nextScene);
    // Holds the finished load back; otherwise the next scene would appear without consent.
    _asyncOperation->allowActivation = false;
}

void PrivacyPolicyScene::OnButtonConfirm() {
    if (!_asyncOperation) return;
    Use<Preferences>().SetInt(Id, 1);
    std::exchange(_asyncOperation, nullptr)->allowActivation = true;
}

}  // namespace Vorla::Module::CommonScene
