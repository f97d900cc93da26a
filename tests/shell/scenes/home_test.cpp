/*
 * Plays the title scene against a loopback service and checks what a child or parent would meet
 * there: greeting, popup chain, side ads, settings and reviews. A test first sets the service's
 * answers, then starts a run, whose prepare callback sets preferences or the clock before the
 * first frame, and then taps by node name. Results are read from the top dialog, the server's
 * requests, the reports and the opened addresses. Requests pile up over the runs of one test,
 * while the opened addresses start afresh with each run.
 */
#include "engine/ui/text.h"
#include "framework/data/tendra_game_data.h"
#include "module/sound/sound_manager.h"
#include "shell/popup/toast.h"
#include "shell_test.h"

using namespace WebService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class HomeTest : public ShellTest {
protected:
    // The base constructor has already set the service's address, so the server's own address can
    // be used here. Both links are needed by the tests that leave for the store or the privacy
    // page; a test that answers init again replaces them.
    HomeTest() {
        server.Answer("/picture", Picture(400, 300));
        AnswerInit(
            R"({"privacy_url": "https://a.test/privacy", "init": {"store_link": "https://store.test/tendra"}})");
    }

    // Each @ becomes the picture's address.
    void AnswerWithPictures(std::string data) {
        // Each search starts again from the front, which ends only because the picture's address
        // holds no @ itself. The quotes are added here, so the JSON in a test writes a bare @ as
        // its value.
        for (std::size_t at = 0; (at = data.find('@')) != std::string::npos;) {
            data.replace(at, 1, '"' + server.Url("/picture") + '"');
        }
        AnswerInit(data);
    }

    // One value for each request in order of arrival, over all runs of the test so far.
    std::vector<std::string> Sent(const char* path, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& request : server.Requests(path)) values.push_back(request.fields.at(field));
        return values;
    }

    // Needs the title with no dialog over it. A failed Tap returns only from itself, so the later
    // taps still run and may add failures of their own.
    void ChooseStars(int stars) {
        Tap("Settings");
        Tap("Like");
        Tap(fmt::format("Star{}", stars));
    }

    // Two stars stay below the four that lead to the store, so the remark can be written. The text
    // is left unsent, which lets a caller hold the service or choose how to press Confirm.
    void WriteReview(const std::string& text) {
        ChooseStars(2);
        Tap("Remark");
        driver->Type(text);
        Settle();
    }

    // Gives an empty text when no toast is up, so a matcher reports a mismatch instead of the test
    // following a null pointer.
    static std::string Toast() {
        const auto* toast = FindFirst<Vorla::Module::Popup::Toast>();
        return toast ? toast->GetNode()->GetInChildren<Text>()->GetText() : "";
    }
};

TEST_F(HomeTest, GreetsTheChildAndNoMashingKeepsThemFromPlaying) {
    Set("service_url", "");
    // The value starts at 1, so the 0 expected below proves that the start-up put it back.
    StartUp([] { TendraGameData::Instance()->SetTutorial("LobbyFirstSound", 1); });
    EXPECT_EQ(TendraGameData::Instance()->GetTutorial("LobbyFirstSound"), 0);
    EXPECT_THAT(reports.Values("sound", "key"), ElementsAre("bgm_home", "narr_title"));
    EXPECT_THAT(Touchables(), SizeIs(3));

    driver->Monkey(40);
    driver->Play();
    EXPECT_EQ(Scene(), kAfterTitle);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(reports.Values("sound", "key").back(), "play_button");
    // The list must match exactly, so the mashing may not have logged a second start.
    EXPECT_THAT(reports.Values("analytics", "name"), ElementsAre("game_entry_home_start"));
}

TEST_F(HomeTest, TheGreetingEndsWithTheTitle) {
    StartUp();
    // The pointer is taken on the title and used again after the scene has changed, so the sound
    // extension has to outlive the title.
    const auto* sounds = Vorla::Module::Sound::SoundManager::Instance()->Extension();
    EXPECT_TRUE(sounds->IsPlaying("narr_title"));
    driver->Play();
    EXPECT_FALSE(sounds->IsPlaying("narr_title"));
}

TEST_F(HomeTest, WithoutAnInitAnswerItAsksAgainForTheSideAdsAndShowsNoPopup) {
    AnswerWithPictures(R"({"apps": [{"package_name": "a", "img_url": @}],
        "init": {"use_mores": {"home_apps": 1}, "notice_info": {"tbl_key": "1", "text": "Hello"}}})");
    // Skipping the splash means that no init answer is there when the title opens, so the single
    // request counted below is the title's own. The notice and a review count of 3 would each
    // bring a popup in a normal start.
    Launch(kHomeScene, [] { Use<Preferences>().SetInt("review_count", 3); });
    Settle();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Spot("App1"));
    EXPECT_THAT(server.Requests(kInit), SizeIs(1));
}

