#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Engine {
class ParticleSystem;
}

/// The toolbox's particle switches.
namespace TendraCommon {

/// Particles that are already out live on.
void SetParticleEmission(ParticleSystem* module, bool value);
void SetParticleEmission(const std::vector<ParticleSystem*>& modules, bool value);

/// The node's particle system, which holds its emission switch and its main settings alike.
ParticleSystem* GetEmissionModule(const Node* tr);
ParticleSystem* GetMainModule(const Node* tr);

}  // namespace TendraCommon
