#pragma once

#include "engine/prelude.h"
#include "module/sound/sound_source_data.h"

namespace Nubari::Script::_03::Home {

/// The title's music and greeting.
class HomeSound : public Component {
public:
    void PlayButtonSound();

    std::shared_ptr<Vorla::Module::Sound::SoundSourceData> soundSourceData;
    /// What the game does when the title comes up, before its music.
    Action atTitle;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Nubari::Script::_03::Home
