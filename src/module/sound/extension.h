#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "module/sound/source_object.h"

namespace Vorla::Module::Sound {

/// Plays and stops sounds by key, each by the rules of its row in the current table.
class Extension : public Component {
public:
    /// `onEnded` runs when the sound ends by itself: never for one that loops, is stopped or did not start.
    SourceData Play(const std::string& key, Action onEnded = {});
    /// An effect that repeats with an interval plays its present repetition out. `onResult` is never called.
    void Stop(const std::string& key, const Callback<bool>& onResult = {});
    bool IsPlaying(const std::string& key) const;

    void PlayEffectLoopWithInterval(const std::string& key, float delay, float interval);
    void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
    void StopAllEffectLoopWithInterval();

private:
    Routine CPlayEffectLoopWithInterval(std::string key, float delay, float interval);

    std::map<std::string, RoutineHandle> _loopEffectDict;
};

}  // namespace Vorla::Module::Sound
