/*
 * Follows the game from its logo through the splash to the title, and checks each thing that can
 * stop or delay it there: no network, a failing or rejecting service, lacking packs, maintenance,
 * a forced update and consent. Most tests set the init answer, run the splash until a title or
 * dialog is at rest, and then look at the scene or the dialog. Ends that allow no way on share one
 * check, which also quits the game, so another StartUp is needed after it. The rules for
 * maintenance and versions are tested directly, without a running game.
 */
#include "engine/core/paths.h"
#include "engine/storage/file_store.h"
#include "engine/text/markup.h"
#include "module/localize/pack_delivery.h"
#include "module/native/plugin.h"
#include "shell/scenes/privacy_policy_scene.h"
#include "shell/scenes/start_up_rules.h"
#include "shell/server/server_manager.h"
#include "shell_test.h"

using namespace Vorla::Module;
using namespace WebService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class StartUpTest : public ShellTest {
protected:
    // The dialog stays through the back key and the minimum time, and its only button quits.
    void ExpectDeadEnd(const std::string& text) {
        // Neither the back key nor three seconds, longer than the splash's minimum of about two,
        // may get past the dialog.
        Back();
        driver->Wait(3);
        EXPECT_EQ(Scene(), kSplashScene);
        EXPECT_THAT(Shown(), HasSubstr(text));
        // Stops here when the number is wrong, since the next line takes the front of the list.
        ASSERT_THAT(Touchables(), SizeIs(1));
        Tap(Touchables().front().node->Name());
        EXPECT_TRUE(Application::IsQuitting());
        EXPECT_THAT(reports.Values("missing", "name"), IsEmpty());
        // Also drops the errors that led to the dialog, so a caller must check its reports before
        // this call. The opened addresses are kept and can be checked after it.
        reports.Clear();
    }
};

TEST_F(StartUpTest, OutOfTheBoxTheLogoLeadsToTheTitleWhereEscapeAsksWhetherToQuit) {
    Set("service_url", "");
    Launch("");
    driver->Play();
    const double logoTime = Time::Now();
    EXPECT_LT(logoTime, 3);
    driver->Play();
    // The service is out of play here, so what remains is the splash's own minimum time of two
    // seconds.
    EXPECT_NEAR(Time::Now() - logoTime, 2, 0.1);
    EXPECT_THAT(reports.Values("scene", "name"), ElementsAre(kLogoScene, kSplashScene, kHomeScene));

    // The first press opens the question, the second closes it, and the third opens it again so
    // that Quit can be tapped.
    Back();
    EXPECT_EQ(Shown(), "SimpleOneButton | Do you want to leave the game? | OK");
    Back();
    EXPECT_EQ(Shown(), "");
    Back();
    Tap("Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(StartUpTest, FromTheLogoOnOnlyTheFirstFingerCounts) {
    Launch("");
    driver->Step();
    // Both presses reach the same frame, so neither finger is ahead by time.
    Input::QueueFinger(0, Input::Motion::Press, {100, 100});
    Input::QueueFinger(1, Input::Motion::Press, {500, 100});
    driver->Step();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches().front().position, Input::PointerPosition());
}

TEST_F(StartUpTest, TheServiceIsAskedOnlyOnceTheProbeHasSucceeded) {
    AnswerInit("{}");
    // One address refuses the connection, the other is reached but has no answer set for its path.
    // Both count as having no internet.
    for (const std::string& url : {LoopbackServer::RefusedUrl(), server.Url("/absent")}) {
        Set("probe_url", url);
        StartUp();
        ExpectDeadEnd("There is no internet connection.");
    }
    // Checked before the good probe, because the requests of all runs are kept together.
    EXPECT_THAT(server.Requests(kInit), IsEmpty());

    server.Answer("/probe", "");
    Set("probe_url", server.Url("/probe"));
    StartUp();
    EXPECT_EQ(Scene(), kHomeScene);
    EXPECT_EQ(server.Requests("/probe").at(0).method, "HEAD");
    EXPECT_EQ(server.Requests(kInit).at(0).fields.at("code"), "1");
}

