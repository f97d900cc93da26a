#pragma once

#include <optional>
#include <vector>

#include "engine/tween/ease.h"

namespace Engine {

/// One value over the time of a clip.
class Keys {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The way from the key before; a smooth curve when there is none.
        std::optional<Ease> ease;
        bool step = false;
    };

    static Keys Timed(std::vector<Key> keys);
    /// Values at even distances over a clip of any length. Stepped ones each get an equal share of it.
    static Keys Spread(const std::vector<float>& values, bool stepped);
    static Keys Wave(float middle, float size, float cycles, float lag);

    float At(float time, float clipLength) const;
    /// The time of the last key; 0 for keys that take their times from the clip.
    float End() const { return _spread || _keys.empty() ? 0 : _keys.back().time; }
    bool VariesOverClip() const { return _spread && _keys.size() != 1; }

private:
    std::vector<Key> _keys;
    Curve _smooth;
    bool _spread = false;
    struct {
        float middle, size, cycles, lag;
    } _wave{};
};

}  // namespace Engine
