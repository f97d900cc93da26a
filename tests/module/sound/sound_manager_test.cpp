/*
 * Tests how sounds start, overlap, pause, stop and end on the music, narration, UI and effect
 * channels. Row puts a sound into the shared table, Play starts it and records its end in ended,
 * and running time forward brings those ends about. Most timings rest on the clip length of one
 * second that Row sets. What began to sound is read from the reports, apart from what Play
 * returned.
 */
#include "module/sound/sound_manager.h"

#include <set>

#include "engine/audio/audio.h"
#include "support/world_test.h"

using namespace Vorla::Module::Sound;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SoundManagerTest : public WorldTest {
protected:
    /// A row whose clip lasts a second.
    SoundSource& Row(const std::string& key, ESoundType type) {
        SoundSource row;
        row.key = key;
        row.fileName = key + "_clip";
        row.type = type;
        row.clips = {AudioClip::FromBytes(row.fileName, 1, {})};
        table->Add(row);
        // Hands over the shared table after each row, so the new key can be played. A test that
        // adds no row leaves the manager without a table.
        manager->InitSoundSourceData(table);
        // A reference into the table, so that a test can still change the row, and the manager
        // sees the change. The tests use it before they add another row.
        return table->soundSourceList.back();
    }

    SourceData Play(const std::string& key) {
        return sounds->Play(key, Bind([this, key] { ended.push_back(key); }));
    }
    // An empty key in the returned record means that nothing was started. The call does start the
    // sound when it can.
    bool Starts(const std::string& key) { return !Play(key).key.empty(); }
    // Keys in the order their sounds began. A delayed sound is missing here until its delay is
    // over, although Play has already returned its record.
    std::vector<std::string> Started() const { return reports.Values("sound", "key"); }

    std::shared_ptr<SoundSourceData> table = std::make_shared<SoundSourceData>();
    SoundManager* manager = SoundManager::Instance();
    Extension* sounds = manager->Extension();
    std::vector<std::string> ended;
};

TEST_F(SoundManagerTest, EachChannelFillsInItsRecordAndAllButMusicEnd) {
    Row("music", ESoundType::Bgm).delay = 0.5f;
    Row("line", ESoundType::Narration).delay = 0.5f;
    Row("click", ESoundType::UI);
    Row("motor", ESoundType::Effect).loop = true;
    // Written as type, file name, delay and length. Music ignores the delay in its row, and UI
    // leaves the file name empty.
    const auto record = [this](const std::string& key) {
        const SourceData data = Play(key);
        return fmt::format("{} '{}' {}+{}", ToString(data.eType), data.filename, data.delay, data.length);
    };
    EXPECT_EQ(record("music"), "Bgm 'music_clip' 0+1");
    EXPECT_EQ(record("line"), "Narration 'line_clip' 0.5+1");
    EXPECT_EQ(record("click"), "UI '' 0+1");
    EXPECT_EQ(record("motor"), "Effect 'motor_clip' 0+1");

    // The line needs 0.5 + 1 seconds. These steps stop just short of that, and the scene change
    // after them brings its end.
    Step(89);
    EXPECT_THAT(ended, ElementsAre("click"));
    Stage([] {});
    EXPECT_THAT(ended, ElementsAre("click", "line"));
    RunFor(5);
    EXPECT_THAT(ended, SizeIs(2));
    // Music still counts as playing long after its one-second clip, though its row does not loop.
    EXPECT_TRUE(sounds->IsPlaying("music") && sounds->IsPlaying("motor"));
    EXPECT_FALSE(sounds->IsPlaying("line"));
}

TEST_F(SoundManagerTest, ANewLineSilencesTheOldOneWhichStillEndsOnTime) {
    Row("question", ESoundType::Narration);
    Row("answer", ESoundType::Narration);
    Play("question");
    RunFor(0.5f);
    Play("answer");
    RunFor(0.2f);
    std::vector<float> volumes;
    for (const AudioSource* line : manager->GetNode()->GetAllInChildren<AudioSource>()) {
        volumes.push_back(line->Volume());
    }
    // The older line is turned down to 0 but runs on, so its end still comes one second after its
    // start, at 0.5 + 0.2 + 0.4 = 1.1 here.
    EXPECT_THAT(volumes, ElementsAre(0, 1));
    EXPECT_THAT(ended, IsEmpty());
    RunFor(0.4f);
    EXPECT_THAT(ended, ElementsAre("question"));
}

