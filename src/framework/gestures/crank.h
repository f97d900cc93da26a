#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/prelude.h"

namespace Engine {
class SpriteRenderer;
}

/// How far a step of the finger may lead, in degrees; a longer one is taken for a slip and counts nothing.
constexpr float kCrankMaxStep = 40;

/// Something wound round a hub in one direction, up to a total angle of any size.
class Crank {
public:
    enum class Way { Clockwise, CounterClockwise };
    /// What a step the wrong way does: nothing, or winding back towards the start.
    enum class Back { Holds, Unwinds };
    enum class Step { Ignored, Forward, WrongWay };

    explicit Crank(float angleMax = 1440, Way way = Way::Clockwise, Back back = Back::Holds)
        : _angleMax(angleMax), _way(way), _back(back) {}

    /// For a handle that is a child of the hub, with both axes locked. On each drag: turns the hub so that
    /// the handle catches up with the finger. False when the finger went the wrong way or ran too far ahead,
    /// and the handle stayed.
    bool Turn(Node* center, const Node* stick);

    /// On the press: the finger's steps are measured from here.
    void Grip();
    /// On each drag: the step round `hub` from the finger's previous position, which turns `hub` to the wound
    /// angle. A step of `kCrankMaxStep` or more is ignored, but the next is measured from where it ended.
    Step Wind(Node* hub);

    /// From 0 to 1.
    float Progress() const { return _angleSum / _angleMax; }
    bool IsDone() const { return _angleSum >= _angleMax; }
    /// The wound angle as a rotation: negative when clockwise.
    float Rotation() const { return _way == Way::Clockwise ? -_angleSum : _angleSum; }

private:
    /// The counter-clockwise angle from `from` to `to` round `hub`; none where either is on the hub.
    static std::optional<float> AngleRound(Vec2 hub, Vec2 from, Vec2 to);
    void Add(float degrees);

    float _angleMax;
    Way _way;
    Back _back;
    float _angleSum = 0;
    std::optional<Vec2> _finger;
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
