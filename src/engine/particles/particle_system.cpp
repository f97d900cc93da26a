/*
 * Runs one effect's particles from birth to drawing. Each frame `LateUpdate` moves the live
 * particles, drops those whose time is up and only then lets `RunCycle` emit, so a new particle
 * starts at age 0 and moves from the next frame on. `RunCycle` turns rate and bursts into a number
 * of particles owed, and `Emit` places them one by one. `AddParticles` sets an effect up on a node
 * and calls itself for its companions.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

constexpr float kSwaysPerSecond = 0.7f;

float Within(ParticleEffect::Range range) {
    return Random::Range(range.low, range.high);
}

/// Reads a list of values that are spread evenly over 0..1.
float Sample(const std::vector<float>& values, float t) {
    // The list needs at least one value. For {1, 1, 1, 0} at 0.9 the place is 2.7, which blends
    // 0.7 of the way from the third value to the fourth: 0.3. At 1 the index is the last, and the
    // `min` keeps its neighbour inside the list.
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

}  // namespace

// The effect is kept by reference and has to outlive the system. `loop` is a copy, so it can
// change for this system alone.
ParticleSystem::ParticleSystem(const ParticleEffect& effect) : loop(effect.loop), _effect(effect) {
    for (const std::string& name : effect.pictures) _pictures.push_back(Sprite::Find(name));
}

void ParticleSystem::Play() {
    _playing = true;
    _time = -_effect.delay;
    _nextBurst = 0;
    _owed = 0;
}

void ParticleSystem::OnEnable() {
    Clear();
    Play();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += (particle.down * _effect.gravity - particle.velocity * _effect.drag) * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_playing) RunCycle(seconds);
}

void ParticleSystem::RunCycle(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    _owed += _effect.rate * seconds;
    // Without `loop` only the first burst passes, as `_nextBurst` then moves on from 0.
    if (_time >= _nextBurst && (loop || _nextBurst == 0)) {
        _owed += _effect.burst;
        _nextBurst += _effect.duration;
    }
    // The debt is paid off even while `emitting` is false; otherwise the withheld particles would
    // all burst out once it is true again.
    for (; _owed >= 1; --_owed) {
        if (emitting) Emit();
    }
    _playing = loop || _time < _nextBurst;
}

void ParticleSystem::Emit() {
    Particle& particle = _particles.emplace_back();
    particle.space = GetNode()->WorldTransform();
    // The world's down as seen from the node, so that gravity pulls the same way however the node
    // is turned.
    particle.down = Normalized(particle.space.Inverse().Vector({0, -1}));
    particle.position = _effect.offset;
    for (const int axis : {0, 1}) particle.position[axis] += _effect.box[axis] * Random::Range(-0.5f, 0.5f);
    // The square root spreads births evenly over the disc; without it they would crowd at the
    // centre.
    const float distance = _effect.radius * std::sqrt(Random::Value());
    particle.position += Direction(Random::Range(0, 360)) * distance;
    const float heading = _effect.direction + _effect.spread * Random::Range(-0.5f, 0.5f);
    particle.velocity = Direction(heading) * Within(_effect.speed);
    particle.lifetime = Within(_effect.lifetime);
    particle.size = Within(_effect.size);
    particle.rotation = Within(_effect.rotation);
    particle.spin = Within(_effect.spin);
    particle.swayPhase = Random::Value();
    particle.picture = Random::Int(0, static_cast<int>(_pictures.size()));
    particle.color = Random::Pick(_effect.colors);
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float sway =
            _effect.sway * Direction(360 * (particle.swayPhase + particle.age * kSwaysPerSecond)).y;
        const float rotation = particle.rotation + (_effect.align ? AngleOf(particle.velocity) + 90 : 0);
        const Affine local = Affine::Of(particle.position + Vec2(sway, 0), rotation,
                                        Vec2(particle.size * Sample(_effect.grow, life)));
        const Affine& space = _effect.follow ? GetNode()->WorldTransform() : particle.space;
        list.Add(_pictures[particle.picture], space * local,
                 particle.color.WithAlpha(Sample(_effect.fade, life)) * color,
                 _effect.additive ? Blend::Additive : Blend::Normal);
    }
}

ParticleSystem* AddParticles(Node* parent, const std::string& name, Vec2 position, int order) {
    // Static, because the system keeps a reference to it. With no rate and no burst it emits
    // nothing.
    static const ParticleEffect kReportedAsMissing;
    const ParticleEffect* effect = ParticleEffect::Find(name);
    if (!effect) effect = &kReportedAsMissing;
    Node* node = Node::Create(name.substr(name.rfind('/') + 1), parent, position);
    auto* system = node->Add<ParticleSystem>(*effect);
    system->sortingOrder = order;
    for (const std::string& companion : effect->with) AddParticles(node, companion, Vec2(0), order);
    return system;
}

}  // namespace Engine
