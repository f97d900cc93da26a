/*
 * Declares the openers for the ready-made dialogs and holds a set of icon sprites.
 * PopupManager::Extension makes the object at its first call and keeps it, so the icons are looked
 * up once, on construction. `track` and `canRewind` have the same names and defaults as in
 * PopupManager::CreatePopup, where kNoTrack hides no other popup.
 */
#pragma once

#include "shell/popup/kidslock.h"
#include "shell/popup/message_popups.h"
#include "shell/popup/picture_popups.h"
#include "shell/popup/review_popups.h"
#include "shell/popup/setting.h"

namespace Vorla::Module::Popup {

/// Opens the ready-made dialogs. A button's callback gets the popup and closes it if it wants to, with
/// `PopupManager::DestroyPopup`; the exit button closes it by itself.
class PopupExtension {
public:
    using String = const std::string&;

    // Three openers share the Exception popup, whose template starts with the warning triangle as
    // its picture.
    Exception* CreateInternetExceptionOrNull(String title, String button, const PopupCallback& callback,
                                             int track = kNoTrack, bool canRewind = false) const;
    Exception* CreateRPCExceptionOrNull(String title, String button, const PopupCallback& callback,
                                        int track = kNoTrack, bool canRewind = false) const;
    Exception* CreateServiceExceptionOrNull(String title, String button, const PopupCallback& callback,
                                            int track = kNoTrack, bool canRewind = false) const;
    SimpleOneButton* CreateNotificationOrNull(String title, String button, const PopupCallback& callback,
                                              int track = kNoTrack, bool canRewind = false) const;
    SimpleOneButton* CreateAppExitOrNull(String title, String button, const PopupCallback& callback,
                                         int track = kNoTrack, bool canRewind = false) const;
    // The Home template turns rich text on for its title, so tags in that text are read as markup.
    Home* CreateHomeOrNull(String title, String subTitle, String button, const PopupCallback& callback,
                           int track = kNoTrack, bool canRewind = false) const;
    /// `subTitle` is rich text (engine/text/markup.h).
    PrivacyPolicy* CreatePrivacyPolicyOrNull(String title, String subTitle, String button,
                                             const PopupCallback& callback, int track = kNoTrack,
                                             bool canRewind = false) const;
    Advertisement* CreateAdvertisementOrNull(const Sprite& picture, String title, String button,
                                             const PopupCallback& callback, int track = kNoTrack,
                                             bool canRewind = false) const;
    // No title here: the Affiliate template adds just a picture and a confirm button to the common
    // panel, while Advertisement's adds a title too.
    Affiliate* CreateAffiliateOrNull(const Sprite& picture, String button, const PopupCallback& callback,
                                     int track = kNoTrack, bool canRewind = false) const;
    // ReviewStar counts from the left and from 0, so a press on the third star is reported as 2.
    ReviewStar* CreateReviewStarOrNull(String title, Callback<int> starCallback, int track = kNoTrack,
                                       bool canRewind = false) const;
    // ReviewInput stores the typed text in `inputedText` before its callback runs, and its button
    // stays off while the field is blank.
    ReviewInput* CreateReviewInputOrNull(String title, String button, String placeholder,
                                         const PopupCallback& callback, int track = kNoTrack,
                                         bool canRewind = false) const;
    // The colours come in the order in which the Kidslock template adds its circles.
    Kidslock* CreateKidslockOrNull(String question, String yellow, String green, String blue,
                                   PopupCallback successCallback, int track = kNoTrack,
                                   bool canRewind = false) const;
    // Texts and callbacks follow the order of Setting's buttons: like is button 2, privacy 3 and
    // consent 4.
    Setting* CreateSettingOrNull(String like, String privacy, String gdprSetting,
                                 const PopupCallback& likeCallback, const PopupCallback& privacyCallback,
                                 const PopupCallback& gdprSettingCallback, int track = kNoTrack,
                                 bool canRewind = false) const;

private:
    // Static, so the field initialisers below can call it while the object is still being built.
    static Sprite Icon(String name) { return Sprite::Find("PopupResources/Icon/" + name); }

    Sprite _warningTriangleSpr = Icon("warning_triangle");
    Sprite _warningCircleSpr = Icon("warning_circle");
    Sprite _starEmptySpr = Icon("star_empty");
    Sprite _starColorSpr = Icon("star_color");
    Sprite _kidslockCircleBlueSpr = Icon("kidslock_circle_blue");
    Sprite _kidslockCircleGreenSpr = Icon("kidslock_circle_green");
    Sprite _kidslockCircleYellowSpr = Icon("kidslock_circle_yellow");
    Sprite _wifiSpr = Icon("wifi");
    Sprite _settingLikeSpr = Icon("setting_like");
    Sprite _settingPrivacySpr = Icon("setting_privacy");
    Sprite _quitTumoSpr = Icon("quit_tumo");
};

}  // namespace Vorla::Module::Popup
