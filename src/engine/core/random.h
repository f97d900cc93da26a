#pragma once

#include <cstdint>

/// The game's one source of chance. The same seed gives the same draws.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// From 0 up to, but without, 1.
float Value();
float Range(float min, float max);

/// From `min` up to, but without, `maxExclusive`; `min` when there is nothing between.
int Int(int min, int maxExclusive);

template <class List>
const auto& Pick(const List& list) {
    return list[Int(0, static_cast<int>(list.size()))];
}

}  // namespace Engine::Random
