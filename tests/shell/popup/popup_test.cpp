/*
 * Opens popups through the PopupManager and its presets, works them by touch, typing and the back
 * button, and checks what is on screen and which callbacks ran. Callbacks note their names in
 * `calls`, so the tests can compare their order as well as their number. ExpectTidy() measures the
 * layout of the top popup and then destroys it, and the language test repeats that for the dialogs
 * in each language. Popups take time to open, so Settle() comes before most touches and
 * measurements.
 */
#include "module/localize/localize_resource_manager.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/widgets/developer_aids.h"
#include "support/interface_test.h"

namespace {

using namespace Vorla::Module::Popup;
using testing::ElementsAre;
using testing::IsEmpty;
using Vorla::Module::Localize::FormatText;
using Vorla::Module::Localize::LocalizeResourceManager;

class PopupTest : public InterfaceTest {
protected:
    // Runs after each test here, so an unexpected problem fails it even if its own checks passed.
    // Warnings are not among the problems: one test provokes three and still passes.
    void TearDown() override { EXPECT_THAT(reports.Problems(), IsEmpty()); }

    /// Long enough for a popup to open and for its buttons to take another press.
    void Settle() { RunFor(1.1f); }
    // The corner is clear of the popup's panel, so something is there just when the blocker behind
    // it covers the screen.
    static bool IsDimmed() { return IsOverInterface({1, 1}); }

    /// The top popup's exit and action buttons and all its texts lie on the screen, whole and apart.
    void ExpectTidy() {
        // The rectangles are taken from the screen, so the opening has to be over before they are
        // measured.
        Settle();
        const Node* popup = popups->Top()->GetNode();
        SCOPED_TRACE(popup->Name());
        const Rect screen{Vec2(0), Screen::Size()};
        const Rect panel = ScreenRect(popup->Find("panel"));
        // Starts with the exit button. Each text is compared with all the rectangles before it and
        // then added, so every pair of texts is compared once.
        std::vector<Rect> taken{ScreenRect(popups->Top()->exitButton->GetNode())};
        for (const PointerHandler* control : popup->GetAllInChildren<PointerHandler>()) {
            const Rect place = ScreenRect(control->GetNode());
            // The part inside the screen equals the whole just when nothing sticks out.
            EXPECT_EQ(place.Intersection(screen), place) << control->GetNode()->Name();
        }
        for (Text* text : popup->GetAllInChildren<Text>()) {
            if (text->GetText().empty()) continue;
            const Rect place = ScreenRect(text->GetNode());
            EXPECT_EQ(text->Layout().MissingGlyphCount(), 0) << text->GetText();
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            EXPECT_TRUE(panel.Contains(place.Center())) << text->GetText();
            for (const Rect& other : taken) EXPECT_FALSE(place.Overlaps(other)) << text->GetText();
            taken.push_back(place);
        }
        // Leaves the manager ready for the next popup. Pointers to this one or its parts must not
        // be used after the call.
        popups->DestroyPopup();
    }

