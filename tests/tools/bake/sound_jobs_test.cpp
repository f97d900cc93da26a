/*
 * Bakes small sound sources in a temporary folder and checks the clips, tables and packs that come
 * out. The constructor writes a shared recipe library; a test adds its own files with `Source`,
 * runs `Bake`, and reads the results back from `out`. `Bake` returns complaints, so an empty list
 * means success and must be checked before any output is read. Results are measured by length,
 * loudness and pitch within tolerances, not compared with stored files.
 */
#include "bake/sound/sound_jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/sound/speech.h"
#include "bake/sound/wave.h"
#include "driver/temp_folder.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/zip_archive.h"
#include "module/sound/sound_sheet.h"

using namespace Bake;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SoundJobsTest : public testing::Test {
protected:
    // `beep` is faint and has 0.2 s of silence on both sides, to show levelling and trimming.
    // `echo` contains itself, yet the good bakes below succeed with it in the library: a recipe is
    // faulted when a sound uses it.
    SoundJobsTest() {
        Source("common/recipes.toml", R"(
            [speakers]
            tumo = { hertz = 400 }
            dano = { hertz = 300 }
            [recipes]
            beep = { sox = "synth 0.3 sine 500 vol 0.01 pad 0.2 0.2" }
            hum = { sox = "synth {length} sine 200 vol 0.3", length = 1 }
            echo = { layers = ["beep", "echo"] })");
    }

    void Source(const Path& file, const std::string& text) { WriteFile(source / file, text); }

    // Makes a new runner for each call but keeps the same source, output and cache folders, so a
    // second call in one test bakes the changed sources over the earlier results.
    std::vector<std::string> Bake() {
        Runner runner(source, out, folder.Path() / "cache");
        AddSoundJobs(runner);
        return runner.Run();
    }

    Wave Clip(const std::string& name) const { return ToMono(ReadWave(out / Engine::ClipPath(name))); }

    // Counts the crossings from below zero to zero or above, one for each wave of a plain tone,
    // and divides by the length: 800 rises in 2 s give 400. Silence within the clip would lower
    // the result.
    static double Hertz(const Wave& wave) {
        int rises = 0;
        for (std::size_t i = 1; i < wave.samples.size(); ++i)
            rises += wave.samples[i - 1] < 0 && wave.samples[i] >= 0;
        return rises / wave.Seconds();
    }

    // Gives `hello` a text in each of `kLanguages`, since a missing one is a mistake. The Japanese
    // text is the caller's, so that a test can pass one that is refused. Texts stand in single
    // quotes and so must not contain any.
    static std::string Script(const std::string& japanese) {
        std::string script = "[hello]\n";
        for (const Language& language : kLanguages) {
            const std::string text = language.name == "japanese" ? japanese
                                     : language.name == "arabic" ? "هَيَّا"
                                                                 : "mama";
            script += std::string(language.name) + " = '" + text + "'\n";
        }
        return script;
    }

    // Must stay above `source` and `out`, which are initialised from it in order of declaration.
    TempFolder folder;
    Path source = folder.Path() / "source";
    Path out = folder.Path() / "out";
};

