/*
 * Draws everything from one shared generator by way of `Int`, so an added or dropped draw shifts
 * all later ones.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/service.h"

namespace Engine::Random {
namespace {

struct Source : Service {
    std::mt19937 generator;
};

}  // namespace

void Seed(std::uint32_t seed) {
    Use<Source>().generator.seed(seed);
}

float Value() {
    // A float holds whole numbers up to 2^24 exactly, so the largest draw, 2^24 - 1, does not
    // round up to 1.
    constexpr int kFloatSteps = 1 << 24;
    return static_cast<float>(Int(0, kFloatSteps)) / kFloatSteps;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Int(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution(min, maxExclusive - 1)(Use<Source>().generator);
}

}  // namespace Engine::Random
