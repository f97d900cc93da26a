/*
 * Checks that a callback may destroy the component, node or scene it was registered from,
 * whichever source called it. Each run registers one callback with the source under test. When it
 * fires, it registers a second callback with every source, destroys its victim and calls the
 * second one itself. The test then steps on and expects that no source ever makes that second
 * call.
 */
#include "engine/net/http.h"
#include "engine/skeleton/skeleton.h"
#include "module/sound/sound_manager.h"
#include "module/sound/sound_source_data.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

// These tests leave it to the sanitizers to notice a callback that touches what is gone.
namespace {

using Vorla::Module::Sound::SoundManager;
using Vorla::Module::Sound::SoundSourceData;

// Http must stay last, because the test loops from 0 up to it. A new source also needs a case in
// Listen and an entry in the list of test values.
enum class Source { Tween, Sequence, Sound, Animation, Routine, Http };
enum class Victim { Component, Node, Scene };

/// Can ask every source for a callback.
struct Doomed : Component {
    void Listen(Source source, const Action& action) {
        switch (source) {
            case Source::Tween: Tweens::MoveX(GetNode(), 1, 0.1f).OnComplete(action); break;
            case Source::Sequence:
                Sequence(this)
                    .Append(Tweens::MoveY(GetNode(), 1, 0.1f))
                    .AppendCallback(action)
                    .SetLoops(kForever);
                break;
            case Source::Sound:
                SoundManager::Instance()->PlayEffectByKey("object_select", -1, false, 0, action);
                break;
            case Source::Animation: AddSkeleton(GetNode(), "cast/baby")->Play("clap", true, action); break;
            case Source::Routine: StartRoutine(Repeat(action)); break;
            case Source::Http:
                // The lambda takes no argument, so a refused connection leads to the action
                // without any look at the result.
                Use<Engine::Http>().Send(HttpRequest::Get(LoopbackServer::RefusedUrl(), 1),
                                         Bind([action] { action(); }));
                break;
        }
    }

    // Takes the action by value: the routine outlives the call to Listen, and a reference would
    // dangle after the first wait. If the action destroys the component, control still returns
    // into this loop, so the frame must last until the next wait.
    Routine Repeat(Action action) {
        for (;;) {
            co_await Seconds(0.1f);
            action();
        }
    }

    // Lives inside the component, so a call that comes too late writes to freed memory instead of
    // passing unnoticed.
    std::vector<int> touched;
};

class TeardownTest : public WorldTest, public testing::WithParamInterface<std::tuple<Source, Victim>> {};

TEST_P(TeardownTest, ACallbackMayDestroyWhatItStandsOn) {
    const Victim victim = std::get<Victim>(GetParam());
    Use<Scenes>().Add("empty", [] {});
    SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load("common"));
    Doomed* const doomed = Node::Create("doomed")->Add<Doomed>();
    // Turns false once the component is gone, which the raw pointer cannot tell.
    const Ref<Doomed> handle = doomed;
    int calls = 0;
    const Action touch = doomed->Bind([&] { doomed->touched.push_back(++calls); });

    doomed->Listen(std::get<Source>(GetParam()), doomed->Bind([&] {
        // All six sources are armed before the destruction, so each has a callback pending when
        // its owner goes.
        for (int source = 0; source <= static_cast<int>(Source::Http); ++source)
            doomed->Listen(Source(source), touch);
        if (victim == Victim::Component) doomed->Destroy();
        if (victim == Victim::Node) doomed->GetNode()->Destroy();
        if (victim == Victim::Scene) Use<Scenes>().Load("empty");
        // Runs after the destruction was asked for, so the component must stay usable until this
        // callback returns. This is the one call counted below.
        touch();
    }));
    while (handle && (Time::Now() < 5 || Use<Http>().InFlight() > 0)) Step();
    // The loop above gives up after 5 seconds of game time, but not while a request is unanswered,
    // so a slow refusal does not fail the test.
    ASSERT_FALSE(handle);
    EXPECT_EQ(calls, 1);

    // Tweens and the routine would fire within 0.1 seconds, so 3 more seconds expose any callback
    // left behind.
    RunFor(3);
    while (Use<Http>().InFlight() > 0) Step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(reports.Problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EverySource, TeardownTest,
                         testing::Combine(testing::Values(Source::Tween, Source::Sequence, Source::Sound,
                                                          Source::Animation, Source::Routine, Source::Http),
                                          testing::Values(Victim::Component, Victim::Node, Victim::Scene)));

}  // namespace