// The name both picks the kind of failure in the test and becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct Outage {
    const char* name;
    bool hasCache;
};

class OutageTest : public StartUpTest, public testing::WithParamInterface<Outage> {};

// The cached answer would lock the game if it were taken as fresh.
TEST_P(OutageTest, EndsOnTheTitleUnlessTheAppIsUnknown) {
    const std::string outage = GetParam().name;
    if (outage == "Refused") Set("service_url", LoopbackServer::RefusedUrl());
    // The server takes the request and never answers, so the game has to give up by itself.
    if (outage == "Silent") server.Hold(kInit);
    // Set for every kind, though only Broken and Unknown receive it: a refused connection goes
    // elsewhere and a silent one is held.
    server.Answer(kInit, outage == "Unknown" ? kAppNotFound : "", 500);
    StartUp([] {
        if (!GetParam().hasCache) return;
        // Written before the first frame, so the splash finds it as if an earlier run had left it.
        // Its forced code, maintenance and notification must all be ignored, while its privacy
        // address must be used.
        Use<FileStore>().Write("server_data_init.json",
                               Accepted(R"({"privacy_url": "cached", "localpush": [{"tbl_key": "1"}],
            "init": {"force_code": 999, "maintenance": 1, "maintenance_info": {"end_date": 99999999}}})"));
    });
    // An unknown app ends here with a cache too: the stored answer may not stand in for a clear
    // refusal.
    if (outage == "Unknown") return ExpectDeadEnd("Something went wrong.");

    EXPECT_EQ(Scene(), kHomeScene);
    // Reaching the title does not show which answer was used; this address does.
    EXPECT_EQ(Server::ServerManager::Instance()->Config().privacy_url, GetParam().hasCache ? "cached" : "");
    EXPECT_THAT(reports.Values("plugin", "method"), Not(Contains("setLocalPush")));
    EXPECT_THAT(reports.Problems(), testing::Each(HasSubstr("<color=red>Error :</color>")));
    reports.Clear();
}

INSTANTIATE_TEST_SUITE_P(Init, OutageTest,
                         testing::Values(Outage{"Refused", false}, Outage{"Refused", true},
                                         Outage{"Silent", false}, Outage{"Silent", true},
                                         Outage{"Broken", false}, Outage{"Broken", true},
                                         Outage{"Unknown", false}, Outage{"Unknown", true}),
                         [](const auto& test) {
                             // For example, {"Silent", true} gives SilentWithCache. The conversion
                             // to std::string is needed because two C strings cannot be added.
                             return test.param.name + std::string(test.param.hasCache ? "WithCache" : "");
                         });

TEST_F(StartUpTest, ARejectedInitIsAnErrorButAnEmptyOneIsNot) {
    server.Answer(kInit, R"({"success": "false"})");
    StartUp();
    ExpectDeadEnd("Something went wrong.");

    // Success without any data is enough to go on, with defaults for everything the answer leaves
    // out.
    server.Answer(kInit, R"({"success": "true"})");
    StartUp();
    driver->Play();
    EXPECT_EQ(Scene(), kAfterTitle);
}

TEST_F(StartUpTest, AnAnswerThatSaysNothingOfSuccessIsAFailedRequest) {
    // None of these says yes or no, so they are treated like an outage and the game goes on,
    // unlike the explicit "false" that stops it.
    for (const char* answer : {"{}", R"({"success": null, "data": null})", "[]", R"({"data": {}})"}) {
        SCOPED_TRACE(answer);
        server.Answer(kInit, answer);
        StartUp();
        driver->Play();
        EXPECT_EQ(Scene(), kAfterTitle);
        EXPECT_THAT(reports.Problems(), testing::Each(HasSubstr("The answer cannot be read")));
        // Leaves the next round only its own problems to check.
        reports.Clear();
    }
}

