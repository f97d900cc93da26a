/*
 * Builds the sound sample as a table of buttons, with a row for each channel and a column for each
 * action. The rows come from a constant table of member-function pointers, and one loop turns
 * every entry into a button that calls its handler on the scene component. A last row, for the
 * repeating effect, is added by hand because it has just a start and a stop.
 */
#include <array>

#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"
#include "samples/sound_sample.h"

using Vorla::Module::Sound::SampleScene;

namespace {

using Handler = void (SampleScene::*)();

// One row of the table: the label, which also goes into the node names, and the handlers in the
// order of kActions.
struct Channel {
    const char* name;
    std::array<Handler, 6> handlers;  // play, mute, unmute, pause, resume, stop
};

// The column index picks from this array and from a channel's handlers alike, so a change of order
// here must be made in every row below. A row with too few handlers would still compile and leave
// null pointers at its end.
constexpr std::array<const char*, 6> kActions{"Play", "Mute", "Unmute", "Pause", "Resume", "Stop"};
constexpr std::array<Channel, 4> kChannels{{
    {"Music",
     {&SampleScene::OnStartBGM, &SampleScene::OnMuteBgm, &SampleScene::OffMuteBgm, &SampleScene::OnPauseBGM,
      &SampleScene::OnResumeBgm, &SampleScene::OnStopBgm}},
    {"Speech",
     {&SampleScene::OnStartNarr, &SampleScene::OnMuteNarr, &SampleScene::OffMuteNarr,
      &SampleScene::OnPauseNarr, &SampleScene::OnResumeNarr, &SampleScene::OnStopNarr}},
    {"Effect",
     {&SampleScene::OnStarEffect, &SampleScene::OnMuteEffect, &SampleScene::OffMuteEffect,
      &SampleScene::OnPauseEffect, &SampleScene::OnResumeEffect, &SampleScene::OnStopEffect}},
    {"Button",
     {&SampleScene::OnStartUI, &SampleScene::OnMuteUI, &SampleScene::OffMuteUI, &SampleScene::OnPauseUI,
      &SampleScene::OnResumeUI, &SampleScene::OnStopUI}},
}};

constexpr Vec2 kButton{160, 90};
// The centre of the first column. With buttons 160 wide and gaps of 10, the six columns stand at
// -390, -220, -50, 120, 290 and 460.
constexpr float kLeft = -390;
constexpr float kTop = 230;
constexpr float kRowGap = 100;

}  // namespace

void BuildSampleSound() {
    Node* canvas = Samples::AddSampleStage("Sounds");
    auto* scene = Node::Create("SoundSample")->Add<SampleScene>();
    scene->soundData = Vorla::Module::Sound::SoundSourceData::Load("samples");
    scene->testBgmKey = "bgm_sample";
    scene->testNarrKey = "narr_sample";
    scene->testEffKey = "sample_effect";
    scene->testUiKey = "sample_ui";
    scene->testIntervalKey = "sample_interval";

    // The lambda itself captures by reference, as it is used just within this function. The click
    // listener outlives the call, so it copies the scene pointer and the handler.
    const auto add = [&](const std::string& name, const char* label, Vec2 at, Handler handler) {
        Samples::AddLabelledButton(canvas, name, label, Place::Centered(at, kButton))
            ->onClick.Add(scene->Bind([scene, handler] { (scene->*handler)(); }));
    };
    for (std::size_t row = 0; row < kChannels.size(); ++row) {
        const float y = kTop - kRowGap * static_cast<float>(row);
        AddText(canvas, std::string(kChannels[row].name) + "Name", kChannels[row].name, Samples::kLabelSize,
                Place::Centered({kLeft - 160, y}, {140, 60}));
        for (std::size_t column = 0; column < kActions.size(); ++column) {
            // Action and channel together make the node name, such as "PlayMusic", so no two
            // buttons of the table share one.
            add(std::string(kActions[column]) + kChannels[row].name, kActions[column],
                {kLeft + (kButton.x + 10) * static_cast<float>(column), y}, kChannels[row].handlers[column]);
        }
    }
    // The row after the last channel: with four channels y is 230 - 400 = -170.
    const float y = kTop - kRowGap * static_cast<float>(kChannels.size());
    AddText(canvas, "RepeatName", "Repeat", Samples::kLabelSize,
            Place::Centered({kLeft - 160, y}, {140, 60}));
    add("PlayRepeat", "Play", {kLeft, y}, &SampleScene::OnPlayEffectLoopWithInterval);
    add("StopRepeat", "Stop", {kLeft + kButton.x + 10, y}, &SampleScene::OnStopEffectLoopWithInterval);
}
