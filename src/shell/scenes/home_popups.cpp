/*
 * Runs a chain of steps: InitNotice, InitAffiliate, InitFrontAd, InitReviewInduce. A step with
 * something due opens a popup, and the end of that popup starts the next step; a step with nothing
 * due goes straight on. Stamps and times kept in the preferences decide what is due. Pictures are
 * downloaded first, so the callbacks that receive them check _isMovingToNextScene before they open
 * anything.
 */
#include "shell/scenes/home_popups.h"

#include "module/native/firebase_manager.h"
#include "shell/scenes/review_prompt.h"
#include "shell/scenes/shortcuts.h"
#include "shell/server/stored_time.h"

namespace Vorla::Module::CommonScene {
namespace {

using Server::AffiliateEvent;

constexpr char NOTICE_TIME_KEY[] = "notice_time";
constexpr char AFFILIATE_RESET_TIME_KEY[] = "affilate_reset_time_key_";
constexpr char AFFILIATE_LAST_SHOW_TIME[] = "affilate_last_show_time_";
constexpr char POPUP_RESET_TIME_KEY[] = "popup_reset_time_info";
constexpr char POPUP_APPEAR_KEY[] = "popup_appear_key";
constexpr char VORLA_POPUP_SHOW_IDX_KEY[] = "popup_prev_idx";

// The service starts a campaign by changing its stamp.
bool IsNewStamp(const std::string& key, std::int64_t stamp) {
    // The stamps are compared as text. A key that was never stored or has been deleted reads as
    // -1, so any other stamp counts as new.
    return Use<Preferences>().GetString(key, "-1") != std::to_string(stamp);
}

std::int64_t GetPassedTimeSecFromShowNotice() {
    // Without a stored time the result is the whole time since 1970, which exceeds any ordinary
    // interval, so the first notice is due at once.
    return Time::UnixMillis() - StoredTime(NOTICE_TIME_KEY).value_or(0);  // In milliseconds.
}

bool IsShowNoticePopup() {
    const Server::NoticeInfo& notice = Config().init.notice_info;
    return !notice.tbl_key.empty() && GetPassedTimeSecFromShowNotice() > notice.interval;
}

std::vector<AffiliateEvent> GetShowAffiliateList() {
    const std::int64_t now = Time::UnixMillis();
    std::vector<AffiliateEvent> due;
    for (const AffiliateEvent& event : Config().init.event_info) {
        const std::string stampKey = AFFILIATE_RESET_TIME_KEY + event.tbl_key;
        const std::string shownKey = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
        // A new stamp makes the event due whatever its interval, and drops the time of the earlier
        // showing. With a known stamp the interval decides: shown at 1000, with an interval of
        // 3000, the event is due at 4001 but not yet at 4000.
        if (IsNewStamp(stampKey, event.fix_date)) {
            Use<Preferences>().DeleteKey(shownKey);
            StoreTime(stampKey, event.fix_date);
            due.push_back(event);
        } else if (now - StoredTime(shownKey).value_or(now) > event.interval) {
            due.push_back(event);
        }
    }
    return due;
}

std::vector<Server::Popup> GetValidVorlaAppPopupList() {
    std::vector<Server::Popup> valid = Config().popup;
    // Entries without a package name have no store page to open, and an entry with this app's own
    // package would advertise the app to itself.
    std::erase_if(valid, [](const Server::Popup& entry) {
        return entry.package_name.empty() || entry.package_name == Server::ServerManager::PackageName();
    });
    return valid;
}

void CheckPopUpResetTime() {
    const std::vector<Server::Popup> valid = GetValidVorlaAppPopupList();
    // The stamp of the first valid entry stands for the whole list. When it changes, the popup may
    // appear again and the turns start from the first app.
    if (valid.empty() || !IsNewStamp(POPUP_RESET_TIME_KEY, valid.front().fix_date)) return;
    Use<Preferences>().DeleteKey(POPUP_APPEAR_KEY);
    Use<Preferences>().DeleteKey(VORLA_POPUP_SHOW_IDX_KEY);
    StoreTime(POPUP_RESET_TIME_KEY, valid.front().fix_date);
}

bool UseVorlaAppPopup() {
    return Config().init.use_popup == 1;
}

bool IsTimeToShowVorlaApp() {
    return IsNewStamp(POPUP_APPEAR_KEY, Config().init.reset_popup);
}

// The apps take turns.
std::optional<Server::Popup> GetProperPopupInfo(std::vector<Server::Popup> list) {
    if (list.empty()) return std::nullopt;
    // The stored index counts places in this sorted order. A stable sort keeps entries of equal
    // view_order as the service sent them, so the turns do not jump about.
    std::ranges::stable_sort(list, {}, &Server::Popup::view_order);
    int index = Use<Preferences>().GetInt(VORLA_POPUP_SHOW_IDX_KEY);
    // With three apps the calls give 0, 1 and 2; the index stored next is 3, which is out of range
    // and becomes 0 again. This also covers a list that has grown shorter.
    if (index < 0 || index >= std::ssize(list)) index = 0;
    Use<Preferences>().SetInt(VORLA_POPUP_SHOW_IDX_KEY, index + 1);
    return list[index];
}

}  // namespace

void HomePopups::InitNotice() {
    // The block goes up only if the chain is going to run, as the steps after this one are what
    // take it down.
    hiddenBlock->SetActive(Client()->initResponse.has_value());
    if (!Client()->initResponse) return;
    if (!IsShowNoticePopup()) return InitAffiliate();

    // The interval counts from the opening of the notice, not from its confirmation.
    StoreTime(NOTICE_TIME_KEY, Time::UnixMillis());
    const auto goOn = Bind([this] {
        CloseDialog();
        InitAffiliate();
    });
    Dialogs()
        ->CreateNotificationOrNull(Config().init.notice_info.text, Localized("confirm"), goOn)
        ->SetActiveExitButton(false);
}

void HomePopups::InitAffiliate() {
    StartRoutine(CShowAffiliatePopup(GetShowAffiliateList()));
}

// The list is taken by value, so that it lives in the routine's own frame. A reference to the
// caller's temporary would dangle after the first co_await.
Routine HomePopups::CShowAffiliatePopup(std::vector<AffiliateEvent> events) {
    for (const AffiliateEvent& event : events) {
        // Each event has its own signal, raised when its popup is destroyed, so the popups never
        // overlap. If the scene is being left, no popup opens and the routine waits here without
        // going further.
        Signal closed;
        Client()->DownloadSprite(event.img_url, Bind([this, event, closed](const Sprite& picture) {
                                     ShowAffiliatePopup(event, picture, closed);
                                 }));
        StoreTime(AFFILIATE_LAST_SHOW_TIME + event.tbl_key, Time::UnixMillis());
        co_await closed;
    }
    InitFrontAd();
}

void HomePopups::ShowAffiliatePopup(const AffiliateEvent& event, const Sprite& picture,
                                    const Action& onClosed) {
    if (_isMovingToNextScene) return;
    Client()->LogEventRequest(event.event_name, "show");
    const auto follow = Bind([event] {
        Native::NativeManager::OpenURL(event.event_link);
        CloseDialog();
        Client()->LogEventRequest(event.event_name, "click");
    });
    // Hooked to the dialog's destruction rather than its button, so the routine goes on however
    // the popup was closed.
    Dialogs()->CreateAffiliateOrNull(picture, event.btn_text, follow)->onDestroyed.Add(onClosed);
}

void HomePopups::InitFrontAd() {
    // This must come before the test below, because it may delete the very key that
    // IsTimeToShowVorlaApp reads.
    CheckPopUpResetTime();
    if (UseVorlaAppPopup() && IsTimeToShowVorlaApp()) {
        if (const auto entry = GetProperPopupInfo(GetValidVorlaAppPopupList()))
            return ShowVorlaAppPopup(*entry);
    }
    InitReviewInduce();
}

void HomePopups::ShowVorlaAppPopup(const Server::Popup& entry) {
    Log::Info("{0} >> PopUp PackageName : {1} , Img URL : {2} , PopupTitle : {3}", GetNode()->Name(),
              entry.package_name, entry.img_url, entry.img_text);
    Client()->DownloadSprite(
        entry.img_url, Bind([this, entry](const Sprite& picture) { OnVorlaAppPicture(entry, picture); }));
    Log::Info(">>>> Show PopUp ResetTime : {}", Config().init.reset_popup);
    StoreTime(POPUP_APPEAR_KEY, Config().init.reset_popup);
}

void HomePopups::OnVorlaAppPicture(const Server::Popup& entry, const Sprite& picture) {
    if (_isMovingToNextScene) return;
    // Without a picture there is no popup whose closing could continue the chain, so it continues
    // from here.
    if (!picture) return InitReviewInduce();

    Client()->LogShowRequest(0, 0, 0, 1, entry.package_name);
    const auto goToStore = Bind([packageName = entry.package_name] {
        Platform()->ShowAppPage(packageName);
        CloseDialog();
        FirebaseManager::Instance()->GameEntry("popup_store");
        Client()->LogClickRequest(0, 0, 0, 1, packageName);
    });
    Popup::PopupBase* popup =
        Dialogs()->CreateAdvertisementOrNull(picture, entry.img_text, Localized("goto_store"), goToStore);
    popup->onDestroyed.Add(Bind(&HomePopups::InitReviewInduce));
    popup->SetExitButton([] { FirebaseManager::Instance()->GameEntry("popup_close"); });
}

void HomePopups::InitReviewInduce() {
    // The block comes down even when the scene is being left; only the prompt is held back.
    hiddenBlock->SetActive(false);
    if (!_isMovingToNextScene) PromptForReviewIfDue();
}

}  // namespace Vorla::Module::CommonScene
