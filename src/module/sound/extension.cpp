/*
 * Turns a sound's key into its table row and plays or stops it on the channel that the row names.
 * Single sounds are handed to SoundManager, while an effect with an interval runs as a routine
 * kept here by key. Play and Stop choose between the two by the same test on the row.
 */
#include "module/sound/extension.h"

#include "module/sound/sound_manager.h"

namespace Vorla::Module::Sound {
namespace {

const SoundSource* RequireRow(const std::string& key) {
    const SoundSource* row = SoundManager::Instance()->GetSoundSourceByKey(key);
    if (!row) {
        Log::Error("사운드 소스를 찾을 수 없습니다. {}", key);
        ReportMissing("sound", key);
    }
    return row;
}

}  // namespace

SourceData Extension::Play(const std::string& key, Action onEnded) {
    const SoundSource* row = RequireRow(key);
    if (!row) return {};
    SoundManager* manager = SoundManager::Instance();
    switch (row->type) {
        case ESoundType::Bgm:
            // Music that was stopped earlier in this frame, as by the scene that has just gone, is not on.
            if (manager->HasLiveSource(ESoundType::Bgm, key)) return {};
            // Must come before the new music starts, since it would take that down as well.
            manager->StopAllBgm();
            return manager->PlayBGMByKey(key, row->delay, std::move(onEnded));
        case ESoundType::Narration: return manager->PlayNarrationByKey(key, row->delay, std::move(onEnded));
        case ESoundType::Effect:
            if (row->RepeatsWithInterval()) {
                PlayEffectLoopWithInterval(key, row->delay, row->interval);
                SourceData endless;
                // A sound that repeats until it is stopped has no finite length. A key already
                // repeating gets the same answer and no second loop.
                endless.length = -1;
                return endless;
            }
            return manager->PlayEffectByKey(key, row->overlap, row->loop, row->delay, std::move(onEnded));
        case ESoundType::UI: return manager->PlayUIByKey(key, row->delay, std::move(onEnded));
    }
    return {};
}

void Extension::Stop(const std::string& key, const Callback<bool>& /*onResult*/) {
    const SoundSource* row = RequireRow(key);
    if (!row) return;
    if (row->type == ESoundType::Effect && row->RepeatsWithInterval()) {
        StopEffectLoopWithInterval({key});
    } else {
        SoundManager::Instance()->StopSoundByKey(row->type, key);
    }
}

// Looks the row up without reporting a missing one. For an effect with an interval the answer is
// false in the silent gaps, when it has no source.
bool Extension::IsPlaying(const std::string& key) const {
    const SoundManager* manager = SoundManager::Instance();
    const SoundSource* row = manager->GetSoundSourceByKey(key);
    return row && manager->GetSourceByKey(row->type, key);
}

void Extension::PlayEffectLoopWithInterval(const std::string& key, float delay, float interval) {
    if (!_loopEffectDict.contains(key)) {
        _loopEffectDict[key] = StartRoutine(CPlayEffectLoopWithInterval(key, delay, interval));
    }
}

void Extension::StopEffectLoopWithInterval(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (const auto entry = _loopEffectDict.extract(key)) entry.mapped().Stop();
    }
}

void Extension::StopAllEffectLoopWithInterval() {
    StopAllRoutines();
    _loopEffectDict.clear();
}

// The key is taken by value, as the routine outlives the call that started it.
Routine Extension::CPlayEffectLoopWithInterval(std::string key, float delay, float interval) {
    co_await Seconds(delay);
    while (true) {
        const float length = SoundManager::Instance()->PlayEffectByKey(key, -1, false, 0).length;
        // With a length of 1.5 and an interval of 0.5 the starts are 2 seconds apart. The lower
        // bound keeps the loop waiting even when the sum is 0 or less.
        co_await Seconds(std::max(length + interval, Time::kStep));
    }
}

}  // namespace Vorla::Module::Sound
