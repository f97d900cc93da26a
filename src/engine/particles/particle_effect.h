#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// One entry of an effects.toml, in world units; docs/effects.md explains the fields.
struct ParticleEffect {
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Reports an effect that does not exist as missing, logs what is wrong with a bad one, and gives null.
    static const ParticleEffect* Find(const std::string& name);
    /// The names of all effects of a folder.
    static std::vector<std::string> NamesIn(const std::string& folder);

    std::vector<std::string> with;
    std::vector<std::string> pictures;
    std::vector<Color> colors{Color::White()};
    float burst = 0;
    float rate = 0;
    float duration = 0.2f;
    float delay = 0;
    bool loop = false;
    Range lifetime{1, 1};
    Vec2 offset{0};
    float radius = 0;
    Vec2 box{0};
    float direction = 90;
    float spread = 360;
    Range speed;
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    Range size{1, 1};
    std::vector<float> grow{1};
    std::vector<float> fade{1, 1, 1, 0};
    Range rotation;
    Range spin;
    bool align = false;
    bool follow = false;
    bool additive = false;
};

}  // namespace Engine
