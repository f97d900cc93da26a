/*
 * Checks what an AudioSource asks of its output as time passes and settings change, and that the
 * device output makes sound or does without a device. The first three tests install a
 * RecordingOutput, which turns calls into text, so that whole sequences can be compared. The last
 * two open the device output with an SDL driver named in the environment, which must be set before
 * the output is opened.
 */
#include "engine/audio/audio_source.h"

#include <thread>

#include "engine/audio/audio.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class RecordingOutput : public AudioOutput {
public:
    // Keeps only a reference, so the list must outlive the output.
    explicit RecordingOutput(std::vector<std::string>& calls) : _calls(calls) {}

    VoiceId Start(const AudioClip& clip, bool /*loop*/, float volume, const std::string& /*bus*/) override {
        _calls.push_back(fmt::format("start {} {}", clip.Name(), volume));
        // The same id serves every voice, and ids are not recorded, so a test with this output
        // should play one source at a time.
        return 1;
    }
    void SetVolume(VoiceId /*voice*/, float volume) override {
        _calls.push_back(fmt::format("volume {}", volume));
    }
    void SetPaused(VoiceId /*voice*/, bool paused) override {
        _calls.emplace_back(paused ? "pause" : "resume");
    }
    void Stop(VoiceId /*voice*/) override { _calls.emplace_back("stop"); }

private:
    std::vector<std::string>& _calls;
};

// A base instead of a member: members of the test class are destroyed before its bases, and the
// world may still call the output while it goes.
struct Calls {
    std::vector<std::string> calls;
};

// `Calls` comes first, to outlive the world.
class AudioSourceTest : protected Calls, public WorldTest {
protected:
    AudioSource* Play(AudioClipPtr clip, float delay = 0, bool loop = false) {
        auto* source = Node::Create("source")->Add<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->Play(delay);
        return source;
    }

    void Record() { Use<Audio>().SetOutput(std::make_unique<RecordingOutput>(calls)); }

    /// The device has a thread of its own, so this takes real time.
    void RunUntil(const std::function<bool()>& isOver) {
        // Gives up after 2000 sleeps of 10 ms, about 20 seconds, without a failure, so callers
        // check the condition again.
        for (int i = 0; i < 2000 && !isOver(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Lasts one second by its stated length, but its bytes cannot be decoded. The recording output
    // never reads them; the device output must warn.
    AudioClipPtr second = AudioClip::FromBytes("second", 1, [] { return "not a sound"; });
};

TEST_F(AudioSourceTest, WaitsForItsStartAndIsLeftToPlayOut) {
    Record();
    AudioSource* source = Play(second, 0.5f);
    // The delay of 0.5 seconds is 30 steps, so after 29 nothing has started. The clip then lasts
    // 60 more: it still plays at step 89 and is over at step 90.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(calls, IsEmpty());
    Step(60);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
    source->GetNode()->Destroy();
    Step();
    // No "stop" follows, even though the node is destroyed: a sound that has played out is not
    // stopped again.
    EXPECT_THAT(calls, ElementsAre("start second 1"));
}

TEST_F(AudioSourceTest, ASoundThatEndsWhileTheFocusIsAwayGivesUpItsVoice) {
    Record();
    AudioSource* source = Play(second);
    Step();
    Application::SetPaused(true);
    // Two seconds away outlast the clip of one second. The voice is paused and cannot play out by
    // itself, so it needs a stop, and no resume may come first.
    RunFor(2);
    Application::SetPaused(false);
    source->GetNode()->Destroy();
    Step();
    EXPECT_THAT(calls, ElementsAre("start second 1", "pause", "stop"));
}

TEST_F(AudioSourceTest, TellsTheOutputOfEachChangeOnce) {
    Record();
    // Looped, because the changes below are spread over seven seconds and the clip lasts one.
    AudioSource* source = Play(second, 0, true);
    // Set before the first step, so the start already carries 0.5 and no separate volume call
    // follows.
    source->SetVolume(0.5f);
    const std::vector<std::function<void()>> changes = {
        [] { Use<Audio>().SetMasterVolume(0.5f); },
        [&] { source->SetMute(true); },
        [&] { source->Pause(); },
        [&] { source->Resume(); },
        [] { Application::SetPaused(true); },
        [] { Application::SetPaused(false); },
        [&] { source->GetNode()->Destroy(); },
    };
    for (const auto& change : changes) {
        // A second of steps before each change shows that nothing is repeated while nothing
        // changes.
        RunFor(1);
        change();
    }
    Step();
    // 0.25 is the source's 0.5 times the master's 0.5. Muting is told as volume 0, not as a pause.
    EXPECT_THAT(calls, ElementsAre("start second 0.5", "volume 0.25", "volume 0", "pause", "resume", "pause",
                                   "resume", "stop"));
}

TEST_F(AudioSourceTest, SoundsReachTheDeviceAndABadClipOnlyWarns) {
    const std::filesystem::path heard = dataFolder.Path() / "heard.raw";
    // SDL's disk driver writes what would be heard to a file, where any byte that is not zero
    // counts as sound. A file that cannot be read yet counts as silence.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    const auto hasSound = [&] {
        return ReadFile(heard).value_or("").find_first_not_of('\0') != std::string::npos;
    };

    const std::string bytes = ReadFile(AudioClip::Load("common/object_stick")->File()).value();
    // The same sound served from memory, so that both ways of loading a clip reach the device.
    const AudioClipPtr packed = AudioClip::FromBytes("packed", 1, [bytes] { return bytes; });
    for (const AudioClipPtr& clip :
         {AudioClip::Load("title/bgm_home"), AudioClip::Load("common/object_stick"), packed}) {
        reports.Clear();
        Use<Audio>().SetOutput(OpenDeviceOutput());
        AudioSource* bad = Play(second);
        AudioSource* good = Play(clip, 0, true);
        // Waits for both the sound and the warning, which may come in either order. The good clip
        // loops, so it cannot run out meanwhile.
        RunUntil([&] { return hasSound() && !reports.Logged("warning").empty(); });
        EXPECT_TRUE(hasSound()) << clip->Name();
        EXPECT_THAT(reports.Logged("warning"), ElementsAre(HasSubstr("cannot play second")));
        bad->Stop();
        good->Stop();
        // The output goes before the file is removed, so the next round does not find sound left
        // over from this one.
        Use<Audio>().SetOutput(nullptr);
        std::filesystem::remove(heard);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioSourceTest, WithoutADeviceTheGamePlaysOn) {
    // No driver has this name, so opening the device fails. The source must still end by the
    // game's own time, with a single warning.
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    Use<Audio>().SetOutput(OpenDeviceOutput());
    const AudioSource* source = Play(second);
    RunUntil([&] { return !source->IsPlaying() && !reports.Logged("warning").empty(); });
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(reports.Logged("warning"), ElementsAre(HasSubstr("playing silently")));
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