TEST_F(StartUpTest, WithoutAnyPackTheDialogAlwaysHasAText) {
    // Reports each request as done at once, with the chosen error, so no pack ever arrives and the
    // test needs no waiting.
    struct BrokenDelivery : Localize::PackDelivery {
        std::shared_ptr<const Localize::PackRequest> Retrieve(const std::string&) override {
            return std::make_shared<Localize::PackRequest>(
                Localize::PackRequest{Localize::PackRequest::Status::Done, code});
        }
        Localize::EDeliveryError code{};
    };
    // Declared outside the loop because the running game reads its assets from here in both
    // rounds.
    const TempFolder assetsWithoutPacks;
    // Code 3 has a name and a text of its own; 5 has neither and must fall back to the general
    // words.
    const std::pair<int, const char*> cases[] = {
        {3, "| Failed to Load Bundle (NetworkError) : Network error."},
        {5, "| Failed to Load Bundle | confirm"}};
    AnswerInit("{}");
    for (const auto& failure : cases) {
        StartUp([&] {
            // The second round meets the links made by the first. Passing an error code keeps
            // create_symlink from throwing over them.
            std::error_code linkedAlready;
            for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets())) {
                const auto name = entry.path().filename();
                if (name != "packs")
                    std::filesystem::create_symlink(entry, assetsWithoutPacks.Path() / name, linkedAlready);
            }
            Paths::SetAssets(assetsWithoutPacks.Path());
            // The error is set through the reference that Provide returns, before the first frame
            // can ask for a pack.
            Provide<Localize::PackDelivery, BrokenDelivery>().code = Localize::EDeliveryError(failure.first);
        });
        ExpectDeadEnd(failure.second);
    }
}

TEST_F(StartUpTest, MaintenanceTellsItsEndInLocalTime) {
    // Months count from 0 and years from 1900, so this is 4 March 2031, 09:05. The -1 leaves
    // daylight saving to mktime, which reads the fields as local time; the expected text therefore
    // holds in any time zone.
    std::tm end{.tm_min = 5, .tm_hour = 9, .tm_mday = 4, .tm_mon = 2, .tm_year = 131, .tm_isdst = -1};
    const std::int64_t endMillis = std::mktime(&end) * 1000;
    // The service's clock stands one minute before the end, so the maintenance is still on
    // whatever the real date is.
    AnswerInit(
        fmt::format(R"({{"time": {}, "init": {{"maintenance": 1, "maintenance_info": {{"end_date": {}}}}}}})",
                    endMillis - 60000, endMillis));
    StartUp();
    ExpectDeadEnd("after 2031-03-04 09:05.");
}

