/*
 * Tests the column of side ads and the page of further apps that it opens, against a loopback
 * server that plays the service. The fixture builds the column with just its "MoreApps" button,
 * and Open() taps it once the first page's answer is in place. From there the tests scroll, drag
 * and tap, let the requests finish with Settle(), and compare what is on screen with what the
 * server was sent. Holding an answer back on the server lets a test act while a request is on its
 * way.
 */
#include "engine/net/http.h"
#include "module/localize/localize_resource_manager.h"
#include "module/native/firebase_manager.h"
#include "shell/more_app/more_app_page.h"
#include "shell/more_app/more_app_staging.h"
#include "support/interface_test.h"
#include "support/loopback_server.h"

namespace {

using namespace MoreApp;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPages = "/rpc/mobile/nubari/main/more_app/v2/";
constexpr const char* kClicks = "/rpc/mobile/advertise/click";

/// The running app and `count` others, named `prefix` and a number, in falling order.
std::string Records(const std::string& prefix, int count) {
    // With the prefix "a" and a count of 2 this gives the running app, a1 and a0. The page has to
    // leave the running app out and sort the apps by view_order, so tests expect a0 first. A count
    // of 0 still yields one record, the running app.
    std::string records = fmt::format(R"([{{"package_name": "{}"}})", ServerManager::PackageName());
    for (int i = count - 1; i >= 0; --i) {
        records += fmt::format(R"(, {{"package_name": "{0}{1}", "view_order": {1}}})", prefix, i);
    }
    return records + "]";
}

std::string Page(const std::string& prefix, const std::string& lastKey, int banners = 0) {
    // A doubled brace is how fmt prints a single one. Each page has 20 app records, of which 19
    // are to be shown. An empty `lastKey` marks the last page.
    return fmt::format(R"({{"success": "true", "data": {{"last_key": "{}", "apps": {}, "use_banner": 1,
                          "banners": {}, "web_site": "https://maker.test/"}}}})",
                       lastKey, Records(prefix, 19), Records("banner", banners));
}

class MoreAppTest : public InterfaceTest {
protected:
    // The address and the answers are set before the column is built, so nothing it sends can miss
    // the server. The final step lets the new nodes take their places before a test touches them.
    MoreAppTest() {
        Use<Settings>().Set("service_url", server.Url());
        server.Answer("/rpc/mobile/advertise/show", "{}");
        server.Answer(kClicks, "{}");
        Vorla::Module::Localize::LocalizeResourceManager::Instance()->LoadShippedPack();
        FirebaseManager::Instance()->Init();
        Stage([this] { sideAds = AddSideAds(AddCanvas()->GetNode()); });
        page = sideAds->moreAppPage;
        sideAds->Init({.more_apps = 1}, {}, {});
        Step();
    }

    void Open(const std::string& firstPage) {
        server.Answer(kPages, firstPage);
        Tap("MoreApps");
        RunUntil([this] { return page->GetNode()->ActiveSelf(); });
        RunFor(1);
    }

    // Waits for the requests to end and then runs three frames for their answers to reach the
    // page. It does not suit a moment when the server is holding an answer, as that request stays
    // in flight.
    void Settle() {
        RunUntil([] { return Use<Http>().InFlight() == 0; });
        Step(3);
    }

    // Position 1 is the top of the list and 0 its end.
    void ScrollTo(float position) {
        page->rootScroll->SetVerticalPosition(position);
        Step();
        Settle();
    }

    // The values come in the order of the requests. A request without the field makes at() throw,
    // which fails the test.
    std::vector<std::string> Sent(const std::string& path, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& request : server.Requests(path)) values.push_back(request.fields.at(field));
        return values;
    }

    std::vector<bool> Dots() const {
        std::vector<bool> dots;
        for (const Toggle* dot : page->dotNavigation->GetNode()->GetAllInChildren<Toggle>())
            dots.push_back(dot->IsOn());
        return dots;
    }

    /// Where the carousel's middle banner is.
    static constexpr Vec2 kBanner{640, 420};

    LoopbackServer server;
    Ref<SideAds> sideAds;
    Ref<MoreAppPage> page;
};

TEST_F(MoreAppTest, TheSideColumnShowsWhatIsSwitchedOnAndReportsTaps) {
    EXPECT_THAT(TouchableNames(), ElementsAre("MoreApps"));
    // A second Init() replaces the first: more_apps is now left out, so its button goes. The
    // running app is in the list of home apps but gets no button.
    sideAds->Init({.youtube = 1, .home_apps = 1}, {"https://video.test/"},
                  {{.package_name = ServerManager::PackageName()}, {.package_name = "other"}});
    Step();
    EXPECT_THAT(TouchableNames(), ElementsAre("App1", "Video"));
    for (const char* name : {"App1", "Video"}) {
        Tap(name);
        Settle();
    }
    EXPECT_THAT(Sent(kClicks, "click_package"), ElementsAre("other", "youtube"));
    EXPECT_THAT(Sent(kClicks, "home"), ElementsAre("1", "1"));
    EXPECT_THAT(reports.Values("plugin", "method"), testing::IsSupersetOf({"moreApp", "showYoutube"}));
    EXPECT_THAT(reports.Values("analytics", "name"),
                ElementsAre(testing::HasSubstr("home_ad_app"), testing::HasSubstr("home_ad_youtube")));
}

