/*
 * Plays the skeleton's animation once and keeps a flag raised until it ends.
 */
#include "module/screen_effect/loading_spine.h"

#include "engine/skeleton/skeleton.h"

namespace Vorla::Module::ScreenEffect {

void LoadingSpine::PlayAnimation(const std::string& key, Action endCallback) {
    _isPlaying = true;
    GetNode()->GetInChildren<Skeleton>()->Play(key, false, Bind([this, endCallback = std::move(endCallback)] {
                                                   // Cleared before the callback, so that an animation
                                                   // started there keeps its own flag.
                                                   _isPlaying = false;
                                                   endCallback();
                                               }));
}

}  // namespace Vorla::Module::ScreenEffect
