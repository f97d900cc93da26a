/*
 * Runs delayed callbacks, sounds and full-screen fades on the tween system. DelayCallback is the
 * base: After and PlaySound are built on it. Sounds go through the sound manager's extension by
 * key, and the fades all end in FadeTo, which drives the screen effect manager's single fade. What
 * happens after a fade is chained through its callback, not waited for.
 */
#include "framework/toolbox/timing.h"

#include "framework/data/tendra_game_data.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "module/sound/sound_manager.h"

using Vorla::Module::ScreenEffect::ScreenEffectManager;
using Vorla::Module::Sound::SoundManager;

namespace TendraCommon {

namespace {

constexpr float kJustFadeSeconds = 0.8f;

/// The target of the sounds that are still to start. They end with their scene, whose table their keys are
/// of.
struct WaitingSounds : Service {
    WaitingSounds() {
        // Kills the tweens that have this service as their target, which PlaySound sets on each
        // pending start.
        Use<Scenes>().onUnloaded.Add(Bind([this] { Tweens::Kill(this); }));
    }
};

void BlockTouches(bool blocked) {
    ScreenEffectManager::Instance()->SetTouchable(blocked);
}

void FadeTo(Color color, float alpha, float seconds, Action then) {
    auto* fade = ScreenEffectManager::Instance()->Fade();
    fade->SetColor(color);
    fade->Change(alpha, seconds, Ease::Linear, std::move(then));
}

// Asks once a frame instead of using OnComplete, because a killed tween does not complete but does
// stop being active.
Routine WaitUntilOver(Tween tween, Action done) {
    while (tween.IsActive()) co_await NextFrame();
    done();
}

}  // namespace

void WhenOver(Component* owner, Tween tween, Action done) {
    owner->StartRoutine(WaitUntilOver(tween, std::move(done)));
}

Tween DelayCallback(float time, Action callback) {
    return Tweens::Delay(time, std::move(callback)).SetUnscaled();
}

Tween After(float time) {
    return DelayCallback(time, {});
}

void PlaySound(const std::string& key, float time, Action act) {
    const Action play = Action::SelfContained([key, act = std::move(act)] {
        SoundManager* sounds = SoundManager::Instance();
        // An empty filename means that nothing started, so there is no clip to wait for.
        if (sounds->Extension()->Play(key).filename.empty()) {
            act();
        } else if (act) {
            DelayCallback(sounds->GetSoundSourceByKey(key)->clips.front()->Length(), act);
        }
    });
    // Even a `time` of 0 goes through the timer. The target is what lets WaitingSounds cancel the
    // start.
    DelayCallback(time, play).SetTarget(&Use<WaitingSounds>());
}

void PlaySoundNow(const std::string& key) {
    SoundManager::Instance()->Extension()->Play(key);
}

void StopSound(const std::string& key) {
    SoundManager::Instance()->Extension()->Stop(key);
}

Sequence SequenceSound(const std::string& key, float delay, int loop) {
    const Sequence sequence(SoundManager::Instance());
    // The interval is part of the sequence, so each loop waits again: a delay of 3 with 2 loops
    // plays at 3 and 6 seconds.
    sequence.AppendInterval(delay).AppendCallback(Action::SelfContained([key] { PlaySoundNow(key); }));
    sequence.SetLoops(loop);
    return sequence;
}

std::string BabyKey(std::string_view format) {
    // fmt::runtime is needed because the format is not known at compile time; a malformed one
    // makes fmt throw.
    return fmt::format(fmt::runtime(format), TendraGameData::Instance()->GetBabyName());
}

void FadeToColor(Color color, float duration, Action endCallback) {
    BlockTouches(true);
    FadeTo(color, 1, duration, std::move(endCallback));
}

void JustFadeInWhite(Action endCallback) {
    FadeToColor(Color::White(), kJustFadeSeconds, std::move(endCallback));
}

void JustFadeOutWhite(Action endCallback) {
    FadeTo(Color::White(), 0, kJustFadeSeconds, Action::SelfContained([endCallback] {
               // Comes before `endCallback`, so whatever the callback sets is not overwritten.
               BlockTouches(false);
               endCallback();
           }));
}

void FadeInWithWhite(float duration, float duration2, Action endCallback, Action fadeCallback) {
    FadeInWithColor(Color::White(), duration, duration2, std::move(endCallback), std::move(fadeCallback));
}

void FadeInWithColor(Color color, float duration, float duration2, Action endCallback, Action fadeCallback) {
    // Captures copies, because this runs after the function has returned. The fade back is started
    // before `endCallback` is called: with 0.5 and 1, `endCallback` runs at 0.5 seconds and
    // `fadeCallback` at 1.5.
    FadeToColor(color, duration, Action::SelfContained([=] {
                    BlockTouches(false);
                    FadeTo(color, 0, duration2, fadeCallback);
                    endCallback();
                }));
}

}  // namespace TendraCommon
