#pragma once

#include "module/core/custom_ui_button.h"
#include "shell/popup/define.h"

namespace Vorla::Module::Popup {

using Core::CustomUIButton;

class PopupBase;
using PopupCallback = Callback<PopupBase*>;

/// Base of every dialog. Any content may be given to any dialog: one that has no place for it only warns.
class PopupBase : public Component {
public:
    int trackNumber = kNoTrack;
    /// Whether it comes back when a later popup of its track closes.
    bool canRewind = false;
    /// What was typed, for the send button's listeners.
    std::string inputedText;
    /// Whether the exit button closes the popup by itself.
    bool isAutoDestroy = true;
    Ref<CustomUIButton> exitButton;
    /// Raised by `DestroyPopup` for the popup that it closes, but not for those of its track that go with it.
    Event<> onDestroyed;

    /// Fits the panel round its content.
    virtual void ResetPadding() {}

    virtual void SetTitleText(const std::string& contents);
    virtual void SetSubTitleText(const std::string& contents);
    virtual void SetSprite(const Sprite& sprite);
    virtual void AddListenerButton1(const PopupCallback& callback);
    virtual void AddListenerButton2(const PopupCallback& callback);
    virtual void AddListenerButton3(const PopupCallback& callback);
    virtual void AddListenerButton4(const PopupCallback& callback);
    virtual void SetButton1Text(const std::string& contents);
    virtual void SetButton2Text(const std::string& contents);
    virtual void SetButton3Text(const std::string& contents);
    virtual void SetButton4Text(const std::string& contents);
    virtual void SetExitButton(const PopupCallback& callback);

    void SetActiveExitButton(bool active) { exitButton->GetNode()->SetActive(active); }
    /// The button can be neither seen nor touched, but still answers the back key.
    void HideExitButton();

    /// What can be read on it now, in tree order.
    std::vector<std::string> VisibleTexts() const;

protected:
    void Awake() override;
    void Start() override;

    bool isUpdateRefresh = true;

private:
    void WarnUnsupported(std::string_view what) const;
};

}  // namespace Vorla::Module::Popup