TEST_F(HomeTest, TheChainShowsEachPopupInTurnAndOnlyOnce) {
    // The first app carries the game's own package name and must be passed over, so Toys is the
    // one advertised. The second event has no picture and must still be shown.
    AnswerWithPictures(R"({
        "popup": [{"package_name": "com.vorla.tendra"}, {"package_name": "toy.app", "img_text": "Toys", "img_url": @}],
        "init": {"use_popup": 1, "reset_popup": 5,
                 "notice_info": {"tbl_key": "1", "text": "<link=\"x\">News</link>", "interval": 60000},
                 "event_info": [
                     {"tbl_key": "a", "event_name": "fair", "btn_text": "Visit", "event_link": "https://fair.test/",
                      "img_url": @, "interval": 60000},
                     {"tbl_key": "b", "event_name": "sale", "btn_text": "Look", "interval": 60000}]}})");
    StartUp([] { Use<Preferences>().SetInt("review_count", 3); });
    EXPECT_FALSE(Spot("Exit"));
    EXPECT_EQ(Shown(), "SimpleOneButton | <link=\"x\">News</link> | OK");
    Tap("Confirm");
    EXPECT_EQ(Shown(), "Affiliate | Visit");
    Tap("Confirm");
    EXPECT_EQ(Shown(), "Affiliate | Look");
    // The back key closes the event without following it, which is why the events logged below
    // hold two shows but one click.
    Back();
    EXPECT_THAT(Shown(), StartsWith("Advertisement | Toys"));
    Tap("Confirm");
    EXPECT_THAT(Shown(), StartsWith("ReviewStar"));
    Tap("Exit");
    EXPECT_TRUE(Spot("Settings"));

    EXPECT_THAT(opened, ElementsAre("https://fair.test/"));
    EXPECT_THAT(Sent(kEvent, "type"), testing::UnorderedElementsAre("show", "click", "show"));
    EXPECT_THAT(Sent(kShow, "popup_package"), ElementsAre("", "toy.app"));
    EXPECT_THAT(Sent(kClick, "click_package"), ElementsAre("toy.app"));
    EXPECT_THAT(reports.Values("analytics", "name"), ElementsAre("game_entry_popup_store"));

    // Nothing is due now: the intervals of 60000 ms have not passed, campaign 5 has had its turn,
    // and the review count has gone from 3 to 4, which is no multiple of three.
    StartUp();
    EXPECT_EQ(Shown(), "");

    // The notice and the events come back after their intervals.
    const std::int64_t later = Time::UnixMillis() + 120000;
    // Two minutes on, both intervals are over, but the campaign is still number 5. So "sale" is
    // shown a second time while toy.app stays at one.
    StartUp([later] { Time::SetWallClock([later] { return later; }); });
    EXPECT_THAT(Shown(), HasSubstr("News"));
    driver->Play();
    EXPECT_THAT(Sent(kEvent, "event_name"), Contains("sale").Times(2));
    EXPECT_THAT(Sent(kShow, "popup_package"), Contains("toy.app").Times(1));
}

TEST_F(HomeTest, TheMakersAppsTakeTurnsFromCampaignToCampaign) {
    // Campaign, fix_date and expected title. By view_order the turns go one, two, pictureless:
    // campaign 3 falls on the app without a picture and shows nothing, and campaign 4 wraps round
    // to "one". A changed fix_date brings a popup within the same campaign, again "one" and not
    // "two".
    const std::tuple<int, int, const char*> campaigns[] = {
        {1, 0, "one"}, {2, 0, "two"}, {3, 0, ""}, {4, 0, "one"}, {4, 9, "one"}};
    for (const auto& [campaign, rotation, title] : campaigns) {
        // The app listed first has the highest view_order, so a choice by position in the list
        // would fail at once. Doubled braces are fmt's way to write one.
        AnswerWithPictures(fmt::format(R"({{"init": {{"use_popup": 1, "reset_popup": {}}}, "popup": [
            {{"view_order": 3, "package_name": "pictureless", "fix_date": {}}},
            {{"view_order": 1, "package_name": "a", "img_text": "one", "img_url": @}},
            {{"view_order": 2, "package_name": "b", "img_text": "two", "img_url": @}}]}})",
                                       campaign, rotation));
        // Five starts carry the review count past 3, where the prompt would join the chain; a
        // review marked as sent keeps it away.
        StartUp([] { Use<Preferences>().SetInt("review_sent", 1); });
        EXPECT_EQ(TopDialog() ? TopDialog()->texts.at(0) : "", title) << campaign;
        if (TopDialog()) Tap("Exit");
        EXPECT_TRUE(Spot("Settings"));
    }
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("game_entry_popup_close").Times(4));
}