TEST_F(SoundJobsTest, EffectsComeOutTrimmedLevelledAndShaped) {
    Source("bath/sounds.toml", R"(
        quiet = "beep"
        high = { use = "hum", pitch = 12, length = 2 }
        motor = { use = "hum", loop = true, length = 0.5 }
        drone = { sox = "synth 0.503 sine 200 vol 0.3", loop = true }
        tune = { notes = "ceg", instrument = "marimba" }
        "coo_{gender}" = { voice = "m:600:0" })");
    ASSERT_THAT(Bake(), IsEmpty());

    const Wave quiet = Clip("bath/quiet");
    // The recipe makes 0.2 + 0.3 + 0.2 = 0.7 s; what remains is the tone without its padding.
    EXPECT_NEAR(quiet.Seconds(), 0.3, 0.01);
    EXPECT_LT(std::abs(quiet.samples.front()) + std::abs(quiet.samples.back()), Peak(quiet) / 5);
    for (const char* name : {"bath/high", "bath/tune", "bath/coo_boy"}) {
        // The recipes' volumes are far apart, 0.01 for `beep` and 0.3 for `hum`, so equal loudness
        // can only come from levelling.
        EXPECT_NEAR(Loudness(Clip(name)), Loudness(quiet), 1) << name;
    }
    // The length given here replaces the recipe's default of 1, and raising the pitch must not
    // shorten the clip.
    EXPECT_NEAR(Clip("bath/high").Seconds(), 2, 0.15);
    // Twelve semitones are an octave, which doubles the recipe's 200 Hz.
    EXPECT_NEAR(Hertz(Clip("bath/high")), 400, 5);
    // One row with `{gender}` yields two clips, told apart by the pitches that the library gives
    // its speakers, 400 and 300.
    EXPECT_NEAR(Hertz(Clip("bath/coo_girl")), 400, 20);
    EXPECT_NEAR(Hertz(Clip("bath/coo_boy")), 300, 20);

    Wave motor = Clip("bath/motor");
    // Exact, unlike the lengths above: a loop that gained or lost samples would drift from its
    // beat.
    EXPECT_EQ(motor.Seconds(), 0.5);
    EXPECT_NEAR(motor.samples.back(), motor.samples.front(), Peak(motor) / 5);
    // The first 10 ms hold two waves of 200 Hz. Were the loop faded in like other effects, their
    // peak would fall well below that of the whole clip, which is read afresh because this copy is
    // now cut.
    motor.samples.resize(motor.IndexAt(0.01));
    EXPECT_GT(Peak(motor), Peak(Clip("bath/motor")) / 2);

    // It stops two thirds into a wave, and is joined without a click all the same.
    const Wave drone = Clip("bath/drone");
    // The steepest step inside the clip is the measure for the seam: going from the last sample
    // back to the first may be at most half as steep again.
    float largestStep = 0;
    for (std::size_t i = 1; i < drone.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(drone.samples[i] - drone.samples[i - 1]));
    EXPECT_LT(std::abs(drone.samples.front() - drone.samples.back()), largestStep * 1.5F);
}

// Two bars of four beats at 120 a minute last 8 * 0.5 = 4 s. The tune begins with a rest of 0.5 s,
// so sound in the first 0.2 s can only be the ringing of the last notes, carried over the seam.
TEST_F(SoundJobsTest, MusicEndsWithItsLastBarAndRingsOnIntoTheFirst) {
    Source("bath/bgm_bath.abc",
           "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\nz c e g | e c G z |\n");
    ASSERT_THAT(Bake(), IsEmpty());
    Wave music = Clip("bath/bgm_bath");
    EXPECT_EQ(music.Seconds(), 4);
    music.samples.resize(music.IndexAt(0.2));
    EXPECT_GT(Peak(music), 0.001);
}

// `hidden` is in both `common` and `bath/tub`, and the latter wins. The downloaded sheet likewise
// overrides the local `soap` and points it to a clip in `walk`, whose own `step` stays out of the
// table because that folder is not included.
TEST_F(SoundJobsTest, ATableJoinsSubFoldersIncludesCommonAndADownloadedSheet) {
    Source("common/sounds.toml", "shared = 'beep'\nhidden = 'beep'");
    Source("toys/sounds.toml", "ball = { use = 'beep', takes = 2 }");
    Source("walk/sounds.toml", "step = 'beep'");
    Source("bath/sounds.toml", "include = ['toys']\nsoap = 'beep'");
    Source("bath/tub/sounds.toml", "hidden = 'beep'");
    Source("bath/sound_sheet.json",
           R"({"datas": [{"key": "soap", "type": "UI", "file_name": "step"}], "folders": {"UI": "walk/"}})");
    ASSERT_THAT(Bake(), IsEmpty());

    const auto sheet = Vorla::Module::Sound::SoundSheet::FromJson(ReadFile(out / "sounds/tables/bath.json"));
    std::vector<std::string> rows;
    for (const auto& row : sheet.value().datas) rows.push_back(row.key + "=" + row.file_name);
    EXPECT_THAT(rows, ElementsAre("ball=toys/ball_take1~2", "hidden=bath/tub/hidden", "shared=common/shared",
                                  "soap=walk/step"));
}

