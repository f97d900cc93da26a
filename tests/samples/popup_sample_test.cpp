/*
 * Opens the popup sample's dialogs by their test buttons and compares the dialog on top, its texts
 * and the log with tables of expected values. One group opens every plain type, another the
 * presets with their own buttons, and the rest follow the lock, a chain of dialogs and a toast.
 * The dialogs of a case are closed before the next one begins, because the test buttons hide while
 * one is open. Expected log lines are compared as text, so their spelling has to be that of the
 * sample.
 */
#include "engine/ui/text.h"
#include "sample_test.h"
#include "shell/popup/toast.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

using PopupSampleTest = SampleSceneTest;

TEST_F(PopupSampleTest, OpensEveryTypeAndLogsItsCreationItsExitAndItsClosing) {
    Open("SamplePopup");
    // The place in the table is the number of the button, Type0 to Type8, so the order must not
    // change. The second text is the name that begins the log lines.
    const std::pair<const char*, const char*> types[] = {{"SimpleOneButton", "OnClickSimpleOneButton"},
                                                         {"Exception", "OnClickException"},
                                                         {"Advertisement", "OnClickAdvertisement"},
                                                         {"ReviewStar", "OnClickReviewStar"},
                                                         {"ReviewInput", "OnClickReviewInput"},
                                                         {"Kidslock", "OnClickKidslock"},
                                                         {"Setting", "OnClickSetting"},
                                                         {"Home", "OnClickHome"},
                                                         {"Image4Button", "OnClickImage4Button"}};
    for (int i = 0; i < std::ssize(types); ++i) {
        const auto& [type, handler] = types[i];
        SCOPED_TRACE(type);
        Tap("Type" + std::to_string(i));
        EXPECT_EQ(DialogType(), type);
        EXPECT_FALSE(Spot("Toast")) << "the test buttons hide while a dialog is open";
        // This dialog has picture buttons beside its exit, so one is pressed first to see that it
        // logs without closing the dialog.
        if (std::string(type) == "Image4Button") Tap("gift");
        Tap("Exit");
        const std::string name = handler;
        Lines expected{name + " onCreateed", "Click exit button", name + " onDestroyed"};
        // Goes in after the creation line, which makes four lines: created, picture button, exit,
        // destroyed.
        if (std::string(type) == "Image4Button")
            expected.insert(expected.begin() + 1, "Clicked image button 2");
        EXPECT_THAT(TakeLog(), LogsInOrder(expected));
        EXPECT_EQ(DialogType(), "");
        EXPECT_TRUE(Spot("Toast"));
    }

    reports.Clear();
    // The button after the nine types closes a dialog. With none open it must give a warning and
    // nothing worse.
    Tap("Type9");
    EXPECT_THAT(reports.Logged("warning"), Contains("삭제할 팝업이 없습니다.")) << "closing with none open";
}

