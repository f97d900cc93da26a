#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Emits and draws the particles of one effect. They take the node's scale and rotation, and are tinted with
/// `color`. It starts anew whenever it is enabled.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Starts the first cycle again. Live particles stay.
    void Play();
    /// Ends the emission until the next `Play`. Live particles stay.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// The time from `Play` to the end of the first cycle, and the longest life of a particle.
    float Duration() const { return _effect.delay + _effect.duration; }
    float Lifetime() const { return _effect.lifetime.high; }

    void Draw(DrawList& list) override;

    bool loop;
    /// While false the cycles run on but no particle is born.
    bool emitting = true;

private:
    struct Particle {
        /// The node as it stood at the birth. Position and velocity are in that space.
        Affine space;
        Vec2 position;
        Vec2 velocity;
        /// Which way gravity pulls in that space.
        Vec2 down;
        float age = 0;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float swayPhase;
        int picture;
        Color color;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void RunCycle(float seconds);
    void Emit();

    const ParticleEffect& _effect;
    std::vector<Sprite> _pictures;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _nextBurst = 0;
    float _owed = 0;  // The part of a particle that the rate has earned so far.
};

/// Stages an effect of an effects.toml on a new node, and those that play with it on nodes below.
ParticleSystem* AddParticles(Node* parent, const std::string& name, Vec2 position = Vec2(0), int order = 0);

}  // namespace Engine
