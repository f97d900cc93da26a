/*
 * Leads the player from a choice of stars to the store or to a written review.
 * PromptForReviewIfDue opens the star popup on certain runs, and other code can open it directly
 * through ShowReviewStarPopup. Many stars lead to the store link; few lead to a form whose text
 * goes to the service, and a toast tells the outcome. The preferences remember whether a review
 * was sent, when, and how many runs have been counted.
 */
#include "shell/scenes/review_prompt.h"

#include <limits>

#include "shell/scenes/shortcuts.h"
#include "shell/server/stored_time.h"

namespace Vorla::Module::CommonScene {
namespace {

constexpr char REVIEW_SENT_KEY[] = "review_sent";
constexpr char REVIEW_TIME_KEY[] = "review_time";
constexpr char kReviewCountKey[] = "review_count";
constexpr std::int64_t REVIEW_INTERVAL_SEC = 3600;
constexpr int kRunsBetweenPrompts = 3;
constexpr int kLastPromptedRun = 15;
constexpr int kMostStarsForForm = 3;

// Owns the prompt's callbacks, because the service may answer after the title has gone.
struct ReviewState : Service {
    bool isChecked = false;
};

std::int64_t GetPassedTimeSecFromLastSend() {
    // Without an earlier review this gives the whole time since 1970, so the first one never has
    // to wait.
    return Time::UnixSeconds() - StoredTime(REVIEW_TIME_KEY).value_or(0);
}

void ShowToast(const std::string& key) {
    Popup::Toast* toast = Popup::PopupManager::Instance()->CreateToast();
    toast->Build();
    toast->Show(Localized(key));
}

void SendReview(int stars, const std::string& text, const Action& onSend) {
    Client()->ReviewRequest(stars, text,
                            Use<ReviewState>().Bind([onSend](const Server::ReviewResponse* answer) {
                                if (answer) Log::Info(answer->success + " " + answer->data);
                                // The answer may be null, which counts as a failure. The time is
                                // stored only on acceptance, so after an error the player can try
                                // again without waiting an hour.
                                if (answer && answer->Accepted()) {
                                    ShowToast("thank_review");
                                    Use<Preferences>().SetInt(REVIEW_SENT_KEY, 1);
                                    StoreTime(REVIEW_TIME_KEY, Time::UnixSeconds());
                                } else {
                                    ShowToast("review_error");
                                }
                                onSend();
                            }));
}

void ShowReviewForm(int stars, const Action& onSend) {
    const auto send = Use<ReviewState>().Bind([stars, onSend](Popup::PopupBase* form) {
        // An empty text is not sent; the form just closes, and onSend is not called.
        if (!form->inputedText.empty()) SendReview(stars, form->inputedText, onSend);
        CloseDialog();
    });
    Dialogs()->CreateReviewInputOrNull(Localized("get_view"), Localized("send"), Localized("write"), send,
                                       kReviewTrack, false);
}

void OnStarsChosen(int stars, const Action& onSend) {
    // Four or five stars go to the store, one to three to the form.
    if (stars > kMostStarsForForm) {
        // Going to the store counts as a review, as nothing here learns whether one was written.
        // The mark stops the automatic prompt, but not the star popup opened directly.
        Use<Preferences>().SetInt(REVIEW_SENT_KEY, 1);
        Native::NativeManager::OpenURL(Config().init.store_link);
        if (Config().init.store_link.empty()) ShowToast("thank_review");
        CloseDialog();
    } else if (GetPassedTimeSecFromLastSend() >= REVIEW_INTERVAL_SEC) {
        ShowReviewForm(stars, onSend);
    } else {
        ShowToast("review_interval");
        CloseDialog();
    }
}

}  // namespace

void ShowReviewStarPopup(Action onSend) {
    const auto onStar =
        Use<ReviewState>().Bind([onSend](int selectIdx) { OnStarsChosen(selectIdx + 1, onSend); });
    Dialogs()->CreateReviewStarOrNull(Localized("app_score"), onStar, kReviewTrack, false);
}

void PromptForReviewIfDue() {
    Preferences& preferences = Use<Preferences>();
    if (preferences.GetInt(REVIEW_SENT_KEY) == 1 || Client()->isUseLocalData) return;
    // The title can open several times in a run; only the first pass counts the run and may
    // prompt.
    if (std::exchange(Use<ReviewState>().isChecked, true)) return;

    const int count = preferences.GetInt(kReviewCountKey, 1);
    // Counting starts at 1, so the prompt comes on runs 3, 6, 9, 12 and 15 and then no more.
    if (count <= kLastPromptedRun && count % kRunsBetweenPrompts == 0) ShowReviewStarPopup();
    // Stops at the largest int, since adding one more would overflow.
    if (count < std::numeric_limits<int>::max()) preferences.SetInt(kReviewCountKey, count + 1);
}

}  // namespace Vorla::Module::CommonScene
