/*
 * Connects the buttons of the sound sample to the sound manager. Awake hands over the table of
 * sounds, and after that each handler makes a single call. Playing goes through the manager's
 * extension by key, while muting, pausing, resuming and stopping act on a whole channel at once.
 * The component keeps no playback state of its own.
 */
#include "samples/sound_sample.h"

#include "module/sound/sound_manager.h"

namespace Vorla::Module::Sound {
namespace {

SoundManager* Sounds() {
    return SoundManager::Instance();
}

// The cast drops the result of Play on purpose, so a handler does not learn what came of its
// request.
void Play(const std::string& key) {
    static_cast<void>(Sounds()->Extension()->Play(key));
}

}  // namespace

// The keys are looked up when a button is pressed, so the data has to be in place before the first
// press.
void SampleScene::Awake() {
    Sounds()->InitSoundSourceData(soundData);
}

void SampleScene::OnStartBGM() {
    Play(testBgmKey);
}
void SampleScene::OnStartNarr() {
    Play(testNarrKey);
}
void SampleScene::OnStarEffect() {
    Play(testEffKey);
}
void SampleScene::OnStartUI() {
    Play(testUiKey);
}
void SampleScene::OnMuteBgm() {
    Sounds()->MuteOnAllBgm();
}
void SampleScene::OffMuteBgm() {
    Sounds()->MuteOffAllBgm();
}
void SampleScene::OnMuteNarr() {
    Sounds()->MuteOnAllNarr();
}
void SampleScene::OffMuteNarr() {
    Sounds()->MuteOffAllNarr();
}
void SampleScene::OnMuteEffect() {
    Sounds()->MuteOnAllEffect();
}
void SampleScene::OffMuteEffect() {
    Sounds()->MuteOffAllEffect();
}
void SampleScene::OnMuteUI() {
    Sounds()->MuteOnAllUI();
}
void SampleScene::OffMuteUI() {
    Sounds()->MuteOffAllUI();
}
void SampleScene::OnPauseBGM() {
    Sounds()->PauseAllBgm();
}
void SampleScene::OnPauseNarr() {
    Sounds()->PauseAllNarr();
}
void SampleScene::OnPauseEffect() {
    Sounds()->PauseAllEffect();
}
void SampleScene::OnPauseUI() {
    Sounds()->PauseAllUI();
}
void SampleScene::OnResumeBgm() {
    Sounds()->ResumeAllBgm();
}
void SampleScene::OnResumeNarr() {
    Sounds()->ResumeAllNarr();
}
void SampleScene::OnResumeEffect() {
    Sounds()->ResumeAllEffect();
}
void SampleScene::OnResumeUI() {
    Sounds()->ResumeAllUI();
}
void SampleScene::OnStopBgm() {
    Sounds()->StopAllBgm();
}
void SampleScene::OnStopNarr() {
    Sounds()->StopAllNarr();
}
void SampleScene::OnStopEffect() {
    Sounds()->StopAllEffect();
}
void SampleScene::OnStopUI() {
    Sounds()->StopAllUI();
}
void SampleScene::OnPlayEffectLoopWithInterval() {
    Play(testIntervalKey);
}
// Stops by key and not by channel, so it has to be given the same key that the play handler used.
void SampleScene::OnStopEffectLoopWithInterval() {
    Sounds()->Extension()->Stop(testIntervalKey);
}

}  // namespace Vorla::Module::Sound