TEST_F(StartUpTest, AForcedUpdateLeadsToTheStore) {
    AnswerInit(R"({"init": {"force_version": "99.0", "store_link": "https://store.test/tendra"}})");
    StartUp();
    // Taps the only button, which here must open the store as well as quit.
    ExpectDeadEnd("A new version is ready.");
    EXPECT_THAT(opened, ElementsAre("https://store.test/tendra"));
}

TEST(StartUpRulesTest, WindowsAndVersionsAreComparedAsNumbers) {
    const Server::Init window{.maintenance = 1, .maintenance_info = {10, 20}};
    // The start belongs to the window and the end does not: 10 and 19 are inside, 9 and 20
    // outside.
    for (const int now : {9, 10, 19, 20})
        EXPECT_EQ(CommonScene::IsUnderMaintenance(window, now), now == 10 || now == 19);

    // Compared with code 5 and version 1.2.10. As numbers 1.2.9 is older and 1.10 newer, though
    // text order would say the opposite; a higher code forces the update by itself. A trailing .0
    // changes nothing, and versions that cannot be read force nothing.
    const std::tuple<const char*, int, bool> cases[] = {
        {"1.2.9", 5, false}, {"1.2.9", 6, true}, {"1.2.11", 5, true}, {"1.2.10.0", 5, false},
        {"1.10", 5, true},   {"2.x", 5, false},  {"2.", 5, false},    {"", 5, false}};
    for (const auto& [version, code, isForced] : cases) {
        EXPECT_EQ(CommonScene::IsUpdateForced({.force_version = version, .force_code = code}, 5, "1.2.10"),
                  isForced)
            << version;
    }
}

TEST_F(StartUpTest, NotificationsAreRegisteredOnceThePlatformsConsentFormHasClosed) {
    // Only the entry with key 7 may be registered; a key of "0" counts as little as a lacking one.
    AnswerInit(
        R"({"localpush": [{"tbl_key": "0"}, {"title": "no key"}, {"tbl_key": "7", "title": "Hi", "duration": 60}]})");
    // Opens the consent form and then stays silent, so the start-up hangs on the message that the
    // test posts later.
    struct AskingPlugin : Native::Plugin {
        std::string CallAdmob(const std::string& method) override {
            if (method == "init") Post("ShowConsentForm");
            return "";
        }
    };
    // StartUp would wait for a title that cannot come while the form is open.
    Launch(kSplashScene, [] { Provide<Native::Plugin, AskingPlugin>(); });
    Settle();
    driver->Wait(3);
    EXPECT_EQ(Scene(), kSplashScene);

    Use<Native::Plugin>().Post("OnInitAdmob");
    // The minimum time passed during the wait above, so a tenth of a second is enough once the
    // form has closed.
    driver->Wait(0.1f);
    EXPECT_EQ(Scene(), kHomeScene);
    EXPECT_THAT(reports.Values("plugin", "method"), Contains("setLocalPush").Times(1));
    EXPECT_THAT(reports.Logged("info"),
                Contains(HasSubstr(R"({"key":"7","title":"Hi","contents":"","duration":60.0,)")));
}

TEST_F(StartUpTest, ConsentIsAskedOnceAndItsAddressesStayAddresses) {
    // The first address contains a quote and a closing tag, which would end the link early if they
    // went into the markup as they are.
    AnswerInit(
        R"({"personalInfoGet": 1, "service_url": "https://a.test/?a=1&b=\">x</link>", "privacy_url": "https://b.test/"})");
    StartUp();
    Back();
    EXPECT_EQ(Shown(),
              "PrivacyPolicy | Notice | Please read our Terms of Service and Privacy Policy. By choosing OK, "
              "you agree to both. | OK");

    Text* terms = Node::Top()->Find("Terms")->Get<Text>();
    EXPECT_THAT(ParseMarkup(terms->GetText()).links,
                ElementsAre(testing::Field(&TextLink::address, "https://a.test/?a=1&b=\">x</link>"),
                            testing::Field(&TextLink::address, "https://b.test/")));

    driver->Play();
    EXPECT_THAT(reports.Values("analytics", "name"), ElementsAre("game_entry_privacy_agree"));
    // The consent was stored in the first run, so this one reaches the title without a dialog.
    StartUp();
    EXPECT_EQ(Scene(), kHomeScene);
}

TEST_F(StartUpTest, TheConsentSceneWantsBothTicks) {
    Set("service_url", "");
    Launch(kConsentScene);
    Settle();
    // Ticks, unticks and ticks the same box: one consent never opens the way, and three taps
    // cannot pass for two boxes.
    for (const char* box : {"Service", "Service", "Service"}) {
        Tap(box);
        EXPECT_FALSE(Spot("EnterTitle"));
    }
    Tap("PolicyRead");
    EXPECT_THAT(reports.Values("plugin", "method"), Contains("openWebView"));
    // Reading the policy is not agreeing to it.
    EXPECT_EQ(Use<Preferences>().GetInt(CommonScene::PrivacyPolicyScene::Id), 0);

    driver->Play();
    EXPECT_EQ(Scene(), kHomeScene);
    EXPECT_EQ(Use<Preferences>().GetInt(CommonScene::PrivacyPolicyScene::Id), 1);
}

}  // namespace
