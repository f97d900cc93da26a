#pragma once

#include "framework/activity.h"

/// A toy that swims about the tub: a creature or the boat turns towards its goals, the bath bomb crosses
/// from side to side.
class Bath03StageFish : public Component {
public:
    enum State { kSwims = 0, kCrosses = 1 };

    /// Rolls its speeds anew.
    void Init();
    /// 0 stops it, and its turning, until `Init`.
    void SetSpeed(float factor) {
        speed *= factor;
        angleSpeed *= factor;
    }
    float Speed() const { return speed; }
    float AngleSpeed() const { return angleSpeed; }
    /// Its number: the kind of a creature, 10 for the bath bomb, and more for the boat.
    int Id() const { return std::stoi(GetNode()->Name()); }

    /// No new goal is chosen inside it.
    Ref<Collider> area;
    Vec2 goal{0};
    int state = kSwims;

protected:
    void Start() override { Init(); }

private:
    float speed = 1;
    float angleSpeed = 80;
};
