/*
 * Sends real requests to a loopback server and runs frames until they finish. The server is told
 * its answers by path and records what it received, so both ends of an exchange can be checked.
 * Callbacks are tested apart from the plain fetches, because there the owner of a request may be
 * gone before its answer comes.
 */
#include "engine/net/http.h"

#include "support/loopback_server.h"
#include "support/world_test.h"

using namespace testing;

namespace {

class HttpTest : public WorldTest {
protected:
    // A transfer is not done when Send returns, even for an address that is refused; the frames
    // run here finish it. Nothing else may be in flight, or the count of zero fails.
    HttpResponse Fetch(const HttpRequest& request) {
        const auto transfer = Use<Http>().Send(request);
        EXPECT_FALSE(transfer->isDone);
        RunUntil([&] { return transfer->isDone; });
        EXPECT_EQ(Use<Http>().InFlight(), 0);
        return transfer->response;
    }
    HttpResponse Get(const std::string& path, float timeout = 20) {
        return Fetch(HttpRequest::Get(server.Url(path), timeout));
    }
    void Redirect(const std::string& path, const std::string& to) {
        // The target is captured by value because the handler is called after this function has
        // returned.
        server.AnswerWith(path, [to](const auto&) { return LoopbackServer::Reply{"", 302, to}; });
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsEachKindOfRequest) {
    server.Answer("/page", "hello");
    EXPECT_EQ(Get("/page").body, "hello");
    EXPECT_EQ(Fetch(HttpRequest::Head(server.Url("/page"), 20)).contentLength, 5);
    // Fields keep the order in which they were added and an empty value keeps its "e=". The Korean
    // letter is escaped as its three UTF-8 bytes, ED 95 9C.
    Fetch(HttpRequest::Post(server.Url("/page"), HttpForm().Add("z", "a b&c=한").Add("a", -1).Add("e", ""),
                            20));
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    Fetch(HttpRequest::Post(server.Url("/page"), std::string("{\0}", 3), "application/json", 20));

    const auto requests = server.Requests("/page");
    ASSERT_THAT(requests, SizeIs(4));
    EXPECT_EQ(requests[1].method, "HEAD");
    EXPECT_EQ(requests[2].body, "z=a%20b%26c%3D%ED%95%9C&a=-1&e=");
    EXPECT_EQ(requests[3].body, std::string("{\0}", 3));
    EXPECT_EQ(requests[3].contentType, "application/json");
}

TEST_F(HttpTest, AnHttpErrorKeepsItsBodyAndANetworkErrorHasNone) {
    server.Answer("/broken", "why", 500);
    const HttpResponse broken = Get("/broken");
    EXPECT_FALSE(broken.Ok());
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "why");

    server.Hold("/silent");
    server.AnswerWith("/half",
                      [](const auto&) { return LoopbackServer::Reply{.body = "abcdef", .isCutOff = true}; });
    server.Answer("/large", std::string(101, 'x'));
    HttpRequest large = HttpRequest::Get(server.Url("/large"), 20);
    // The answer is 101 bytes, one more than allowed.
    large.largestAnswer = 100;
    // All four fetches finish before the first check, as the list is built first. The bytes that
    // did arrive from the answer cut short are dropped too.
    for (const HttpResponse& response : {Get("/silent", 0.1f), Get("/half"), Fetch(large),
                                         Fetch(HttpRequest::Get(LoopbackServer::RefusedUrl(), 20))}) {
        EXPECT_FALSE(response.Ok());
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, ReachesOnlyTheWebAlsoByRedirect) {
    // The running program's own file surely exists, so a failure comes from the protocol and not
    // from a missing file.
    const std::string local = "file://" + std::filesystem::canonical("/proc/self/exe").string();
    server.Answer("/page", "hello");
    Redirect("/moved", "/page");
    Redirect("/local", local);
    Redirect("/circle", "/circle");

    EXPECT_EQ(Get("/moved").body, "hello");
    EXPECT_THAT(Get("/local").error, HasSubstr("protocol"));
    EXPECT_FALSE(Get("/circle").Ok());
    EXPECT_THAT(Fetch(HttpRequest::Get(local, 20)).error, HasSubstr("Not an http"));
}

TEST_F(HttpTest, CallbacksMayDestroyObjectsAndScenesAndSendAgain) {
    server.Answer("/page", "hello");
    server.Hold("/late");
    server.Hold("/never");
    Use<Scenes>().Add("next", [] {});
    Engine::Ref<Node> asker, bystander;
    Stage([&] {
        asker = Node::Create("asker");
        bystander = Node::Create("bystander");
    });

    std::vector<std::string> called;
    const auto send = [&](const std::string& path, Callback<const HttpResponse&> onDone) {
        return Use<Http>().Send(HttpRequest::Get(server.Url(path), 20), std::move(onDone));
    };
    const auto late = send("/late", bystander->Bind([&] { called.push_back("orphan"); }));
    send("/never", Bind([&] { called.push_back("never"); }));
    // The asker is destroyed by its own callback, so the request then bound to it is never heard,
    // while the one bound without a node is.
    send("/page", asker->Bind([&] {
        asker->Destroy();
        Use<Scenes>().Load("next");
        send("/page", asker->Bind([&] { called.push_back("orphan"); }));
        send("/page", Bind([&] { called.push_back("again"); }));
    }));
    // The answer to "/late" is let go only once the scene change has taken the bystander, so it
    // arrives for an owner that no longer exists.
    RunUntil([&] { return !called.empty() && !bystander; });
    server.Release("/late");
    // The transfer still finishes without its listener. The one left in flight is "/never".
    RunUntil([&] { return late->isDone && Use<Http>().InFlight() == 1; });

    EXPECT_THAT(called, ElementsAre("again"));
}

}  // namespace
