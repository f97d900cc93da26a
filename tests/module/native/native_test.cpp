/*
 * Tests the bridge between the game and the platform plugin, and the analytics beside it. Calls to
 * the plugin land in the reports, where TakeCalls turns them into short lines; Receive goes the
 * other way and posts a message as the plugin would. Where a test replaces or sets up a service,
 * it does so before the code that depends on it runs.
 */
#include "engine/platform/browser.h"
#include "module/native/analytics.h"
#include "module/native/firebase_manager.h"
#include "module/native/native_manager.h"
#include "module/native/plugin.h"
#include "support/world_test.h"

using namespace testing;
using namespace Vorla::Module::Native;
using NativeManager::NativeBridge;

namespace {

class NativeTest : public WorldTest {
protected:
    // Each call to the plugin since the last look, as "method arguments".
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        for (const ReportEntry& entry : reports.Entries()) {
            if (entry.event != "plugin") continue;
            calls.push_back(entry.Text("method"));
            // Field 1 of a plugin entry must hold the Arguments alternative, as std::get throws on
            // any other.
            for (const auto& argument : std::get<Plugin::Arguments>(entry.fields.at(1).value))
                calls.back() += " " + argument;
        }
        // This drops the whole report, logged errors included, so a test has to check those before
        // it calls TakeCalls.
        reports.Clear();
        return calls;
    }

    void Receive(const std::string& message, const std::string& argument = "") {
        // Makes sure the bridge exists to receive the message, which the step below then delivers.
        NativeBridge();
        Use<Plugin>().Post(message, argument);
        Step();
    }
};

TEST_F(NativeTest, AdsAreSetUpWithTheUnitIdsOrTheTestIds) {
    Use<Settings>().Set("ad_test_interstitial_id", "test-id");
    NativeManager::Ids().BANNER_ID = "banner-id";
    Receive("ShowConsentForm");
    // The banner uses the unit id it was given, while the interstitial has none and takes the test
    // id from the settings.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("init", "init false", "addBanner banner-id", "loadInterstitial test-id"));
    EXPECT_TRUE(NativeBridge()->IsShowConsentForm());

    // The action is matched by exact case: "ON" leads to no call, so three actions give two.
    for (const char* action : {"on", "ON", "off"}) NativeBridge()->BannerAd(action);
    NativeBridge()->SetLocalPush("k", "t\"", "c", 60, 3600, false);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(
            "showBannerView", "hideBannerView",
            R"(setLocalPush {"key":"k","title":"t\"","contents":"c","duration":60.0,"renewTime":3600.0,"isTest":false})"));
    // Until this message arrives, the consent form counts as shown.
    Receive("OnInitAdmob");
    EXPECT_FALSE(NativeBridge()->IsShowConsentForm());
}

TEST_F(NativeTest, TheBannersHeightFollowsThePluginsMessages) {
    NativeBridge();
    Step(2);
    // Heights are in world units: 150 of 1080 pixels, on a view 2 * 3.6 = 7.2 units high, is 1.
    // The steps build on each other, so "15px", which is no plain number, leaves the 1 in place,
    // and a failed banner brings it to 0.
    const std::tuple<const char*, const char*, float> steps[] = {
        {"OnAdBannerOpen", "150", 1}, {"BannerHeight", "15px", 1}, {"OnFailedAddBanner", "no fill", 0}};
    for (const auto& [message, argument, height] : steps) {
        Receive(message, argument);
        EXPECT_FLOAT_EQ(NativeBridge()->GetBannerHeight(3.6f, 1080), height) << message;
    }
}

TEST_F(NativeTest, AnInterstitialClosesOnceAndItsCallbackMayAskForTheNext) {
    int closed = 0;
    NativeBridge()->InterstitialAd("off", Bind([&] { closed += 100; }));
    NativeBridge()->InterstitialAd("on", Bind([&] {
                                       ++closed;
                                       NativeBridge()->InterstitialAd("on", Bind([&] { closed += 10; }));
                                   }));
    Step(2);
    Receive("ClosedInterstitial");
    // The 11 is 1 from the first callback and 10 from the one it asked for, each run once. The
    // "off" request would have added 100.
    EXPECT_EQ(closed, 11);
}

TEST_F(NativeTest, WithoutThePluginsObjectsNobodyIsLeftWaitingForAnAd) {
    struct EmptyPlugin : Plugin {
        bool Has(Object) const override { return false; }
    };
    Provide<Plugin, EmptyPlugin>();
    int closed = 0;
    NativeBridge()->InterstitialAd("on", Bind([&] { ++closed; }));
    NativeBridge()->MoreApp("some.app");
    Receive("ClosedInterstitial");

    // The callback ran although no ad could be shown, and the closing message did not run it
    // again.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(NativeBridge()->GetVersionCode(), 0);
    EXPECT_THAT(reports.Logged("error"), ElementsAre(">> _admobManagerInstance is Null"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(NativeTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Use<Browser>().opener = [&](const std::string& url) { opened.push_back(url); };
    Use<Settings>().Set("store_url", "https://store.test/?id=");
    // These fail for being empty, for a scheme other than http or https, or for a space or line
    // break in an otherwise good address. Each is tried through three ways of opening a page.
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "javascript:x", "http://a.test/ -b", "http://a.test/\n"}) {
        NativeBridge()->OpenWebView(url);
        NativeBridge()->ShowYoutube(url);
        NativeManager::OpenURL(url);
    }
    // The scheme is matched in either case of letters. The app id is percent-encoded before it
    // joins the store address, so & becomes %26.
    NativeBridge()->OpenWebAppView("HTTPS://a.test/?q=1");
    NativeBridge()->MoreApp("a&b");
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/?q=1", "https://store.test/?id=a%26b"));
}

TEST_F(NativeTest, AnalyticsDropsEarlyEventsAndTimesFromTheLastClick) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    analytics->Init();
    analytics->ContentsClick("early");
    // Analytics is ready only after this step: the click above is lost, and the playtime below has
    // no click to count from.
    Step();
    analytics->ContentsPlaytime();
    analytics->ContentsClick("bath");
    RunFor(5);
    analytics->ContentsClick("walk");
    RunFor(3);
    analytics->ContentsPlaytime();

    EXPECT_THAT(reports.Values("analytics", "name"),
                ElementsAre("contents_click_all", "contents_click_bath", "contents_click_all",
                            "contents_click_walk", "contents_playtime_walk"));
    // Counted from the click on walk, so 3 seconds and not the 8 since bath.
    EXPECT_EQ(reports.Entries().back().Text("play_time"), "3");
    EXPECT_EQ(reports.Entries().back().Text("value"), "3");
}

TEST_F(NativeTest, AFailedCheckLeavesAnalyticsSilent) {
    // Has to be set before Init, whose check reads it.
    Use<Analytics>().status = Analytics::Status::Unavailable;
    FirebaseManager::Instance()->Init();
    Step();
    FirebaseManager::Instance()->GameEntry("home_start");
    EXPECT_THAT(reports.Values("analytics", "name"), IsEmpty());
    EXPECT_THAT(reports.Logged("error"), SizeIs(1));
}

}  // namespace
