/*
 * Supplies the moves for pouring from a dish: settling over a spot, tipping, releasing the loose
 * pieces and setting the draw order of layers.
 */
#include "framework/gestures/pouring.h"

#include "engine/physics/rigidbody.h"
#include "framework/toolbox/animations.h"
#include "framework/toolbox/moves.h"

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kTiltDegrees = 30;
constexpr float kTiltSeconds = 0.5f;

}  // namespace

Tween MoveOnto(Node* dish, const Node* spot) {
    return TendraCommon::DoMoveHorizontal(dish, spot->Position(), kSettleSeconds);
}

Tween MoveOnto(Node* dish, const Collider* target) {
    return MoveOnto(dish, target->GetNode());
}

Sequence Tip(Node* dish, float seconds) {
    // With `seconds` at 2, the dish is tilted by 0.5 s, starts back at 2 s and is level at 2.5 s.
    return Sequence(dish)
        .Insert(0, Tweens::Rotate(dish, kTiltDegrees, kTiltSeconds))
        .Insert(seconds, Tweens::Rotate(dish, 0, kTiltSeconds));
}

void SetFalling(const Node* pieces, bool falling) {
    for (Rigidbody* piece : pieces->GetAllInChildren<Rigidbody>()) piece->SetDynamic(falling);
}

void SetLayerOrders(std::span<const Ref<Skeleton>> layers, int order) {
    // From order 5, three layers get 5, 6 and 7.
    for (Skeleton* layer : layers) TendraCommon::ChangeSkeletonOrder(layer, order++);
}