TEST_F(SoundJobsTest, APackHoldsStringsAndSpeechAndPrefersARecording) {
    Source("bath/sounds.toml", "sample = 'beep'");
    Source("bath/narration.toml", Script("ママ"));
    Source("lang/french/strings.xml", "<data/>");
    ASSERT_THAT(Bake(), IsEmpty());
    const auto secondsIn = [this](const std::string& language) {
        const auto pack = Engine::ZipArchive::Open(out / "packs" / (language + ".zip"));
        EXPECT_TRUE(pack->Has("sounds/bath/hello.ogg"));
        return Engine::ParseClipIndex(pack->Read(Engine::kClipIndexPath).value()).at("bath/hello");
    };
    EXPECT_EQ(Engine::ZipArchive::Open(out / "packs/french.zip")->Read("strings.xml"), "<data/>");
    // The limit lies just above the 0.3 s of the recording used below, so the length tells
    // generated speech from the recording.
    for (const Language& language : kLanguages) EXPECT_GT(secondsIn(std::string(language.name)), 0.32);

    // The baked beep serves as the recording. The narration script still has a French text, so the
    // second bake has to choose between the two.
    Source("bath/narration/french/hello.ogg", ReadFile(out / "sounds/bath/sample.ogg"));
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_NEAR(secondsIn("french"), 0.3, 0.01);
}

TEST_F(SoundJobsTest, AMistakeNamesItsFileAndWhatIsWrong) {
    // File, contents and expected complaint. Bars are counted from 0, so the short second bar is
    // reported as bar 1. The script with English alone lacks several languages but must give a
    // single complaint.
    const std::vector<std::array<std::string, 3>> mistakes = {
        {"sounds.toml", "a = ", "line 1"},
        {"sounds.toml", "a = 'bepe'", "a: the library has no recipe \"bepe\""},
        {"sounds.toml", "a = 'echo'", "uses itself"},
        {"sounds.toml", "a = { use = 'beep', pich = 2 }", "a: unknown field `pich`"},
        {"sounds.toml", "a = { use = 'beep', volume = 2 }", "`volume` must be from"},
        {"sounds.toml", "a = { voice = 'x:100' }", "no sound 'x'"},
        {"sounds.toml", "a = { sox = 'synth 0.2 sine 300 vol 0' }", "bath/a: the clip is silent"},
        {"sounds.toml", "a = { sox = 'synth 0.2 triangle 300/200 vol 0.3' }", "falling sweep"},
        {"sounds.toml", "a = { sox = 'synth 0.2 sine 300 vol 2' }", "clipped"},
        {"sounds.toml", "a = { sox = 'hum' }", "sox failed"},
        {"bgm_a.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncccc | ccc | cccc |\n", "Bar 1 has 3"},
        {"narration.toml", "[hello]\nenglish = 'Hello'", "hello: there is no text in arabic"},
        {"narration.toml", Script("赤ちゃん"), "hello in japanese: write Japanese in kana"},
    };
    for (const auto& [file, text, complaint] : mistakes) {
        Source("bath/" + file, text);
        // `ElementsAre` with one matcher also demands that there is no second complaint, such as
        // one from a job that depended on the failed one.
        EXPECT_THAT(Bake(), ElementsAre(AllOf(HasSubstr("bath/" + file), HasSubstr(complaint))));
        // Otherwise the next round would report this mistake as well.
        std::filesystem::remove_all(source / "bath");
    }
}

}  // namespace
