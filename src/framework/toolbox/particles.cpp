/*
 * Switches emission through each system's `emitting` flag and looks up the system on a node.
 */
#include "framework/toolbox/particles.h"

#include "engine/particles/particle_system.h"

namespace TendraCommon {

void SetParticleEmission(ParticleSystem* module, bool value) {
    module->emitting = value;
}

// No entry may be null, since the single version writes through it; an empty list does nothing.
void SetParticleEmission(const std::vector<ParticleSystem*>& modules, bool value) {
    for (ParticleSystem* module : modules) SetParticleEmission(module, value);
}

ParticleSystem* GetEmissionModule(const Node* tr) {
    return tr->Get<ParticleSystem>();
}

ParticleSystem* GetMainModule(const Node* tr) {
    return tr->Get<ParticleSystem>();
}

}  // namespace TendraCommon
