/*
 * Gives the dialogs their common start-up and the fallbacks for content that they have no place
 * for. Awake sets the fonts and Start wires the exit button, so a subclass that overrides either
 * has to call the one here.
 */
#include "shell/popup/popup_base.h"

#include "engine/ui/text.h"
#include "module/localize/localize_setup.h"
#include "shell/popup/popup_manager.h"

namespace Vorla::Module::Popup {

void PopupBase::Awake() {
    for (Text* text : GetNode()->GetAllInChildren<Text>()) Localize::LocalizeFont(text);
}

void PopupBase::Start() {
    Log::Info(GetNode()->Name());
    // The flag is read once, here; changing it after Start has no effect.
    if (isAutoDestroy) exitButton->onComplete.Add([] { PopupManager::Instance()->DestroyPopup(); });
}

void PopupBase::HideExitButton() {
    // Only the images go off. The node stays active, unlike after SetActiveExitButton(false).
    for (Image* image : exitButton->GetNode()->GetAllInChildren<Image>()) image->SetEnabled(false);
}

std::vector<std::string> PopupBase::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Text* text : GetNode()->GetAllInChildren<Text>()) {
        if (text->Enabled() && !text->GetText().empty()) texts.push_back(text->ShownText());
    }
    return texts;
}

void PopupBase::WarnUnsupported(std::string_view what) const {
    // The message is Korean for "this node cannot have that set". Callers such as SetTitleText put
    // the object particle into `what`.
    Log::Warning("{} 은 {} 지정할 수 없습니다.", GetNode()->Name(), what);
}

void PopupBase::SetTitleText(const std::string& /*contents*/) {
    WarnUnsupported("TitleText를");
}

void PopupBase::SetSubTitleText(const std::string& /*contents*/) {
    WarnUnsupported("SubTitleText를");
}

void PopupBase::SetSprite(const Sprite& /*sprite*/) {
    WarnUnsupported("Sprite를");
}

// The callback is dropped here, so a caller that waits for it gets nothing but the warning.
void PopupBase::AddListenerButton1(const PopupCallback& /*callback*/) {
    WarnUnsupported("Button1 Callback을를");
}

void PopupBase::AddListenerButton2(const PopupCallback& /*callback*/) {
    WarnUnsupported("Button2 Callback을를");
}

void PopupBase::AddListenerButton3(const PopupCallback& /*callback*/) {
    WarnUnsupported("Button3 Callback을를");
}

void PopupBase::AddListenerButton4(const PopupCallback& /*callback*/) {
    WarnUnsupported("Button4 Callback을를");
}

void PopupBase::SetButton1Text(const std::string& /*contents*/) {
    WarnUnsupported("Button1Text를");
}

void PopupBase::SetButton2Text(const std::string& /*contents*/) {
    WarnUnsupported("Button2Text를");
}

void PopupBase::SetButton3Text(const std::string& /*contents*/) {
    WarnUnsupported("Button3Text를");
}

void PopupBase::SetButton4Text(const std::string& /*contents*/) {
    WarnUnsupported("Button4Text를");
}

// PanelPopup's override adds a listener beside the one from Start, so a callback given there does
// not stop the popup from closing.
void PopupBase::SetExitButton(const PopupCallback& /*callback*/) {
    WarnUnsupported("SetExitButton");
}

}  // namespace Vorla::Module::Popup
