/*
 * Checks how a command line and a settings file turn into settings, and how passing time turns
 * into steps and drawn pictures. The option tests send argument lists through ParseOptions and
 * LoadSettings, then read the Settings in use or the UsageError that comes out. The pacing tests
 * move a time point or step the world by hand and count what the pacer or the drawing pace
 * answers.
 */
#include <fstream>

#include <sys/stat.h>

#include "app/drawing_pace.h"
#include "app/frame_pacer.h"
#include "app/settings_file.h"
#include "support/world_test.h"

namespace {

using namespace std::chrono_literals;

class OptionsTest : public WorldTest {
protected:
    static void Load(std::vector<const char*> arguments) {
        // ParseOptions takes the arguments as main gets them, so the program's name has to come
        // first.
        arguments.insert(arguments.begin(), "tendra");
        LoadSettings(ParseOptions(static_cast<int>(arguments.size()), arguments.data(), "").value());
    }
};

TEST_F(OptionsTest, TheCommandLineHoldsOverTheFileAndTheFileOverTheDefaults) {
    const std::string file = dataFolder.Path() / "mine.toml";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(file) << "language = 'korean'\nfullscreen = true\n";
    // The language stands before --settings on purpose: the command line wins by rank, not by
    // coming last. The address has a second "=", so a setting must be split at the first one only.
    Load({"--set", "language=french", "--settings", file.c_str(), "--set", "pack_url=http://host/?a=b"});
    const Settings& settings = Use<Settings>();
    EXPECT_EQ(settings.GetString("language"), "french");
    EXPECT_EQ(settings.GetString("pack_url"), "http://host/?a=b");
    // Nothing here sets network_reachable, so it shows that a default survives beside the file's
    // fullscreen.
    EXPECT_TRUE(settings.GetBool("fullscreen") && settings.GetBool("network_reachable"));
}

TEST_F(OptionsTest, AWrongOptionOrSettingIsNamed) {
    const std::string fifo = dataFolder.Path() / "pipe";
    // Opening a pipe that nobody writes to blocks, so it has to be refused before it is read;
    // otherwise this test hangs instead of failing. /dev/zero below is similar: reading it to its
    // end would never finish.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Each case pairs the arguments with text that the error must contain. The sizes with a
    // leading space or plus signs are there because the usual number parsers accept both.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--size", " 640x480"}, "--size"},
        {{"--size", "+100x+100"}, "--size"},
        {{"--settings", "/"}, "--settings"},
        {{"--settings", "/dev/zero"}, "/dev/zero"},
        {{"--settings", fifo.c_str()}, "--settings"},
        {{"--set", "service_url=http://a b"}, "service_url"},
        {{"--set", "probe_url=http://a\nb"}, "probe_url"},
        {{"--set", "pack_url=http://a\x01b"}, "pack_url"},
        {{"--colour"}, "--colour"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "0x720"}, "--size"},
        {{"--set", "volume=3"}, "volume"},
        {{"--set", "fullscreen"}, "fullscreen"},
        {{"--set", "fullscreen=yes"}, "fullscreen"},
        {{"--set", "language=Elvish"}, "language"},
        {{"--set", "service_url=file:///etc"}, "service_url"},
        {{"--settings", "absent.toml"}, "absent.toml"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Load(wrong.first); },
                    testing::ThrowsMessage<UsageError>(testing::HasSubstr(wrong.second)));
    }

    // The extra option takes 0 to 3, and -1 lies just below. It also begins with a dash, yet the
    // error must name --baby.
    int baby = -1;
    const std::vector<ExtraOption> extras{{"--baby", "", &baby, std::pair(0, 3)}};
    const char* arguments[] = {"tendra-drive", "--baby", "-1"};
    EXPECT_THAT([&] { ParseOptions(3, arguments, "", extras); },
                testing::ThrowsMessage<UsageError>(testing::HasSubstr("--baby")));
}

