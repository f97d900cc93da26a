/*
 * Plays generated tones through the audio engine into wave files and measures how loud those files
 * are, a tenth of a second at a time. The capture output is opened on one path, and the mix is
 * read back from there and each bus from a file with the bus name added. Frames run by the test
 * move the capture's clock, so 0.4, 0.4 and 0.2 seconds give exactly ten levels. The output is
 * taken away before the files are read.
 */
#include "engine/audio/capture_output.h"

#include <cmath>
#include <numbers>

#include "bake/files.h"
#include "bake/sound/wave.h"
#include "driver/temp_folder.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace {

class CaptureOutputTest : public WorldTest {
protected:
    /// A steady tone of `seconds`, at half of full scale.
    AudioClipPtr Tone(const std::string& name, double seconds) {
        Bake::Wave wave;
        wave.samples.resize(wave.IndexAt(seconds));
        for (std::size_t i = 0; i < wave.samples.size(); ++i)
            wave.samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 441 * i / wave.rate));
        // The loader takes the path by value, so it can still read the file if it is called after
        // this function has returned.
        const auto file = folder.Path() / (name + ".ogg");
        Bake::WriteOgg(wave, file);
        return AudioClip::FromBytes(name, static_cast<float>(seconds),
                                    [file] { return Bake::ReadFile(file); });
    }

    AudioSource* Play(const AudioClipPtr& clip, const std::string& bus, bool loop = false) {
        auto* source = Node::Create(clip->Name())->Add<AudioSource>();
        source->SetClip(clip);
        source->SetBus(bus);
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    /// The level of each tenth of a second, in dBFS.
    std::vector<int> Tenths(const std::string& file) const {
        const Bake::Wave wave = Bake::ToMono(Bake::ReadWave(folder.Path() / file));
        std::vector<int> levels;
        const std::size_t span = wave.IndexAt(0.1);
        // Only whole spans are measured; a shorter rest at the end is dropped.
        for (std::size_t at = 0; at + span <= wave.samples.size(); at += span) {
            double sum = 0;
            for (std::size_t i = at; i < at + span; ++i) sum += wave.samples[i] * wave.samples[i];
            // The floor keeps silence away from the logarithm of zero: it reads as 10 *
            // log10(1e-12) = -120.
            levels.push_back(static_cast<int>(std::lround(10 * std::log10(std::max(sum / span, 1e-12)))));
        }
        return levels;
    }

    TempFolder folder;
};

TEST_F(CaptureOutputTest, TheMixAndEachBusArePlayedOnTheGamesClockAsTheDeviceWould) {
    Use<Audio>().SetOutput(OpenCaptureOutput(folder.Path() / "journey.wav"));
    AudioSource* music = Play(Tone("music", 0.25), "Bgm", true);
    RunFor(0.4);
    AudioSource* line = Play(Tone("line", 0.3), "Narration");
    RunFor(0.4);
    music->Stop();
    static_cast<void>(line);
    RunFor(0.2);
    Use<Audio>().SetOutput(nullptr);

    // Half of full scale is -9 dB as a sine, and the device gives each voice three quarters of it: -11.5.
    const std::vector<int> mix = Tenths("journey.wav");
    const std::vector<int> tune = Tenths("journey-Bgm.wav");
    const std::vector<int> speech = Tenths("journey-Narration.wav");
    ASSERT_EQ(mix.size(), 10U);
    ASSERT_EQ(tune.size(), mix.size());
    ASSERT_EQ(speech.size(), mix.size());
    // The stop falls at 0.8 s, so tenth 8 is left out.
    for (int tenth : {0, 1, 2, 3, 7}) EXPECT_NEAR(tune[tenth], -12, 1) << tenth;  // the loop goes round
    EXPECT_LT(tune[9], -100);                                                     // and is stopped
    for (int tenth : {0, 1, 2, 3, 8, 9}) EXPECT_LT(speech[tenth], -100) << tenth;
    for (int tenth : {4, 5, 6}) EXPECT_NEAR(speech[tenth], -12, 1) << tenth;
    // At 0.5 s the loop starts afresh while the line is 44.1 periods in, so the tones are a tenth
    // of a period apart and add up to about 5.6 dB more.
    EXPECT_NEAR(mix[5], -6, 1);  // the same tone twice over
}

}  // namespace
