/*
 * Checks the client side of the service without any scene: what each request sends, how answers
 * are read, cached and replaced, when ads may appear, and how pictures are stored. Calls are
 * asynchronous, so the tests hand over callbacks and step the world until these have run. Each
 * test sets the server's answer before it sends. Stored answers and pictures are then compared
 * with the files in the data folder.
 */
#include "engine/storage/file_store.h"
#include "shell/server/admob_controller.h"
#include "shell/server/server_manager.h"
#include "shell/server/web_texture_cache.h"
#include "support/loopback_server.h"
#include "support/web_service.h"
#include "support/world_test.h"

using namespace Vorla::Module::Server;
using namespace WebService;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Must match the name under which the client stores its init answer, or the tests would read and
// damage a file nobody uses.
constexpr char kInitCache[] = "server_data_init.json";

class ServerTest : public WorldTest {
protected:
    // The server is a member and so already listening when this body runs; its address is known
    // only then.
    ServerTest() { Use<Settings>().Set("service_url", server.Url()); }

    static ServerManager* Client() { return ServerManager::Instance(); }

    // Hands `send` a callback, and waits for that to be called.
    void Await(const auto& send) {
        // The callback refers to this local variable, so the function may not return before it has
        // been called.
        bool isAnswered = false;
        send(Bind([&] { isAnswered = true; }));
        RunUntil([&] { return isAnswered; });
    }
    void Init() {
        Await([](auto done) { Client()->InitRequest(done); });
    }
    void InitWith(const std::string& data) {
        server.Answer(kInit, Accepted(data));
        Init();
    }

    // Gives whether the picture came from the cache, and the picture itself, null when it failed.
    // The optional tells "not answered yet" from "answered with nothing", and the flush finishes
    // the file writes, so a test can look at the folder straight away.
    std::pair<bool, TexturePtr> Fetch(const std::string& path) {
        std::optional<std::pair<bool, TexturePtr>> result;
        WebTextureCache::Instance()->GetTexture(server.Url(path),
                                                Bind([&](bool usedCache, const TexturePtr& texture) {
                                                    result = {usedCache, texture};
                                                }));
        RunUntil([&] { return result.has_value(); });
        Use<FileStore>().Flush();
        return result.value();
    }

    LoopbackServer server;
};

TEST_F(ServerTest, EachRequestSendsItsFieldsInOrder) {
    // Language and version code go into the forms, so both are set before the first request.
    Use<Settings>().Set("language", "korean");
    Client()->SetVersionCode(7);
    Client()->InitRequest({});
    Client()->MoreAppRequest(20, {});
    Client()->ReviewRequest(2, "so & so", {});
    Client()->LogShowRequest(1, 0, 0, 1, "a.b");
    Client()->LogClickRequest(0, 1, 0, 0, "c.d");
    Client()->LogEventRequest("fair", "show");
    // The requests have no callbacks to wait for, so the end is seen from the network alone.
    RunUntil([] { return Use<Http>().InFlight() == 0; });

    // Whole bodies are compared, so order and encoding count too. The log requests use other names
    // for package and language and carry no version.
    const std::string base =
        "package_name=com.vorla.tendra&os=android&language=korean&version=" + ServerManager::AppVersion() +
        "&code=7";
    const std::string log = "package=com.vorla.tendra&os=android&country=korean";
    // The & inside the review becomes %26, as it would otherwise start a new field. A first page
    // of apps is asked for with last_key 0.
    const std::pair<const char*, std::string> forms[] = {
        {kInit, base},
        {kMoreApp, base + "&count=20&last_key=0"},
        {kReview, base + "&rate_count=2&text=so%20%26%20so"},
        {kShow, log + "&home=1&list=0&banner=0&popup=1&popup_package=a.b"},
        {kClick, log + "&home=0&list=1&banner=0&popup=0&click_package=c.d"},
        {kEvent, log + "&event_name=fair&type=show"},
    };
    for (const auto& [path, form] : forms) EXPECT_EQ(server.Requests(path).at(0).body, form);
}