TEST(TerminalTest, ShowsOnlyWarningsAndErrorsUnlessVerbose) {
    const auto printedWith = [](std::vector<std::string> settings) {
        // A new World for each call keeps verbose=true out of any other call.
        const World world;
        GameOptions options;
        options.settings = std::move(settings);
        LoadSettings(options);
        // Capturing begins after the settings are loaded, so only the two log lines are compared.
        testing::internal::CaptureStderr();
        Log::Info("chatter");
        Log::Warning("trouble");
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(printedWith({}), "warning: trouble\n");
    EXPECT_EQ(printedWith({"verbose=true"}), "info: chatter\nwarning: trouble\n");
}

TEST(FramePacerTest, KeepsSixtyStepsASecondEvenWithSlowPicturesAndDropsALongStall) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    // Ten seconds, at forty pictures a second and at five.
    for (const auto interval : {25ms, 200ms}) {
        int steps = 0;
        for (auto end = now + 10s; now < end; now += interval) steps += pacer.TakeSteps(now);
        // At 25 ms a picture is due one and a half steps, at 200 ms twelve; both make 600 in ten
        // seconds. The second pace passes only if kMostStepsAtOnce is at least 12.
        EXPECT_NEAR(steps, 600, 12) << interval.count();  // within one picture
    }

    // Ten seconds at once would be 600 steps. Only the cap is handed out, and as the next step
    // lies after now, the rest is not owed.
    now += 10s;
    EXPECT_EQ(pacer.TakeSteps(now), FramePacer::kMostStepsAtOnce);
    EXPECT_GT(pacer.NextStep(), now);
}

// The start, a touch, a finger held and a while after each are drawn exactly at every step; only then does
// the window draw every other step, and slow motion wait.
TEST_F(WorldTest, ATouchAndItsAnswerAreDrawnExactlyAtTheFullRate) {
    DrawingPace pace;
    // Counts the steps in a row that are drawn with no tolerance, up to the first that is not. The
    // limit of ten seconds ends the count while a finger stays down.
    const auto stepsExact = [&](const std::function<void()>& step) {
        int steps = 0;
        for (int frame = 0; frame < 10 * Time::kFramesPerSecond; ++frame) {
            step();
            const DrawingPace::Picture picture = pace.Next();
            if (!picture.drawn || picture.tolerance > 0) return steps;
            ++steps;
        }
        return steps;
    };
    const int answer = static_cast<int>(DrawingPace::kTouchAnswer * Time::kFramesPerSecond);
    EXPECT_NEAR(stepsExact([&] { Step(); }), answer, 1) << "the start";

    // Sitting, a picture every other step; several steps to one picture draw it.
    std::string drawn;
    for (int step = 0; step < 6; ++step) {
        Step();
        const DrawingPace::Picture picture = pace.Next();
        EXPECT_EQ(picture.tolerance, DrawingPace::kUnseenMotion);
        drawn += picture.drawn ? 'x' : '.';
    }
    EXPECT_EQ(drawn, "x.x.x.");
    Step();
    Step();
    // Two steps lie between these calls of Next, so both draw. Were the calls counted instead of
    // the steps, one of them would be skipped.
    EXPECT_TRUE(pace.Next().drawn);
    Step();
    Step();
    EXPECT_TRUE(pace.Next().drawn);

    Mouse(Input::Motion::Press, {10, 10});
    EXPECT_TRUE(pace.Next().drawn) << "the step after a drawn one, touched";
    int held = 0;
    EXPECT_EQ(stepsExact([&] {
                  // The finger sways between 10 and 11, so its position changes at every step.
                  Mouse(Input::Motion::Move, {10.f + static_cast<float>(held % 2), 10});
                  ++held;
              }),
              10 * Time::kFramesPerSecond)
        << "a finger held down";
    Mouse(Input::Motion::Release, {10, 10});
    EXPECT_NEAR(stepsExact([&] { Step(); }), answer, 1) << "after the finger is lifted";
    Input::QueueBack(true);
    Input::QueueBack(false);
    EXPECT_NEAR(stepsExact([&] { Step(); }), answer, 1) << "after the back key";
}

}  // namespace
