#include "shell/scenes/home_sound.h"

#include "module/sound/sound_manager.h"

using Vorla::Module::Sound::SoundManager;

namespace Nubari::Script::_03::Home {

void HomeSound::Awake() {
    if (soundSourceData) SoundManager::Instance()->InitSoundSourceData(soundSourceData);
}

void HomeSound::Start() {
    atTitle();
    SoundManager::Instance()->Extension()->Play("bgm_home");
    SoundManager::Instance()->Extension()->Play("narr_title");
}

// A quick child would otherwise hear the greeting over the story's first line.
void HomeSound::OnDestroy() {
    if (SoundManager::Exist()) SoundManager::Instance()->StopAllNarr();
}

void HomeSound::PlayButtonSound() {
    SoundManager::Instance()->Extension()->Play("play_button");
}

}  // namespace Nubari::Script::_03::Home