TEST_F(ServerTest, AGoodAnswerIsReadCachedAndSetsTheClock) {
    // The time does not fit into 32 bits. The unknown key, the null field and the null entry must
    // do no harm: the null is dropped from the list, so the app with view_order 3 comes first.
    const std::string data =
        R"({"time": 5000000000, "new": [1], "youtube": null, "popup": [null, {"view_order": 3}]})";
    // Lets the game's clock move away from zero, so the service's time has to be counted from the
    // moment of the answer and not from the start.
    RunFor(1);
    InitWith(data);
    EXPECT_EQ(Client()->Config().popup.at(0).view_order, 3);
    EXPECT_EQ(Use<FileStore>().Read(kInitCache), Accepted(data));
    EXPECT_FALSE(Client()->isUseLocalData);
    EXPECT_EQ(Client()->CurrentTimeMS(), 5000000000);
    RunFor(2.5f);
    // 2.5 seconds of game time add 2500 ms to the service's time.
    EXPECT_EQ(Client()->CurrentTimeMS(), 5000002500);
}

TEST_F(ServerTest, ABadAnswerGivesTheCachedOneAndIsNotCached) {
    InitWith(R"({"privacy_url": "cached"})");
    // The first three fail by status, the others arrive with 200 but cannot be used. The long row
    // of brackets would exhaust a parser that nests without limit, and 4294967297 is 2^32 + 1,
    // which would turn into 1 if it were cut to 32 bits.
    const std::pair<std::string, int> answers[] = {
        {"", 500},
        {"<html>Bad gateway</html>", 502},
        {R"({"data": "something else"})", 400},
        {"<html>Hotel login</html>", 200},
        {"[]", 200},
        {std::string(100000, '['), 200},
        {Accepted(R"("text")"), 200},
        {Accepted(R"({"time": "noon"})"), 200},
        {Accepted(R"({"apps": {}})"), 200},
        {Accepted(R"({"apps": [3]})"), 200},
        {Accepted(R"({"init": {"force_code": 4294967297}})"), 200},
    };
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.substr(0, 80));
        // Reset each time, so that a flag left by the round before cannot pass for this one's.
        Client()->isUseLocalData = false;
        server.Answer(kInit, body, status);
        Init();
        // Also shows that the bad answer of the round before did not replace the stored one.
        EXPECT_EQ(Client()->Config().privacy_url, "cached");
        EXPECT_TRUE(Client()->isUseLocalData);
    }

    server.Answer(kInit, kAppNotFound, 404);
    Init();
    // An app the service does not know gets no answer at all, although a good one is still in the
    // cache.
    EXPECT_FALSE(Client()->initResponse);
}

TEST_F(ServerTest, WithoutAServiceOrAReadableCacheTheBuiltInAnswersServe) {
    Use<Settings>().Set("service_url", "");
    for (const char* language : {"korean", "french"}) {
        Use<Settings>().Set("language", language);
        // The JSON breaks off in the middle of a word, as after an interrupted write; the other
        // file is empty.
        Use<FileStore>().Write(kInitCache, "{\"success\": \"tr");
        Use<FileStore>().Write("server_data_more_app.json", "");
        Init();
        Await([](auto done) { Client()->MoreAppRequest(20, done); });
        EXPECT_TRUE(Client()->initResponse.value().Accepted());
        EXPECT_TRUE(Client()->moreAppResponse.value().Accepted());
        // The broken file has been replaced by an answer that can be read again.
        EXPECT_TRUE(ParseResponse<InitResponse>(Use<FileStore>().Read(kInitCache).value()));
        EXPECT_FALSE(AdmobController::UseAdmobBanner() || AdmobController::UseAdmobInterstitial());
    }
    EXPECT_THAT(reports.Problems(), IsEmpty());
}

