#pragma once

#include <string>

#include "engine/prelude.h"

/// The activities' toolbox, spread over the headers of this folder. Here: timers, sounds and white fades.
namespace TendraCommon {

/// The game's timer. It ignores the time scale, and dies with the other tweens when the scene is left.
Tween DelayCallback(float time, Action callback);
/// The same for a routine: `co_await After(2);`.
Tween After(float time);

/// Runs `done` once the tween is over, whether it completed or was killed, unless `owner` goes first. For
/// whatever must be undone however a move ends, such as a block on touches.
void WhenOver(Component* owner, Tween tween, Action done);

/// Plays the key after `time`. `act` runs when the clip is over, or at once when nothing started.
void PlaySound(const std::string& key, float time = 0, Action act = {});
/// Plays the key before it returns, where `PlaySound` waits for the tweens' next update.
void PlaySoundNow(const std::string& key);
void StopSound(const std::string& key);
/// Waits `delay` and plays the key, `loop` times over.
Sequence SequenceSound(const std::string& key, float delay, int loop);

/// `format` with the chosen baby's name in place of "{0}".
std::string BabyKey(std::string_view format);

/// Blocks touches and covers the screen. Touches stay blocked.
void FadeToColor(Color color, float duration, Action endCallback = {});
/// Blocks touches and fades to white. Touches stay blocked until `JustFadeOutWhite` has ended.
void JustFadeInWhite(Action endCallback = {});
void JustFadeOutWhite(Action endCallback = {});
/// Fades to white in `duration` with touches blocked, runs `endCallback` there, and fades back in
/// `duration2`, after which `fadeCallback` runs.
void FadeInWithWhite(float duration, float duration2, Action endCallback = {}, Action fadeCallback = {});
void FadeInWithColor(Color color, float duration, float duration2, Action endCallback = {},
                     Action fadeCallback = {});

}  // namespace TendraCommon