TEST_F(MoreAppTest, ScrollingFetchesPagesAndAFailedOneAddsNothingAndIsAskedForAgain) {
    Open(Page("a", "second"));
    // A reference, so the sizes checked further down are those of the live list and not of a copy.
    const auto& entries = page->appList->appList;
    ASSERT_EQ(entries.size(), 19);
    EXPECT_EQ(entries.front()->Name(), "a0");

    server.Answer(kPages, "", 500);
    ScrollTo(0.9f);
    EXPECT_EQ(server.Requests(kPages).size(), 1) << "the end is still far";
    // Near enough to the end to ask for the page "second". The answer is a 500, so the list stays
    // at 19 and the key is kept for the next try.
    ScrollTo(0.2f);
    EXPECT_EQ(entries.size(), 19);

    server.Answer(kPages, Page("b", ""));
    // Back to the top first, so that the next line approaches the end afresh and asks for "second"
    // again.
    ScrollTo(1);
    ScrollTo(0);
    ASSERT_EQ(entries.size(), 38);
    EXPECT_EQ(entries[19]->Name(), "b0");
    // The new entries have made the list longer, so its end is out of view again. The footer shows
    // when the end is reached and the last key was empty.
    EXPECT_FALSE(page->footer->ActiveSelf());
    ScrollTo(0);
    EXPECT_TRUE(page->footer->ActiveSelf());
    EXPECT_THAT(Sent(kPages, "last_key"), ElementsAre("0", "second", "second"));

    Tap("b18");
    Settle();
    EXPECT_THAT(Sent(kClicks, "list"), ElementsAre("1"));
}

TEST_F(MoreAppTest, ClosingDropsWhatIsOnItsWayAndOpeningStartsAfresh) {
    Open(Page("a", "second", 1));
    server.Hold(kPages);
    // Sets the position directly, since ScrollTo() would wait for a request that the server is
    // holding.
    page->rootScroll->SetVerticalPosition(0);
    RunUntil([this] { return server.Requests(kPages).size() == 2; });
    PressBack();
    server.Release(kPages);
    Settle();
    EXPECT_THAT(page->appList->appList, IsEmpty());

    server.Hold(kPages);
    Tap("MoreApps");
    // The second tap comes while the first page is still awaited and must not ask for it again:
    // the keys below show a single "0" after "second".
    Tap("MoreApps");
    // The answer is changed while the request is held, so the page gets the three banners of this
    // one.
    server.Answer(kPages, Page("c", "", 3));
    server.Release(kPages);
    Settle();
    EXPECT_THAT(Sent(kPages, "last_key"), ElementsAre("0", "second", "0"));
    EXPECT_EQ(page->rootScroll->NormalizedPosition().y, 1);
    // Dragging left by 500 turns from the first banner to the second, so the middle one of three
    // dots lights up.
    Drag(kBanner, {-500, 0});
    EXPECT_THAT(Dots(), ElementsAre(false, true, false))
        << "the single banner before had switched dragging off";
}

TEST_F(MoreAppTest, TheCarouselTurnsEndlesslyAndItsDotsCountTheBannersShown) {
    Open(Page("a", "", 2));
    EXPECT_THAT(Dots(), ElementsAre(true, false));
    int turns = 0;
    for (const int direction : {-1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 1}) {
        Drag(kBanner, {500 * direction, 0});
        RunFor(1);
        // With two banners each turn swaps them, whichever way it goes: turn 1 shows the second
        // and turn 2 the first. The first is banner1, because banners keep the order of the
        // answer, where the numbers fall.
        const bool first = ++turns % 2 == 0;
        EXPECT_THAT(Dots(), ElementsAre(first, !first));
        Click(kBanner);
        Settle();
        EXPECT_EQ(Sent(kClicks, "click_package").back(), first ? "banner1" : "banner0");
    }
    Drag(kBanner, {300, 0});
    RunFor(1);
    EXPECT_EQ(page->loopBanner->targetScroll->content->anchoredPosition.x, 782) << "a short drag falls back";
    // One click for each of the 11 turns: neither the long drags nor the short one counted as a
    // tap.
    EXPECT_EQ(server.Requests(kClicks).size(), turns);
}

TEST_F(MoreAppTest, WithoutAnAnswerThePageOpensEmptyAndCloses) {
    server.Answer(kPages, R"({"data": "request app is not found"})", 404);
    Tap("MoreApps");
    Settle();
    // The logo's address comes with the answer, so here a tap on it has nothing to open.
    EXPECT_THAT(TouchableNames(), ElementsAre("Logo", "Close"));
    Tap("Logo");
    EXPECT_THAT(reports.Values("plugin", "method"), testing::Not(Contains("openWebAppView")));
    Tap("Close");
    EXPECT_THAT(TouchableNames(), ElementsAre("MoreApps"));
}

}  // namespace
