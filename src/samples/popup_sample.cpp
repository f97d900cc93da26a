/*
 * Drives the dialog system from a board of test buttons and logs what comes back. On waking, the
 * component builds three lists of handlers and binds them to the buttons by position. A press then
 * either opens a dialog by its type through Open, asks the popup manager's extension for a
 * ready-made one, or starts a chain in which a button of one dialog opens the next. Callbacks that
 * need the component are made with Bind, and those that need nothing capture nothing. The
 * component keeps no pointer to an open dialog, so the manager is asked afresh each time.
 */
#include "samples/popup_sample.h"

#include <array>

#include "shell/popup/popup_manager.h"

namespace Vorla::Module::Popup {
namespace {

// Being a free function, this can be called from lambdas that capture nothing, as the success
// callback of the Kidslock dialog does.
PopupManager* Popups() {
    return PopupManager::Instance();
}

// The sample's own texts, as its developers wrote them.
constexpr const char* kConfirm = "확인";
constexpr const char* kLike = "좋아요";
constexpr const char* kPrivacy = "개인정보";
constexpr const char* kConsent = "동의취소";
constexpr const char* kStarTitle = "리뷰 남겨 주실꺼죠?";
constexpr const char* kInputTitle = "리뷰 남겨 써주실꺼죠?";
constexpr const char* kSend = "보내기";
constexpr const char* kPlaceholder = "내용입력";
// OnClickToast shows one of these, picked at random on each press.
constexpr std::array<const char*, 3> kToasts{"Nubari에 오신 걸 진심으로 정말로 환영합니다아~~",
                                             "리뷰 감사합니다.", "Nubari와 함께 라면~"};

// Lambdas, since a callback without an owner is made from one that captures nothing.
constexpr auto LogClicked = [] { Log::Info("clicked button"); };
// Stars are counted from 0 by the dialog and from 1 in the log, so a star of 4 is logged as 5.
constexpr auto LogStar = [](int star) { Log::Info("start : {}", star + 1); };

}  // namespace

// The lists of buttons must be filled before this runs, since the binding is done once here and a
// button added later gets no handler.
void SampleScene::Awake() {
    EndrollDefaultFuntionEvents();
    EndrollExtensionFunctionEvents();
    EndrollTrackFunctioEvents();
}

// Polls the number of open dialogs instead of listening to each one. With two open, closing one
// leaves a count of 1 and the buttons stay hidden; they return only at 0. The checks of ActiveSelf
// limit SetActive to the frames in which the state has to change.
void SampleScene::Update() {
    if (!isAutoHideTestButton || !testUICanvas) return;
    const int open = Popups()->ActiveCount();
    if (open == 0 && !testUICanvas->ActiveSelf()) testUICanvas->SetActive(true);
    if (open > 0 && testUICanvas->ActiveSelf()) testUICanvas->SetActive(false);
}

// The order is the contract with the scene: handler i belongs to button i, so a new entry must go
// to the same place here and in the list of labels. The last one opens nothing but closes a
// dialog.
void SampleScene::EndrollDefaultFuntionEvents() {
    simpleTestCallbackList = {&SampleScene::OnClickSimpleOneButton, &SampleScene::OnClickException,
                              &SampleScene::OnClickAdvertisement,   &SampleScene::OnClickReviewStar,
                              &SampleScene::OnClickReviewInput,     &SampleScene::OnClickKidslock,
                              &SampleScene::OnClickSetting,         &SampleScene::OnClickHome,
                              &SampleScene::OnClickImage4Button,    &SampleScene::OnDestroyPopup};
    Wire(simpleTestButtons, simpleTestCallbackList);
}

// As with the simple list, the order must follow that of the buttons and their labels.
void SampleScene::EndrollExtensionFunctionEvents() {
    extensionTestCallbackList = {&SampleScene::OnClickExtensionInternetException,
                                 &SampleScene::OnClickExtensionRPCException,
                                 &SampleScene::OnClickExtensionServiceException,
                                 &SampleScene::OnClickExtensionNotification,
                                 &SampleScene::OnClickExtensionAdvertisement,
                                 &SampleScene::OnClickExtensionReviewStar,
                                 &SampleScene::OnClickExtensionReviewInput,
                                 &SampleScene::OnClickExtensionKidslock,
                                 &SampleScene::OnClickExtensionSetting,
                                 &SampleScene::OnClickExtensionAppExit,
                                 &SampleScene::OnClickExtensionHome};
    Wire(extensionTestButtons, extensionTestCallbackList);
}

// With a single handler, only the first button of this list is ever bound.
void SampleScene::EndrollTrackFunctioEvents() {
    trackTestCallbackList = {&SampleScene::OnClickSettingTrack0};
    Wire(trackTestButtons, trackTestCallbackList);
}

// Pairs buttons and handlers by index and stops at the end of the shorter list.
void SampleScene::Wire(const std::vector<Ref<Button>>& buttons, const std::vector<Handler>& handlers) {
    for (std::size_t i = 0; i < buttons.size() && i < handlers.size(); ++i) {
        // An empty slot is skipped without moving the rest up: if button 2 is missing, button 3
        // still runs handler 3.
        if (!buttons[i]) continue;
        // The member pointer is copied into the lambda, so the binding does not depend on the list
        // staying as it is.
        buttons[i]->onClick.Add(Bind([this, handler = handlers[i]] { (this->*handler)(); }));
    }
}

// The shared path of the handlers that open a dialog by its type. It returns null when no dialog
// was made, so a caller that adds callbacks of its own has to check first.
PopupBase* SampleScene::Open(int type, const std::string& name) {
    // The name is captured by value because the callback may outlive the caller's string, and a
    // lambda that captures needs SelfContained when it has no owner.
    PopupBase* popup = Popups()->CreatePopup(
        static_cast<EType>(type),
        PopupCallback::SelfContained([name](PopupBase* /*created*/) { Log::Info("{} onCreateed", name); }));
    if (!popup) return nullptr;
    popup->SetExitButton([](PopupBase* /*dialog*/) { Log::Info("Click exit button"); });
    // Can be added only now that the dialog exists, unlike the creation callback, which has to be
    // passed in.
    popup->onDestroyed.Add(Callback<>::SelfContained([name] { Log::Info("{} onDestroyed", name); }));
    return popup;
}

// The text is only the prefix of the log lines, so this dialog's closing reads
// "OnClickSimpleOneButton onDestroyed". The handlers below differ in type and prefix alone.
void SampleScene::OnClickSimpleOneButton() {
    Open(static_cast<int>(EType::SimpleOneButton), "OnClickSimpleOneButton");
}
void SampleScene::OnClickException() {
    Open(static_cast<int>(EType::Exception), "OnClickException");
}
void SampleScene::OnClickAdvertisement() {
    Open(static_cast<int>(EType::Advertisement), "OnClickAdvertisement");
}
void SampleScene::OnClickReviewStar() {
    Open(static_cast<int>(EType::ReviewStar), "OnClickReviewStar");
}
void SampleScene::OnClickReviewInput() {
    Open(static_cast<int>(EType::ReviewInput), "OnClickReviewInput");
}
void SampleScene::OnClickKidslock() {
    Open(static_cast<int>(EType::Kidslock), "OnClickKidslock");
}
void SampleScene::OnClickSetting() {
    Open(static_cast<int>(EType::Setting), "OnClickSetting");
}
void SampleScene::OnClickHome() {
    Open(static_cast<int>(EType::Home), "OnClickHome");
}

void SampleScene::OnClickImage4Button() {
    // The cast gives null both when no dialog was opened and when it is of another class, so one
    // check covers both cases.
    auto* popup =
        dynamic_cast<Image4Button*>(Open(static_cast<int>(EType::Image4Button), "OnClickImage4Button"));
    if (popup) popup->onClickButton.Add([](int index) { Log::Info("Clicked image button {}", index); });
}

void SampleScene::OnDestroyPopup() {
    Popups()->DestroyPopup();
}

void SampleScene::OnClickToast() {
    // A new toast is built first and then shown with its text. This handler is in none of the
    // three lists; the scene binds it to its button directly.
    Toast* toast = Popups()->CreateToast();
    toast->Build();
    toast->Show(Random::Pick(kToasts));
}

void SampleScene::OnClickExtensionInternetException() {
    // The ready-made dialogs take their texts and callbacks in the call that creates them, so
    // there is nothing to add to the result and it is dropped.
    Popups()->Extension()->CreateInternetExceptionOrNull("인터넷 연결 실패", kConfirm, LogClicked);
}
void SampleScene::OnClickExtensionRPCException() {
    Popups()->Extension()->CreateRPCExceptionOrNull("RPC Error", kConfirm, LogClicked);
}
void SampleScene::OnClickExtensionServiceException() {
    Popups()->Extension()->CreateServiceExceptionOrNull("서비스 에러", kConfirm, LogClicked);
}
void SampleScene::OnClickExtensionNotification() {
    Popups()->Extension()->CreateNotificationOrNull("공지입니다 \n첫번째 ---- \n두번째 ----", kConfirm,
                                                    LogClicked);
}
void SampleScene::OnClickExtensionAdvertisement() {
    // The picture is the component's public sprite, which the scene has to set beforehand.
    Popups()->Extension()->CreateAdvertisementOrNull(adsTestSpr, "팝업에 노출될 텍스트 내용", "앱 이동",
                                                     LogClicked);
}
void SampleScene::OnClickExtensionReviewStar() {
    Popups()->Extension()->CreateReviewStarOrNull(kStarTitle, LogStar);
}

void SampleScene::OnClickExtensionReviewInput() {
    // The typed text is read from the dialog handed to the callback, as no pointer to it exists
    // yet when the lambda is written.
    Popups()->Extension()->CreateReviewInputOrNull(kInputTitle, kSend, kPlaceholder, [](PopupBase* dialog) {
        LogClicked();
        Log::Info("send message : {}", dialog->inputedText);
    });
}

void SampleScene::OnClickExtensionKidslock() {
    // The three colour words follow the order of the places {0}, {1} and {2} in the text.
    Kidslock* popup = Popups()->Extension()->CreateKidslockOrNull(
        "부모님 확인 받으세요\n[{0} → {1} → {2}]", "노랑", "초록", "파랑", [](PopupBase* /*dialog*/) {
            Log::Info("success");
            // The success callback closes the dialog itself.
            Popups()->DestroyPopup();
        });
    if (popup) popup->onDestroyed.Add([] { Log::Info("destroy"); });
}

void SampleScene::OnClickExtensionSetting() {
    // Without a track the three buttons only log, and no further dialog follows.
    OpenSetting(kNoTrack, false);
}

void SampleScene::OnClickExtensionAppExit() {
    Popups()->Extension()->CreateAppExitOrNull("앱 나갈꺼야?1", "네", LogClicked);
}

void SampleScene::OnClickExtensionHome() {
    Popups()->Extension()->CreateHomeOrNull(
        "앱 나갈꺼야? 정말 나갈건가요?\n<size=20>(게임이 새로 시작돼요!)</size>", "", "응", LogClicked);
}

// Opens the same dialog in two ways. Without a track its buttons only log; on a track each one
// leads on: the first to the star rating and then the review text, the other two to a plain
// dialog.
void SampleScene::OpenSetting(int track, bool canRewind) {
    if (track == kNoTrack) {
        Popups()->Extension()->CreateSettingOrNull(
            kLike, kPrivacy, kConsent, [](PopupBase* /*dialog*/) { Log::Info("clicked button2"); },
            [](PopupBase* /*dialog*/) { Log::Info("clicked button3"); },
            [](PopupBase* /*dialog*/) { Log::Info("clicked button4"); }, track, canRewind);
        return;
    }
    // These callbacks open further dialogs through the component, so they capture it and are bound
    // to it as their owner.
    Popups()->Extension()->CreateSettingOrNull(kLike, kPrivacy, kConsent, Bind([this](PopupBase* /*dialog*/) {
                                                   Log::Info("clicked {} button", kLike);
                                                   // The rating goes on track 0 with rewinding off,
                                                   // unlike the dialogs that OpenTrackReviewInput and
                                                   // OpenTrackSimple put there.
                                                   Popups()->Extension()->CreateReviewStarOrNull(
                                                       kStarTitle, Bind([this](int star) {
                                                           // The star is logged first, then the review dialog
                                                           // opens from within the rating's callback.
                                                           LogStar(star);
                                                           OpenTrackReviewInput();
                                                       }),
                                                       0, false);
                                               }),
                                               Bind([this](PopupBase* /*dialog*/) {
                                                   Log::Info("clicked {} button", kPrivacy);
                                                   OpenTrackSimple();
                                               }),
                                               Bind([this](PopupBase* /*dialog*/) {
                                                   Log::Info("clicked {} button", kConsent);
                                                   OpenTrackSimple();
                                               }),
                                               track, canRewind);
}

void SampleScene::OnClickSettingTrack0() {
    // Starts the chain on track 0 with rewinding on.
    OpenSetting(0, true);
}

void SampleScene::OpenTrackReviewInput() {
    // The second step after the rating, on the same track as the dialogs before it.
    ReviewInput* popup = Popups()->Extension()->CreateReviewInputOrNull(
        kInputTitle, kSend, kPlaceholder,
        [](PopupBase* dialog) {
            LogClicked();
            Log::Info("send message : {}", dialog->inputedText);
        },
        0, true);
    if (popup) popup->onDestroyed.Add([] { Log::Info("OnClickSimpleOneButton onDestroyed"); });
}

void SampleScene::OpenTrackSimple() {
    // Calls the manager directly, because Open has no way to pass a track or the rewind flag.
    PopupBase* popup = Popups()->CreatePopup(
        EType::SimpleOneButton,
        [](PopupBase* /*created*/) { Log::Info("OnClickSimpleOneButton onCreateed"); }, 0, true);
    if (popup) popup->onDestroyed.Add([] { Log::Info("OnClickSimpleOneButton onDestroyed"); });
}

}  // namespace Vorla::Module::Popup
