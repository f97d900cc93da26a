/*
 * Gives the sound manager the table that is loaded as "common".
 */
#include "support/stage_test.h"

#include "module/sound/sound_manager.h"

void StageTest::UseCommonSounds() {
    using namespace Vorla::Module::Sound;
    SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load("common"));
}
