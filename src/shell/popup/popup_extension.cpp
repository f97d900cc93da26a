/*
 * Turns a request for a dialog into a popup of the right type, filled with its texts, sprites and
 * listeners. The Create methods open it through PopupManager, by way of the helpers here or of one
 * another, and hand it back so that the caller can add more, such as a listener to onDestroyed.
 * The track and the rewind flag are passed on unchanged.
 */
#include "shell/popup/popup_extension.h"

#include "shell/popup/popup_manager.h"

namespace Vorla::Module::Popup {
namespace {

using String = PopupExtension::String;

/// The types are all real ones, so there always is a popup.
template <class T>
T* Open(EType type, int track, bool canRewind) {
    // The cast is not checked: `T` has to be the class that the manager builds for `type`, or the
    // pointer is used as something it is not.
    return static_cast<T*>(PopupManager::Instance()->CreatePopup(type, {}, track, canRewind));
}

// For dialogs whose main action is button 1. The label is set right after creation, so that it is
// there when PanelPopup::Start measures the texts.
template <class T>
T* OpenWithButton(EType type, String button, const PopupCallback& callback, int track, bool canRewind) {
    T* popup = Open<T>(type, track, canRewind);
    popup->SetButton1Text(button);
    popup->AddListenerButton1(callback);
    return popup;
}

/// The name tells whoever drives the game from outside to keep off the button.
void NameButtonQuit(OneButtonPopup* popup) {
    // Changes the node's name, not the label, which comes from SetButton1Text.
    popup->confirmButton->GetNode()->SetName("Quit");
}

// Shared by the error dialogs, which differ in their icon alone.
Exception* OpenError(const Sprite& icon, String title, String button, const PopupCallback& callback,
                     int track, bool canRewind) {
    auto* popup = OpenWithButton<Exception>(EType::Exception, button, callback, track, canRewind);
    popup->SetSprite(icon);
    popup->SetTitleText(title);
    NameButtonQuit(popup);
    return popup;
}

}  // namespace

Exception* PopupExtension::CreateInternetExceptionOrNull(String title, String button,
                                                         const PopupCallback& callback, int track,
                                                         bool canRewind) const {
    return OpenError(_wifiSpr, title, button, callback, track, canRewind);
}

Exception* PopupExtension::CreateRPCExceptionOrNull(String title, String button,
                                                    const PopupCallback& callback, int track,
                                                    bool canRewind) const {
    return OpenError(_warningCircleSpr, title, button, callback, track, canRewind);
}

// The same dialog as for an RPC error, icon included, so a change to that one shows here too.
Exception* PopupExtension::CreateServiceExceptionOrNull(String title, String button,
                                                        const PopupCallback& callback, int track,
                                                        bool canRewind) const {
    return CreateRPCExceptionOrNull(title, button, callback, track, canRewind);
}

// CreateAppExitOrNull builds on this, so anything added here also appears in the question whether
// to quit.
SimpleOneButton* PopupExtension::CreateNotificationOrNull(String title, String button,
                                                          const PopupCallback& callback, int track,
                                                          bool canRewind) const {
    auto* popup = OpenWithButton<SimpleOneButton>(EType::SimpleOneButton, button, callback, track, canRewind);
    popup->SetTitleText(title);
    return popup;
}

SimpleOneButton* PopupExtension::CreateAppExitOrNull(String title, String button,
                                                     const PopupCallback& callback, int track,
                                                     bool canRewind) const {
    SimpleOneButton* popup = CreateNotificationOrNull(title, button, callback, track, canRewind);
    // The one difference from a plain notification.
    NameButtonQuit(popup);
    return popup;
}

Home* PopupExtension::CreateHomeOrNull(String title, String subTitle, String button,
                                       const PopupCallback& callback, int track, bool canRewind) const {
    // Home is an Exception by class and takes its icon the same way, but its button is not renamed
    // here.
    auto* popup = OpenWithButton<Home>(EType::Home, button, callback, track, canRewind);
    popup->SetSprite(_quitTumoSpr);
    popup->SetTitleText(title);
    popup->SetSubTitleText(subTitle);
    return popup;
}

PrivacyPolicy* PopupExtension::CreatePrivacyPolicyOrNull(String title, String subTitle, String button,
                                                         const PopupCallback& callback, int track,
                                                         bool canRewind) const {
    auto* popup = OpenWithButton<PrivacyPolicy>(EType::PrivacyPolicy, button, callback, track, canRewind);
    popup->SetTitleText(title);
    // PrivacyPolicy has no ResetPadding of its own, so a longer text does not stretch its panel as
    // it would in Home.
    popup->SetSubTitleText(subTitle);
    return popup;
}

Advertisement* PopupExtension::CreateAdvertisementOrNull(const Sprite& picture, String title, String button,
                                                         const PopupCallback& callback, int track,
                                                         bool canRewind) const {
    auto* popup = OpenWithButton<Advertisement>(EType::Advertisement, button, callback, track, canRewind);
    // Advertisement does not override SetTitleText, which would only log a warning and lose the
    // name.
    popup->SetPopUpTitle(title);
    popup->SetSprite(picture);
    return popup;
}

Affiliate* PopupExtension::CreateAffiliateOrNull(const Sprite& picture, String button,
                                                 const PopupCallback& callback, int track,
                                                 bool canRewind) const {
    auto* popup = OpenWithButton<Affiliate>(EType::Affiliate, button, callback, track, canRewind);
    // There is no heading to set: Affiliate keeps PicturePopup's ResetPadding, which leaves no
    // room for one.
    popup->SetSprite(picture);
    return popup;
}

ReviewStar* PopupExtension::CreateReviewStarOrNull(String title, Callback<int> starCallback, int track,
                                                   bool canRewind) const {
    // Opened without button 1, because the answer comes as a number through starCallback.
    auto* popup = Open<ReviewStar>(EType::ReviewStar, track, canRewind);
    popup->SetTitleText(title);
    popup->SetColorStarSprite(_starColorSpr);
    popup->SetEmptyStarSpirte(_starEmptySpr);
    popup->AddListenerStar(std::move(starCallback));
    return popup;
}

ReviewInput* PopupExtension::CreateReviewInputOrNull(String title, String button, String placeholder,
                                                     const PopupCallback& callback, int track,
                                                     bool canRewind) const {
    // The callback is handed the popup and can read what was typed from its inputedText.
    auto* popup = OpenWithButton<ReviewInput>(EType::ReviewInput, button, callback, track, canRewind);
    popup->SetTitleText(title);
    popup->SetPlaceholderText(placeholder);
    return popup;
}

Kidslock* PopupExtension::CreateKidslockOrNull(String question, String yellow, String green, String blue,
                                               PopupCallback successCallback, int track,
                                               bool canRewind) const {
    auto* popup = Open<Kidslock>(EType::Kidslock, track, canRewind);
    popup->SetQuestion(question, yellow, green, blue);
    // Circle 1 has index 0, and so on, in the order of the colour names given to SetQuestion. If
    // two sprites were swapped, the answer that the sentence asks for would count as wrong.
    popup->SetCircle1Sprite(_kidslockCircleYellowSpr);
    popup->SetCircle2Sprite(_kidslockCircleGreenSpr);
    popup->SetCircle3Sprite(_kidslockCircleBlueSpr);
    // Kidslock does not close itself on a right answer. The callback has to, as the one from
    // Parentgate::Open does.
    popup->AddListenerSuccess(std::move(successCallback));
    return popup;
}

Setting* PopupExtension::CreateSettingOrNull(String like, String privacy, String gdprSetting,
                                             const PopupCallback& likeCallback,
                                             const PopupCallback& privacyCallback,
                                             const PopupCallback& gdprSettingCallback, int track,
                                             bool canRewind) const {
    auto* popup = Open<Setting>(EType::Setting, track, canRewind);
    // The numbering starts at 2, and button 1 is left alone. Each label has to keep the same
    // number as its listener below: 2 for like, 3 for privacy, 4 for the GDPR setting.
    popup->SetButton2Text(like);
    popup->SetButton3Text(privacy);
    popup->SetButton4Text(gdprSetting);
    popup->AddListenerButton2(likeCallback);
    popup->AddListenerButton3(privacyCallback);
    popup->AddListenerButton4(gdprSettingCallback);
    // Only the first two entries are given a sprite here; the GDPR one gets just its text and
    // listener.
    popup->SetLikeSprite(_settingLikeSpr);
    popup->SetPriavcySprite(_settingPrivacySpr);
    return popup;
}

}  // namespace Vorla::Module::Popup
