#pragma once

#include <memory>
#include <string>

#include "engine/prelude.h"
#include "module/sound/sound_source_data.h"

namespace Vorla::Module::Sound {

/// One button for each thing the sound service does: play a key on each channel, mute, pause, resume and
/// stop each channel, and start and stop an effect that repeats.
class SampleScene : public Component {
public:
    std::shared_ptr<SoundSourceData> soundData;
    std::string testBgmKey;
    std::string testNarrKey;
    std::string testEffKey;
    std::string testUiKey;
    /// An effect row that loops with an interval.
    std::string testIntervalKey;

    void OnStartBGM();
    void OnStartNarr();
    void OnStarEffect();
    void OnStartUI();
    void OnMuteBgm();
    void OffMuteBgm();
    void OnMuteNarr();
    void OffMuteNarr();
    void OnMuteEffect();
    void OffMuteEffect();
    void OnMuteUI();
    void OffMuteUI();
    void OnPauseBGM();
    void OnPauseNarr();
    void OnPauseEffect();
    void OnPauseUI();
    void OnResumeBgm();
    void OnResumeNarr();
    void OnResumeEffect();
    void OnResumeUI();
    void OnStopBgm();
    void OnStopNarr();
    void OnStopEffect();
    void OnStopUI();
    void OnPlayEffectLoopWithInterval();
    void OnStopEffectLoopWithInterval();

protected:
    void Awake() override;
};

}  // namespace Vorla::Module::Sound
