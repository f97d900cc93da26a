/*
 * Builds the tweens that move a dish over its target and tip it, and switches the physics of its
 * pieces.
 */
#include "activities/eating/tipping.h"

#include "engine/physics/rigidbody.h"

namespace {

constexpr float kTiltDegrees = 30;
constexpr float kTiltSeconds = 0.5f;

}  // namespace

Tween MoveOnto(Node* dish, const Collider* target) {
    return DoMoveHorizontal(dish, target->GetNode()->Position(), 0.5f);
}

// With `seconds` at 2 the dish is fully tilted from 0.5 to 2 and level at 2.5.
Sequence Tip(Node* dish, float seconds) {
    return Sequence(dish)
        .Insert(0, Tweens::Rotate(dish, kTiltDegrees, kTiltSeconds))
        .Insert(seconds, Tweens::Rotate(dish, 0, kTiltSeconds));
}

void SetFalling(const Node* pieces, bool falling) {
    for (Rigidbody* piece : pieces->GetAllInChildren<Rigidbody>()) piece->SetDynamic(falling);
}
