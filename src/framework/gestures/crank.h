#pragma once

#include <array>
#include <string>

#include "engine/prelude.h"

namespace Engine {
class SpriteRenderer;
}

/// A handle that is wound clockwise round a hub. The handle is a child of the hub, with both axes locked.
class Crank {
public:
    explicit Crank(float angleMax = 1440) : _angleMax(angleMax) {}

    /// On each drag: turns the hub so that the handle catches up with the finger. False when the finger went
    /// backwards or ran too far ahead, and the handle stayed.
    bool Turn(Node* center, const Node* stick);

    /// From 0 to 1.
    float Progress() const { return _angleSum / _angleMax; }
    bool IsDone() const { return _angleSum >= _angleMax; }

private:
    float _angleMax;
    float _angleSum = 0;
};

/// Two arrows that circle clockwise, to show that something wants turning. They are its node's children.
class TurnArrows : public Component {
public:
    /// A guide in which they fade in, go round twice and fade out.
    Sequence Guide(const std::string& soundId, float delay, int loop) const;
    /// The same, while the hub of a crank is nudged twice by `degrees`.
    Sequence CrankGuide(Node* hub, float degrees, const std::string& soundId, float delay, int loop) const;

    std::array<Ref<SpriteRenderer>, 2> arrows;
};