TEST_F(HomeTest, APictureThatComesAfterPlayWasPressedOpensNothing) {
    for (const char* data :
         {R"({"init": {"event_info": [{"tbl_key": "a", "img_url": @}]}})",
          R"({"init": {"use_popup": 1}, "popup": [{"package_name": "a", "img_url": @}]})"}) {
        AnswerWithPictures(data);
        server.Hold("/picture");
        // The first round's requests are still counted in the second, so the wait below compares
        // with the number before this run.
        const std::size_t asked = server.Requests("/picture").size();
        // StartUp would not return here, since it settles only when no request is in flight and
        // the picture is being held.
        Launch(kSplashScene);
        RunUntil([&] { return server.Requests("/picture").size() > asked; });
        EXPECT_FALSE(Spot("Settings"));
        driver->Play();
        server.Release("/picture");
        Settle();
        EXPECT_EQ(Scene(), kAfterTitle);
        EXPECT_EQ(Shown(), "");
    }
    EXPECT_THAT(server.Requests(kEvent), IsEmpty());
}

TEST_F(HomeTest, TheReviewPromptComesOnEveryThirdOfTheFirstFifteenRuns) {
    // 2 is no third run, 15 is the last that asks, and 18 is a multiple of three beyond the limit.
    for (const int run : {2, 15, 18}) {
        StartUp([run] { Use<Preferences>().SetInt("review_count", run); });
        EXPECT_EQ(TopDialog().has_value(), run == 15);
        // Coming back to the title within one run must not count as another run.
        Use<Scenes>().Load(kHomeScene);
        Settle();
        EXPECT_EQ(Use<Preferences>().GetInt("review_count"), run + 1);
    }
}

TEST_F(HomeTest, WithoutAddressesTheSettingsStillAnswer) {
    Set("service_url", "");
    StartUp();
    ChooseStars(5);
    EXPECT_THAT(reports.Logged("info"), testing::Contains("show toast"));
    Tap("Privacy");
    EXPECT_THAT(Shown(), HasSubstr("collects nothing about your child"));
    Back();
    EXPECT_THAT(Shown(), StartsWith("Setting"));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(HomeTest, ManyStarsLeadToTheStoreAndBackToTheSettings) {
    StartUp();
    ChooseStars(4);
    EXPECT_EQ(Shown(), "Setting | Rate Tendra | Privacy Policy");
    Tap("Privacy");
    EXPECT_THAT(opened, ElementsAre("https://store.test/tendra", "https://a.test/privacy"));

    // The count alone would bring the prompt; the earlier visit to the store has to prevent it.
    StartUp([] { Use<Preferences>().SetInt("review_count", 3); });
    EXPECT_EQ(Shown(), "");
}

TEST_F(HomeTest, AWrittenReviewCountsOnlyWhenTheServiceAcceptsIt) {
    StartUp();
    // The body rejects the review both times, so a status of 200 alone must not count as success.
    for (const int status : {200, 500}) {
        server.Answer(kReview, R"({"success": "false", "data": "no"})", status);
        WriteReview("hm");
        Tap("Confirm");
        EXPECT_THAT(Toast(), HasSubstr("could not be sent"));
        EXPECT_FALSE(Use<Preferences>().HasKey("review_sent") || Use<Preferences>().HasKey("review_time"));
        // Gives the toast time to go, so that the next round cannot read this one's text.
        driver->Wait(3);
    }
    reports.Clear();

    server.Answer(kReview, Accepted(R"("thanks")"));
    // Text outside ASCII shows that the form's encoding brings every byte back unchanged.
    WriteReview("아기가 좋아해요");
    Tap("Confirm");
    EXPECT_EQ(Sent(kReview, "text").back(), "아기가 좋아해요");
    EXPECT_EQ(Sent(kReview, "rate_count").back(), "2");
    EXPECT_THAT(Toast(), HasSubstr("Thank you"));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Use<Preferences>().GetInt("review_sent"), 1);

    driver->Wait(3);
    // Three stars would lead to the remark again, but so soon after a review only a toast may
    // answer.
    ChooseStars(3);
    EXPECT_THAT(Toast(), HasSubstr("just sent"));
}

TEST_F(HomeTest, AReviewAnsweredAfterTheTitleHasGoneIsStillRemembered) {
    server.Answer(kReview, Accepted(R"("thanks")"));
    server.Hold(kReview);
    StartUp();
    WriteReview("hm");
    // The fixture's own Tap would settle afterwards, and that cannot end while the answer is held.
    driver->Tap(Spot("Confirm").value());
    driver->Play();
    server.Release(kReview);
    Settle();
    EXPECT_EQ(Use<Preferences>().GetInt("review_sent"), 1);
}

}  // namespace