TEST_F(SoundManagerTest, OneTuneAtATimeWhichOnlyRestartsOnceStopped) {
    Row("a", ESoundType::Bgm);
    Row("b", ESoundType::Bgm);
    EXPECT_TRUE(Starts("a"));
    EXPECT_FALSE(Starts("a"));
    EXPECT_TRUE(Starts("b"));
    Step();
    EXPECT_FALSE(sounds->IsPlaying("a"));

    manager->StopAll();
    // A stop takes effect at the next update, so the tune still counts as playing, yet it may be
    // started again at once. The step below shows that the pending stop does not take the new
    // start with it.
    EXPECT_TRUE(sounds->IsPlaying("b"));
    EXPECT_TRUE(Starts("b"));
    Step();
    EXPECT_TRUE(sounds->IsPlaying("b"));
}

TEST_F(SoundManagerTest, TheOverlapLimitHoldsHoweverEffectsEnd) {
    Row("pop", ESoundType::Effect).overlap = 2;
    Play("pop");
    RunFor(0.5f);
    EXPECT_TRUE(Starts("pop"));
    EXPECT_FALSE(Starts("pop"));
    // One second after the first pop its place is free again, while the second is still halfway.
    RunFor(0.5f);
    EXPECT_TRUE(Starts("pop"));

    // Two pops are running and are stopped twice over, then another is started and stopped.
    // Exactly two may start afterwards, so each stopped sound gives back its place once and not
    // twice.
    sounds->Stop("pop");
    manager->StopAllEffect();
    Play("pop");
    manager->StopAllEffect();
    EXPECT_TRUE(Starts("pop") && Starts("pop"));
    EXPECT_FALSE(Starts("pop"));
}

TEST_F(SoundManagerTest, ASoundStoppedInTheFrameOfItsEndDoesNotCallBack) {
    Row("line", ESoundType::Narration);
    Row("pop", ESoundType::Effect);
    // Both clips end in the same frame, and the line, started first, calls back first. Its StopAll
    // catches the pop before that one's own callback, so "pop" never reaches ended; the "line"
    // found there comes from the replay.
    sounds->Play("line", Bind([this] {
                     manager->StopAll();
                     Play("line");
                 }));
    Play("pop");
    RunFor(3);
    EXPECT_THAT(ended, ElementsAre("line"));
}

TEST_F(SoundManagerTest, AnEndCallbackMayEndItsSceneAndThatOfTheNext) {
    Row("line", ESoundType::Narration);
    Stage([this] {
        Node* owner = Node::Create("owner");
        // The callbacks are bound to the owner node. The first line's end destroys it, so the
        // second line, which starts 0.1 seconds later, must not call back.
        sounds->Play("line", owner->Bind([owner] { owner->Destroy(); }));
        manager->PlayNarrationByKey("line", 0.1f, owner->Bind([] { FAIL() << "its owner has gone"; }));
    });
    RunFor(2);
    EXPECT_FALSE(Node::Top()->Find("owner"));
    EXPECT_FALSE(sounds->IsPlaying("line"));
}

