/*
 * Measures a stroke's travel along one axis from its press; movement across that axis counts
 * nothing.
 */
#include "framework/gestures/swipe.h"

#include "framework/toolbox/positions.h"

void Swipe::Begin() {
    _origin = TendraCommon::GetMouseWorldPosition();
}

bool Swipe::IsDone() const {
    const float covered = glm::dot(TendraCommon::GetMouseWorldPosition() - _origin, _direction);
    return (_eitherWay ? std::abs(covered) : covered) > _distance;
}
