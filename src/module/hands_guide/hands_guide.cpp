/*
 * Holds the common life of a hand guide: enabling it starts the animation if playOnWake is set,
 * and StartTween chooses between the repeating routine and the single pass that subclasses supply.
 * Awake prepares the optional sound and trail that PlaySound and ShowTrail use later.
 */
#include "module/hands_guide/hands_guide.h"

namespace Vorla::Module::HandsGuide::Scripts {

void HandsGuide::Awake() {
    if (audioClip) {
        _audioSource = GetNode()->Add<AudioSource>();
        _audioSource->SetClip(audioClip);
    }
    if (trailRenderer) {
        // Saved before ShowTrail first overwrites the time, since showing the trail restores this
        // value.
        _originTrailTime = trailRenderer->time;
        trailRenderer->startWidth *= GetNode()->LocalScale().x;
    }
}

void HandsGuide::OnEnable() {
    if (playOnWake) StartTween();
}

void HandsGuide::StartHandGuide() {
    Log::Info("StartHandGuide");
}

void HandsGuide::StopHandGuide() {
    Log::Info("StopHandGuide");
}

void HandsGuide::StartTween() {
    if (loop) {
        StartRoutine(CPlayAuto());
    } else {
        PlayTweenOnce();
    }
}

// All of its routines: a guide that was started twice has two.
void HandsGuide::StopTween() {
    // Both calls are needed: killing tweens alone would leave a routine free to start new ones.
    Tweens::Kill(this);
    StopAllRoutines();
}

Sequence HandsGuide::Tagged() {
    const Sequence sequence(this);
    sequence.SetTarget(this);
    return sequence;
}

Action HandsGuide::Showing(const Sprite& picture) {
    return Bind([this, picture] { Hand()->sprite = picture; });
}

void HandsGuide::PlaySound() const {
    if (_audioSource) _audioSource->Play();
}

void HandsGuide::ShowTrail(bool shown) const {
    if (trailRenderer) trailRenderer->time = shown ? _originTrailTime : -1;
}

}  // namespace Vorla::Module::HandsGuide::Scripts