TEST_F(ServerTest, AFailedLaterPageGivesNothingAndKeepsTheStoredAnswer) {
    server.Answer(kMoreApp, Accepted(R"({"last_key": "20"})"));
    Await([](auto done) { Client()->MoreAppRequest(20, done); });
    server.Answer(kMoreApp, "", 500);
    // Three states: no value until the callback runs, then whether it was given a page.
    std::optional<bool> hasPage;
    Client()->MoreAppRequest(20, "20", Bind([&](const MoreAppResponse* page) { hasPage = page != nullptr; }));
    RunUntil([&] { return hasPage.has_value(); });
    EXPECT_EQ(hasPage, false);
    // The failed page may not clear the first one, from which the next page would be asked for.
    EXPECT_EQ(Client()->moreAppResponse.value().data.value().last_key, "20");
}

TEST_F(ServerTest, AdsFollowTheSwitchesAndKeepTheirDistance) {
    int ended = 0;
    // Offers both kinds of ad once and gives the plugin calls this caused. The reports are cleared
    // first, so each call sees only its own.
    const auto offerAds = [&] {
        reports.Clear();
        AdmobController::ShowBannerAds();
        AdmobController::ShowInterstitialAds(Bind([&] { ++ended; }));
        Step();
        return reports.Values("plugin", "method");
    };
    // Without an init answer no ad is switched on.
    EXPECT_THAT(offerAds(), IsEmpty());

    InitWith(R"({"init": {"admob_interval": 60000, "use_admob": {"banner": 1, "interstitial": 1}}})");
    EXPECT_THAT(offerAds(), Contains("showInterstitial"));
    // One second short of the 60000 ms between two interstitials, so only the banner may show; the
    // next second completes the distance.
    RunFor(59);
    EXPECT_THAT(offerAds(), ElementsAre("showBannerView"));
    RunFor(1);
    EXPECT_THAT(offerAds(), ElementsAre("showBannerView", "showInterstitial"));
    // Four offers, of which two showed an interstitial: the callback has to come either way, or a
    // game waiting for the end of the ad would stand still.
    EXPECT_EQ(ended, 4);
}

TEST_F(ServerTest, APictureIsDownloadedOnceAndAgainOnlyWhenItsFileIsDamaged) {
    server.Answer("/img/banner.png", Picture(30, 20));
    EXPECT_FALSE(Fetch("/img/banner.png?v=2").first);
    // Drops the pictures held in memory, and the step lets the destruction take effect. The next
    // fetch can then be served only from the file.
    WebTextureCache::Instance()->GetNode()->Destroy();
    Step();
    const auto [usedCache, texture] = Fetch("/img/banner.png?v=2");
    EXPECT_TRUE(usedCache);
    EXPECT_EQ(texture->Width(), 30);
    EXPECT_THAT(server.Requests("/img/banner.png"), SizeIs(1));

    Use<FileStore>().Write("banner.png?v=2", "junk");
    EXPECT_TRUE(Fetch("/img/banner.png?v=2").second);
    // The fresh download has also repaired the file; the query is part of its name, so another
    // version gets a file of its own.
    EXPECT_EQ(Use<FileStore>().Read("banner.png?v=2"), Picture(30, 20));
}

TEST_F(ServerTest, BadPicturesAndUnsafeNamesLeaveNoFile) {
    server.Answer("/page.png", "<html></html>");
    // Cut off after 50 bytes, this still begins like a picture but cannot be decoded.
    server.Answer("/half.png", Picture(30, 20).substr(0, 50));
    // A valid picture, refused for its width of 20000.
    server.Answer("/huge.png", Picture(20000, 1));
    for (const char* path : {"/absent.png", "/page.png", "/half.png", "/huge.png"}) {
        EXPECT_EQ(Fetch(path), std::pair(false, TexturePtr())) << path;
    }

    server.Answer("/a.png", Picture(2, 2));
    server.Answer("/photo", Picture(2, 2));
    // The first two names contain slashes and would lead into other folders if used as file names;
    // the last has no extension.
    for (const char* path : {"/a.png?to=/../preferences.json", "/a.png?to=x/y", "/photo"}) {
        const TexturePtr texture = Fetch(path).second;
        EXPECT_TRUE(texture) << path;
        // No file exists for these, so the second fetch must find the same texture in memory.
        EXPECT_EQ(Fetch(path), std::pair(true, texture));
    }
    // Covers both halves of the test: neither a refused picture nor a good one under such a name
    // may be written.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

}  // namespace