    Ref<PopupManager> popups = PopupManager::Instance();
    // Has to stay below `popups`, since members are initialised in the order in which they are
    // declared.
    PopupExtension* presets = popups->Extension();
};

TEST_F(PopupTest, EveryTypeOpensAndClosesByItsExitButtonOverTheInputBlocker) {
    Vorla::Module::ScreenEffect::ScreenEffectManager::Instance()->SetTouchable(true);
    // Runs up to Length, so a type added before it is covered without a change here. The node of
    // each popup must bear the name of its class.
    for (int type = 0; type < static_cast<int>(EType::Length); ++type) {
        PopupBase* popup = popups->CreatePopup(static_cast<EType>(type));
        EXPECT_EQ(TypeNameOf(*popup), popup->GetNode()->Name());
        popup->SetExitButton(Note("exit"));
        popup->onDestroyed.Add(Note("destroyed"));
        Settle();
        Tap("Exit");
        // The exit callback runs while the popup still exists, and its destruction is reported
        // after that.
        EXPECT_THAT(TakeCalls(), ElementsAre("exit", "destroyed")) << type;
    }
    EXPECT_THAT(reports.Logged("warning"), IsEmpty());
}

TEST_F(PopupTest, WhatCannotBeDoneOnlyWarns) {
    EXPECT_EQ(popups->CreatePopup(EType::None), nullptr);
    popups->DestroyPopup();
    EXPECT_FALSE(IsDimmed());
    popups->CreatePopup(EType::Advertisement)->SetTitleText("no");
    EXPECT_THAT(reports.Logged("warning"),
                ElementsAre("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.",
                            "삭제할 팝업이 없습니다.", "Advertisement 은 TitleText를 지정할 수 없습니다."));
}

TEST_F(PopupTest, ClosingATrackRewindsToItsMarkedPopup) {
    // The last argument marks this popup as the one to return to. The next two open on the same
    // track, 0, and hide it.
    PopupBase* settings = popups->CreatePopup(EType::Setting, {}, 0, true);
    popups->CreatePopup(EType::ReviewStar, {}, 0)->onDestroyed.Add(Note("stars"));
    popups->CreatePopup(EType::ReviewInput, {}, 0)->onDestroyed.Add(Note("input"));
    // Changes the scene, which the open popups must outlive.
    Stage([] {});
    EXPECT_FALSE(settings->GetNode()->ActiveSelf());
    PressBack();
    EXPECT_EQ(popups->Top(), settings);
    // Closing the third popup leads straight to the first, past the stars. Just the popup that was
    // closed has reported its end by now.
    EXPECT_THAT(calls, ElementsAre("input"));
    Settle();
    EXPECT_THAT(TouchableNames(), ElementsAre("Exit", "Like", "Privacy", "Gdpr"));

    presets->CreateNotificationOrNull("?", "OK", {});
    Settle();
    // The notification is not on the track, so the settings stay visible beneath it, but their
    // buttons can't be touched.
    EXPECT_TRUE(settings->GetNode()->ActiveSelf());
    EXPECT_THAT(TouchableNames(), ElementsAre("Exit", "Confirm"));
    PressBack();
    EXPECT_EQ(popups->ActiveCount(), 1);
    PressBack();
    EXPECT_FALSE(IsDimmed());
}

TEST_F(PopupTest, APanelFitsItsContentAndItsButtonLeavesItOpen) {
    Exception* popup = presets->CreateInternetExceptionOrNull("No <b>net</b>, no play", "OK", Note("first"));
    popup->AddListenerButton1(Note("second"));
    // Without an exit button the back button must not close the popup either, which the count at
    // the end confirms.
    popup->SetActiveExitButton(false);
    Settle();
    // The panel grows with its title and icon. A title of 400 by 100 with an icon 80 high puts the
    // title at y = -189 and makes the panel 660 wide and 474 high.
    const Vec2 title = RectOf(popup->titleText)->Size();
    const float icon = RectOf(popup->titleImage)->Height();
    EXPECT_FLOAT_EQ(RectOf(popup->titleText)->anchoredPosition.y, -109 - icon);
    EXPECT_FLOAT_EQ(RectOf(popup->backgroundImage)->Width(), title.x + 260);
    EXPECT_FLOAT_EQ(RectOf(popup->backgroundImage)->Height(), title.y + icon + 204 + 90);
    EXPECT_THAT(popup->VisibleTexts(), ElementsAre("No <b>net</b>, no play", "OK"));
    PressBack();
    Tap("Quit");
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_EQ(popups->ActiveCount(), 1);
}

TEST_F(PopupTest, OversizedContentFromTheServiceLeavesTheButtonsInReach) {
    std::string notice;
    // Gives 1800 characters. The first 60 of them, four repeats, serve as the button's label.
    for (int i = 0; i < 120; ++i) notice += "A long notice. ";
    presets->CreateNotificationOrNull(notice, notice.substr(0, 60), {});
    ExpectTidy();
    // Too wide, too tall and very small: whatever the picture's shape, the texts and buttons must
    // stay in their places.
    for (const Vec2 size : {Vec2(2000, 300), Vec2(300, 2000), Vec2(8, 8)}) {
        presets->CreateAdvertisementOrNull(Sprite::FromTexture(Texture::Create(size.x, size.y)), "An app",
                                           "Go", {});
        ExpectTidy();
    }
}

TEST_F(PopupTest, OnlyTheLinksOfTheConsentTextOpenPages) {
    Text* terms =
        presets
            ->CreatePrivacyPolicyOrNull("Notice", "Read the <link=\"https://a.test/\">terms</link>", "OK", {})
            ->subTitleText;
    Settle();
    // The indices count the shown text, without the tags: 2 lies in "Read" and 11 in "terms", so
    // just the second click opens a page.
    for (const int index : {2, 11})
        Click(terms->GetNode()->ToWorld(terms->FromLayout(terms->Layout().CaretAt(index).Center())));
    EXPECT_EQ(std::ranges::count(reports.Values("plugin", "method"), "openWebView"), 1);
}

TEST_F(PopupTest, ThePictureChoiceMarksOnlyTheLastChosen) {
    auto* popup = static_cast<Image4Button*>(popups->CreatePopup(EType::Image4Button));
    popup->onClickButton.Add(Bind([this](int index) { calls.push_back(std::to_string(index)); }));
    Settle();
    Tap("duck");
    Tap("gift");
    EXPECT_THAT(calls, ElementsAre("0", "2"));
    // The duck has index 0 and the gift index 2, so choosing the gift must also take the mark off
    // the duck.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->imageButtons[i].check->GetNode()->ActiveSelf(), i == 2);
}

TEST_F(PopupTest, AToastFadesAndGoesEvenThroughAChangeOfScene) {
    const Ref<Toast> toast = popups->CreateToast();
    toast->Build();
    toast->Show("Thank you", Note("end"));
    EXPECT_FALSE(IsDimmed());
    // The toast has to fade and end without the tweens, which a change of scene may stop.
    Tweens::KillAll();
    Stage([] {});
    // At 2.1 s the toast is partly faded, and at 2.4 s it has gone. The Ref then tests false
    // because its object was destroyed.
    RunFor(2.1f);
    EXPECT_THAT(toast->GetNode()->GetInChildren<Text>()->color.a,
                testing::AllOf(testing::Gt(0), testing::Lt(1)));
    RunFor(0.3f);
    EXPECT_FALSE(toast);
    EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(PopupTest, StarsFillOnPressAndReportOnRelease) {
    ReviewStar* popup = presets->CreateReviewStarOrNull(
        "Stars?", Bind([this](int index) { calls.push_back(std::to_string(index)); }));
    Settle();
    Mouse(Motion::Press, CenterOf("Star3"));
    // Pressing the third star fills those with indices 0, 1 and 2. The callback waits for the
    // release and gets the index 2, not the number 3.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(popup->startButtons[i]->scaleTarget->sprite.Name().ends_with("color"), i < 3);
    EXPECT_THAT(calls, IsEmpty());
    Mouse(Motion::Release, CenterOf("Star3"));
    EXPECT_THAT(calls, ElementsAre("2"));
}

TEST_F(PopupTest, AReviewIsSentOnlyWithWordsAndHoldsFiveLines) {
    const PopupCallback send = Bind([this](PopupBase* popup) { calls.push_back(popup->inputedText); });
    ReviewInput* popup = presets->CreateReviewInputOrNull("Why?", "Send", "Write", send);
    Settle();
    EXPECT_THAT(popup->VisibleTexts(), ElementsAre("Why?", "Write", "0/200", "Send"));
    // A space and a line break are not words, so the click that follows must send nothing.
    Type(" \n");
    Click(ScreenRect(popup->confirmButton->GetNode()).Center());
    Tap("Remark");
    // The field already has one line break, and these four would make six lines. The whole input
    // is refused, and the next one is accepted.
    Type("1\n2\n3\n4\n5");
    Type("재미있어요");
    // Counts characters, not bytes: the two blanks and the five Korean syllables.
    EXPECT_EQ(popup->textLimitText->GetText(), "7/200");
    Tap("Confirm");
    EXPECT_THAT(calls, ElementsAre(" \n재미있어요"));
}

class ParentalGateTest : public PopupTest {
protected:
    ParentalGateTest() {
        Node::Create("Loader")->Add<LoadBundleEditorOnly>();
        Parentgate::Open(Note("success"), Note("close"));
        Settle();
    }

    /// The circles' names in the order in which the sentence has them.
    std::vector<std::string> Asked() const {
        const std::string question = popups->Top()->VisibleTexts().at(0);
        std::vector<std::string> circles{"Yellow", "Green", "Blue"};
        // Sorts the names by where they stand in the question. The first letter is dropped so that
        // "Blue" is found as "blue" too. For a sentence with blue, yellow and green in that order,
        // the result is Blue, Yellow, Green.
        std::ranges::sort(circles, {},
                          [&](const std::string& name) { return question.rfind(name.substr(1)); });
        return circles;
    }

    void AnswerWrongly() {
        const std::vector<std::string> asked = Asked();
        // Three taps make an answer. The first circle is tapped twice, so it is wrong whatever
        // order was asked for.
        for (const int place : {0, 0, 2}) Tap(asked[place]);
        Tap(asked[1]);  // During the shake, where it counts for nothing.
        Settle();
    }
};

TEST_F(ParentalGateTest, OpensToTheNamedOrderEvenAtTheThirdTry) {
    AnswerWrongly();
    AnswerWrongly();
    // Reads the question again, so the answer fits the one now shown.
    for (const std::string& circle : Asked()) Tap(circle);
    // A right answer closes the gate before it reports success, so both callbacks run; after three
    // wrong ones just "close" does.
    EXPECT_THAT(calls, ElementsAre("close", "success"));
}

TEST_F(ParentalGateTest, ClosesAfterThreeWrongAnswers) {
    for (int i = 0; i < 3; ++i) AnswerWrongly();
    EXPECT_THAT(calls, ElementsAre("close"));
    EXPECT_EQ(popups->ActiveCount(), 0);
}

class PopupLanguageTest : public PopupTest, public testing::WithParamInterface<const char*> {};

TEST_P(PopupLanguageTest, TheDialogsAreWholeAndReadable) {
    // The language is set before the pack is loaded, so that the texts are read for it.
    Use<Settings>().Set("language", GetParam());
    LocalizeResourceManager* localize = LocalizeResourceManager::Instance();
    localize->LoadShippedPack();
    const auto text = [localize](const char* key) { return localize->GetStringByKey(key); };
    const auto builtIn = [localize](const char* key) { return localize->GetDefaultStringByKey(key); };

    presets->CreatePrivacyPolicyOrNull(builtIn("notice"), FormatText(builtIn("terms"), {"a", "b"}),
                                       builtIn("confirm"), {});
    ExpectTidy();
    presets->CreateServiceExceptionOrNull(FormatText(text("maintenance"), {"2031", "04", "09", "17", "30"}),
                                          text("confirm"), {});
    ExpectTidy();
    // The pointer is good until ExpectTidy() destroys the popup, so the icons are compared before
    // that call.
    const Setting* setting =
        presets->CreateSettingOrNull(text("review"), text("privacypolicy"), "GDPR", {}, {}, {});
    Settle();
    for (const auto& [icon, label] : {std::pair{setting->likeImage, setting->likeText},
                                      std::pair{setting->privacyImage, setting->privacyText}}) {
        // The icon leads in reading direction: right of its label in a right-to-left text such as
        // Arabic, left of it otherwise.
        const bool onTheRight =
            ScreenRect(icon->GetNode()).Center().x > ScreenRect(label->GetNode()).Center().x;
        EXPECT_EQ(onTheRight, label->Layout().IsRightToLeft())
            << label->GetText() << ": the icon comes first";
    }
    ExpectTidy();
    presets->CreateReviewStarOrNull(text("app_score"), {});
    ExpectTidy();
    presets->CreateReviewInputOrNull(text("get_view"), text("send"), text("write"), {});
    ExpectTidy();
    Parentgate::Open({});
    ExpectTidy();
}

// The language also becomes the end of the test's name, where GoogleTest accepts just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, PopupLanguageTest,
                         testing::Values("arabic", "chinese", "english", "french", "german", "indonesian",
                                         "japanese", "korean", "portuguese", "spanish", "vietnamese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
