#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "module/core/singleton.h"

/// The scene's pool of particle effects, by index. Play one and forget it: unless it loops, it returns to the
/// pool when it is spent.
class EffectManager : public Vorla::Module::Core::Singleton<EffectManager> {
public:
    /// As `max`: make a new instance when none of the right kind is there.
    static constexpr int kNoLimit = -1;

    /// With a `max`, only that many instances are looked at, and null is returned when all are busy.
    Node* PlayEffect(int index, Vec2 pos, int max = kNoLimit);
    /// The first instance that is playing (`value` true) or idle.
    Node* FindEffect(int index, int max, bool value);
    void PlaySound(int index) const;
    /// Every instance vanishes at once.
    void StopEffect(int index);
    /// The first playing instance stops emitting; its particles live on.
    void EmissionOff(int index);

    void PlayEffectTimer(int index, Vec2 pos, float timer);
    /// Plays that very instance, if it is idle.
    void PlayEffectId(int index, Vec2 pos, int id);
    void StopEffectId(int index, int id);
    void StopLoopEffect(int index);

    std::vector<Template> effects;
    /// The key that is played with each effect; empty or missing for none.
    std::vector<std::string> sounds;

protected:
    void Awake() override;

private:
    Node* Container(int index) const { return GetNode()->Child(index); }
    Node* AddInstance(int index);
    void Play(int index, Node* instance, Vec2 pos) const;
};

/// On the root of a pooled effect: draws it above the scene, and hides it when its particles are spent.
class ParticleScaler : public Component {
public:
    void Init();
    void SetParticleSortingSorder(int order);
    void ParticleScaleChange();

    float scaleSize = 1;

protected:
    void OnEnable() override { Init(); }
    void OnDisable() override { _tween.Kill(); }

private:
    int _particleSortingOrder = 990;
    Tween _tween;
    float _maxTime = 0;
};

/// Plays an effect wherever the screen is pressed.
class ScreenTouchEffect : public Component {
public:
    int index = 0;

protected:
    void Update() override;
};

/// Plays the pool's effect of that index, as an activity's enumeration names it.
template <class Index>
requires std::is_enum_v<Index> Node* PlayEffect(Index index, Vec2 position = Vec2(0)) {
    return EffectManager::Instance()->PlayEffect(static_cast<int>(index), position);
}
