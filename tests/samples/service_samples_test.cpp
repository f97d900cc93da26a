/*
 * Runs the samples that talk to the platform and to the web service, with a loopback server in
 * place of the real service. The fixture gives the game the server's address before it starts, and
 * each test sets the server's answers before opening a scene that asks for them. What the samples
 * did is then read from two sides: the requests the server received and the entries in the
 * reports.
 */
#include "engine/platform/browser.h"
#include "sample_test.h"
#include "support/loopback_server.h"
#include "support/web_service.h"

namespace {

using namespace WebService;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class ServiceSampleTest : public SampleSceneTest {
protected:
    // The server is a member, so it already exists here and can give its address. The setting has
    // to be in the options before OpenHere() starts the game.
    ServiceSampleTest() { options.game.settings.push_back("service_url=" + server.Url()); }

    // Used in place of Open() to pass Start() a callback that swaps the browser's opener, so that
    // an address is noted in `opened` and not shown in a browser.
    void OpenHere(const std::string& scene) {
        Start(scene,
              [this] { Use<Browser>().opener = [this](const std::string& url) { opened.push_back(url); }; });
        driver->Wait(kSettle);
    }

    /// The "last_key" of every page asked for.
    std::vector<std::string> PagesAsked() const {
        std::vector<std::string> keys;
        for (const auto& request : server.Requests(kMoreApp)) keys.push_back(request.fields.at("last_key"));
        return keys;
    }

    /// Each page's next key; a key without an entry gets no answer.
    void AnswerPages(std::map<std::string, std::string> next) {
        // The map is captured by value because the server calls this handler long after
        // AnswerPages() has returned. With {{"0", "k2"}, {"k2", ""}}, a request for "0" is told
        // "k2", and one for "k2" gets an empty key, which ends the paging.
        server.AnswerWith(kMoreApp, [next](const LoopbackServer::Request& request) {
            const auto found = next.find(request.fields.at("last_key"));
            if (found == next.end()) return LoopbackServer::Reply{"", 404};
            return LoopbackServer::Reply{Accepted(R"({"last_key": ")" + found->second + R"("})")};
        });
    }

    LoopbackServer server;
    std::vector<std::string> opened;
};

TEST_F(ServiceSampleTest, TheBridgeSampleHandsEachButtonsSampleToThePlatform) {
    OpenHere("SampleNative");
    // Drops what starting the scene reported, so that the calls below come from the buttons.
    reports.Clear();
    for (const char* button :
         {"WebView", "LocalPush", "Interstitial", "AppPage", "VideoChannel", "WebAppView"}) {
        Tap(button, 0.1f);
    }
    EXPECT_THAT(reports.Values("plugin", "method"),
                testing::IsSupersetOf({"openWebView", "setLocalPush", "showInterstitial", "showAppPage",
                                       "showYoutube", "openWebAppView"}));
    // Flattens each plugin call to one line, the method and then the strings of its list fields,
    // so that a matcher can ask for a method and its argument in the same call.
    std::vector<std::string> args;
    for (const ReportEntry& entry : reports.Entries()) {
        if (entry.event != "plugin") continue;
        std::string call = entry.Text("method");
        for (const ReportField& field : entry.fields) {
            if (const auto* values = std::get_if<std::vector<std::string>>(&field.value)) {
                for (const std::string& value : *values) call += " " + value;
            }
        }
        args.push_back(call);
    }
    EXPECT_THAT(args, Contains(testing::HasSubstr("https://example.com/terms")));
    EXPECT_THAT(args, Contains(testing::AllOf(testing::HasSubstr("showInterstitial"),
                                              testing::HasSubstr("test-interstitial"))));
    EXPECT_THAT(args, Contains(testing::AllOf(testing::HasSubstr("\"renewTime\":1800"),
                                              testing::HasSubstr("\"isTest\":false"))));
}

TEST_F(ServiceSampleTest, TheWebSampleAsksForItsStartAndPagesOnlyWhenAsked) {
    server.Answer(kInit, Accepted("{}"));
    AnswerPages({{"0", "k2"}, {"k2", ""}});
    OpenHere("SampleServer");
    // Opening the scene sends the init request by itself, while no page is asked for until the
    // button is tapped.
    EXPECT_EQ(server.Requests(kInit).size(), 1);
    EXPECT_THAT(PagesAsked(), IsEmpty());
    EXPECT_THAT(TakeLog(), Contains("true"));

    Tap("MoreAppPaging");
    EXPECT_THAT(PagesAsked(), ElementsAre("0", "k2"));
    EXPECT_THAT(TakeLog(), Contains("more apps: 2 pages asked for"));
}

TEST_F(ServiceSampleTest, ThePagingEndsOnAPageThatFailsOrNamesItself) {
    server.Answer(kInit, kAppNotFound, 404);
    // "k3" has no entry, so its request gets a 404. It still counts as asked for, which makes
    // three.
    AnswerPages({{"0", "k2"}, {"k2", "k3"}});
    OpenHere("SampleServer");
    EXPECT_THAT(TakeLog(), Contains("init response == null"));

    Tap("MoreAppPaging");
    EXPECT_THAT(PagesAsked(), ElementsAre("0", "k2", "k3"));
    EXPECT_THAT(TakeLog(), Contains("more apps: 3 pages asked for"));

    // The page "k2" names itself as the next one, and following it would never end. The paging has
    // to stop after "0" and "k2", which brings the total from 3 to 5.
    AnswerPages({{"0", "k2"}, {"k2", "k2"}});
    Tap("MoreAppPaging");
    EXPECT_THAT(PagesAsked(), ElementsAre("0", "k2", "k3", "0", "k2"));
    EXPECT_THAT(TakeLog(), Contains("more apps: 5 pages asked for"))
        << "the count runs on from the test before";

    // The client logs what failed, as it does in the game.
    EXPECT_THAT(reports.Logged("error"),
                ElementsAre(testing::EndsWith("HTTP 404"), testing::EndsWith("HTTP 404")));
    // The two errors, from the init request and from page "k3", were expected, so they are taken
    // out of the reports before the test ends.
    reports.Clear();
}

}  // namespace