TEST_F(SoundManagerTest, AnIntervalEffectRepeatsUntilItsKeyIsStopped) {
    SoundSource& row = Row("drip", ESoundType::Effect);
    row.loop = true;
    row.interval = 1.5f;
    row.delay = 0.5f;
    // A sound that repeats has no end, which the record shows as -1. The second Play below adds no
    // second series.
    EXPECT_EQ(Play("drip").length, -1);
    Play("drip");
    RunFor(0.4f);
    EXPECT_THAT(Started(), IsEmpty());
    RunFor(0.2f);
    // Silences the current drip but not the series: the next one comes at 0.5 + 1 + 1.5 = 3
    // seconds, delay, clip and interval, between the checks at 2.9 and 3.1.
    manager->StopAllEffect();
    RunFor(2.3f);
    EXPECT_THAT(Started(), SizeIs(1));
    RunFor(0.2f);
    sounds->Stop("drip");
    Step();
    // Stopping the key ends the series while the drip already sounding plays out.
    EXPECT_TRUE(sounds->IsPlaying("drip"));
    RunFor(6);
    EXPECT_THAT(Started(), SizeIs(2));
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(SoundManagerTest, PauseAndMuteTouchOnlyTheirChannel) {
    Row("line", ESoundType::Narration);
    Row("click", ESoundType::UI);
    // Set before anything plays, so the mute has to reach sounds that start later.
    manager->MuteOnAllUI();
    Play("line");
    Play("click");
    EXPECT_FALSE(manager->GetNarrationByKey("line")->audioSource->Mute());
    EXPECT_TRUE(manager->GetUIByKey("click")->audioSource->Mute());
    manager->MuteOffAllUI();
    EXPECT_FALSE(manager->GetUIByKey("click")->audioSource->Mute());

    RunFor(0.5f);
    manager->PauseAllNarr();
    // The pause does not count towards the line, which has played 0.5 + 0.4 = 0.9 seconds at the
    // first check. The click on the UI channel ends meanwhile.
    RunFor(3);
    manager->ResumeAllNarr();
    RunFor(0.4f);
    EXPECT_THAT(ended, ElementsAre("click"));
    RunFor(0.1f);
    EXPECT_THAT(ended, ElementsAre("click", "line"));
}

TEST_F(SoundManagerTest, VolumesComeFromChannelRowAndConditions) {
    Row("click", ESoundType::UI).volume = 0.5f;
    const auto volume = [this] { return manager->GetUIByKey("click")->audioSource->Volume(); };
    // Waits out the last click first, so that the volume read is that of a new one.
    const auto playAnew = [&] {
        RunFor(1);
        Play("click");
        return volume();
    };
    manager->SetDefaultVolume({}, {}, {}, 0.5f);
    // Channel times row, 0.5 * 0.5. ChangeVolume below sets the running sound to 0.75 without the
    // row's share and leaves the default alone, as the last 0.25 shows.
    EXPECT_EQ(playAnew(), 0.25f);
    manager->ChangeVolume({}, {}, {}, 0.75f);
    EXPECT_EQ(volume(), 0.75f);
    manager->AddPlayCustomCondition(Bind([] { return false; }));
    EXPECT_EQ(playAnew(), 0);
    manager->RemovePlayCustomCondition(this);
    EXPECT_EQ(playAnew(), 0.25f);
    // Two of the three clicks are over, the silent one included; a failed condition mutes a sound
    // but still lets it run and end.
    EXPECT_THAT(ended, SizeIs(2));
}

TEST_F(SoundManagerTest, EachPlayPicksOneOfTheClips) {
    Row("pop", ESoundType::Effect).clips.push_back(AudioClip::FromBytes("long", 2, {}));
    std::set<float> lengths;
    // If both clips are equally likely, 20 picks miss one of them about once in 524,288 runs.
    for (int i = 0; i < 20; ++i) lengths.insert(Play("pop").length);
    EXPECT_THAT(lengths, ElementsAre(1, 2));
}

TEST_F(SoundManagerTest, WhatCannotPlayIsReportedAndStartsNothing) {
    EXPECT_FALSE(Starts("no table"));
    Row("empty", ESoundType::Effect).clips.clear();
    Row("never", ESoundType::Effect).overlap = 0;
    Row("odd", static_cast<ESoundType>(7));
    for (const char* key : {"unknown", "empty", "never", "odd"}) {
        EXPECT_FALSE(Starts(key)) << key;
        EXPECT_FALSE(sounds->IsPlaying(key)) << key;
    }
    RunFor(2);
    // A key that is not found is reported as the key, a row without clips by its file name.
    EXPECT_THAT(reports.Values("missing", "name"), ElementsAre("no table", "unknown", "empty_clip"));
    EXPECT_THAT(reports.Logged("error"), testing::Contains(HasSubstr("other than zero")));
    EXPECT_THAT(Started(), IsEmpty());
    EXPECT_THAT(ended, IsEmpty());
}

}  // namespace

TEST_F(SoundManagerTest, MusicAndEffectsStepBackWhileALineIsSpokenAndComeBackAfter) {
    Row("music", ESoundType::Bgm).loop = true;
    Row("line", ESoundType::Narration);
    Row("pop", ESoundType::Effect);
    Play("music");
    Step(10);
    const Audio& audio = Use<Audio>();
    EXPECT_EQ(audio.BusGain("Bgm"), 1);

    Play("line");
    RunFor(0.5);
    // A line lowers the other three channels to a quarter, even those on which nothing is playing.
    for (const char* bus : {"Bgm", "Effect", "UI"}) EXPECT_NEAR(audio.BusGain(bus), 0.25, 0.01) << bus;
    EXPECT_EQ(audio.BusGain("Narration"), 1);

    RunFor(0.7);  // the line of a second is over, and the music is on its way back
    EXPECT_GT(audio.BusGain("Bgm"), 0.25);
    EXPECT_LT(audio.BusGain("Bgm"), 1);
    RunFor(1);
    EXPECT_EQ(audio.BusGain("Bgm"), 1);
}