TEST_F(PopupSampleTest, EachPresetShowsItsTextsAndLogsItsButton) {
    Open("SamplePopup");
    // The title may be part of any text in the dialog, not just its heading.
    struct Case {
        int preset;
        const char* type;
        const char* title;
        const char* button;
        Lines logged;
    };
    // Presets 6 and 7 are left out: 6 needs typed text and follows below, 7 is the lock and has a
    // test of its own.
    const Case cases[] = {
        {0, "Exception", "인터넷 연결 실패", "Quit", {"clicked button"}},
        {1, "Exception", "RPC Error", "Quit", {"clicked button"}},
        {2, "Exception", "서비스 에러", "Quit", {"clicked button"}},
        {3, "SimpleOneButton", "첫번째", "Confirm", {"clicked button"}},
        {4, "Advertisement", "팝업에 노출될 텍스트 내용", "Confirm", {"clicked button"}},
        {5, "ReviewStar", "리뷰 남겨 주실꺼죠?", "Star4", {"start : 4"}},
        {8, "Setting", "좋아요", "Privacy", {"clicked button3"}},
        {9, "SimpleOneButton", "앱 나갈꺼야?1", "Quit", {"clicked button"}},
        {10, "Home", "(게임이 새로 시작돼요!)", "Confirm", {"clicked button"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        Tap("Preset" + std::to_string(test.preset));
        EXPECT_EQ(DialogType(), test.type);
        // Ends the test here if no dialog is up, as the next line reads through the pointer.
        ASSERT_TRUE(TopDialog());
        EXPECT_THAT(TopDialog()->texts, Contains(HasSubstr(test.title)));
        Tap(test.button);
        EXPECT_THAT(TakeLog(), LogsInOrder(test.logged));
        // Some buttons close their dialog and others leave it open, so the exit is tapped only if
        // one is left.
        if (TopDialog()) Tap("Exit");
        EXPECT_EQ(DialogType(), "");
    }

    Tap("Preset6");
    Tap("Remark");
    // The typed text has to come back in the log line that follows the button's.
    Type("so good");
    Tap("Confirm");
    EXPECT_THAT(TakeLog(), LogsInOrder(Lines{"clicked button", "send message : so good"}));
}

TEST_F(PopupSampleTest, TheKidslockLogsItsSuccessAndItsClosing) {
    Open("SamplePopup");
    Tap("Preset7");
    ASSERT_TRUE(TopDialog());
    // The question names the colours in an order of its own.
    const std::string question = TopDialog()->texts.front();
    // Pairs the place of each colour word in the question with its circle. Sorting compares the
    // places first: green at 0, blue at 10 and yellow at 20 would be tapped as Green, Blue,
    // Yellow.
    std::vector<std::pair<std::size_t, std::string>> order;
    for (const auto& [word, circle] : {std::pair{"노랑", "Yellow"}, {"초록", "Green"}, {"파랑", "Blue"}}) {
        ASSERT_NE(question.find(word), std::string::npos) << question;
        order.emplace_back(question.find(word), circle);
    }
    std::ranges::sort(order);
    for (const auto& [at, circle] : order) Tap(circle);
    // The success is logged before the closing, and the last correct circle closes the dialog
    // without an exit.
    EXPECT_THAT(TakeLog(), LogsInOrder(Lines{"success", "destroy"}));
    EXPECT_EQ(DialogType(), "");
}

TEST_F(PopupSampleTest, TheTrackRewindsToTheSettingDialog) {
    Open("SamplePopup");
    // Starts a chain in which an answer opens the next dialog: setting, stars, written remark,
    // then a closing message.
    Tap("Track0");
    Tap("Like");
    EXPECT_EQ(DialogType(), "ReviewStar");
    Tap("Star5");
    EXPECT_EQ(DialogType(), "ReviewInput");
    Tap("Remark");
    Type("hi");
    Tap("Confirm");
    // Closes the message at the end of the chain, and the setting dialog must be what appears
    // again.
    Tap("Exit");
    EXPECT_EQ(DialogType(), "Setting") << "the star dialog went with the one over it";
    EXPECT_THAT(TakeLog(), LogsInOrder(Lines{"clicked 좋아요 button", "start : 5", "clicked button",
                                             "send message : hi", "OnClickSimpleOneButton onDestroyed"}));

    // The other way out of the setting dialog is a single step, and closing it must lead back to
    // the same place. The log is compared from here on, the first chain's lines having been taken
    // above.
    Tap("Privacy");
    EXPECT_EQ(DialogType(), "SimpleOneButton");
    Tap("Exit");
    EXPECT_EQ(DialogType(), "Setting");
    EXPECT_THAT(TakeLog(), LogsInOrder(Lines{"clicked 개인정보 button", "OnClickSimpleOneButton onCreateed",
                                             "OnClickSimpleOneButton onDestroyed"}));
}

TEST_F(PopupSampleTest, AToastShowsOneOfItsMessagesAndGoes) {
    Open("SamplePopup");
    Tap("Toast");
    const auto* toast = FindFirst<Vorla::Module::Popup::Toast>();
    ASSERT_TRUE(toast);
    // The sample picks one of three messages, so any of them is right.
    EXPECT_THAT(toast->GetNode()->GetInChildren<Text>()->GetText(),
                testing::AnyOf("Nubari에 오신 걸 진심으로 정말로 환영합니다아~~", "리뷰 감사합니다.",
                               "Nubari와 함께 라면~"));
    driver->Wait(3);
    // Searches again instead of using the earlier pointer, which must not be followed once the
    // toast is gone.
    EXPECT_FALSE(FindFirst<Vorla::Module::Popup::Toast>());
}

}  // namespace
