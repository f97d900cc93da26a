#pragma once

// What several stages of the bath put on stage.

#include "activities/bath/bath.h"
#include "framework/staging.h"

class BathHose;

struct BathTub {
    Skeleton* back;
    Skeleton* front;
};

/// The tub standing on `floor`, with plain water and a little splash, between the baby's layers.
BathTub AddBathTub(Node* parent, Vec2 floor);

/// The toy duck, which squeaks when it is pressed.
Node* AddRubberDuck(Node* parent, Vec2 position);

/// Particles that wait for `SetParticleEmission`.
ParticleSystem* AddBathParticlesOff(Node* parent, const std::string& effect, Vec2 position, int order);

/// The shower head, on a hose that runs in from `hoseFrom`. Its first child is where the spray leaves it,
/// its second where the hose joins it.
Node* AddBathShowerHead(Node* parent, Node* stepNode, Vec2 hoseFrom, Vec2 hoseBend);
