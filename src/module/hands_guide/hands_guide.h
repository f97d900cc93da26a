#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Vorla::Module::HandsGuide::Scripts {

/// Base of the little animations in which a hand shows the child a gesture. A guide runs while it is enabled.
class HandsGuide : public Component {
public:
    virtual void StartHandGuide();
    virtual void StopHandGuide();

    bool playOnWake = true;
    /// Otherwise it plays once.
    bool loop = true;
    float loopInterval = 3;
    float startDelay = 1;
    Curve animationCurve;

    /// The hand: the first sprite renderer in it shows the picture.
    Ref<Node> handle;
    /// The open and the pressing hand, for the guides that press.
    Sprite basicSpr;
    Sprite holdSpr;
    /// Both optional.
    Ref<TrailRenderer> trailRenderer;
    AudioClipPtr audioClip;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopTween(); }

    virtual void StartTween();
    /// Ends the repetition, and the tweens that have been `Tagged`. Others run to their end.
    virtual void StopTween();
    virtual Routine CPlayAuto() = 0;
    virtual void PlayTweenOnce() = 0;

    Sequence Tagged();
    SpriteRenderer* Hand() const { return handle->GetInChildren<SpriteRenderer>(true); }
    /// An action that shows that picture of the hand.
    Action Showing(const Sprite& picture);
    void PlaySound() const;
    void ShowTrail(bool shown) const;

private:
    Ref<AudioSource> _audioSource;
    float _originTrailTime = 0;
};

}  // namespace Vorla::Module::HandsGuide::Scripts
