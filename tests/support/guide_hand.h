#pragma once

#include <optional>

#include "driver/driver.h"
#include "driver/observation.h"
#include "module/hands_guide/drag_guides.h"

/// Waits up to `limit` seconds for a dragging guide hand to show, and then makes with the pointer the stroke
/// that it shows: a press where it begins, a steady move to where it ends, and a release. Returns how long
/// the hand took to show, or nothing when it did not.
inline std::optional<float> FollowHand(Driver& driver, const Node* hand, float limit) {
    using Vorla::Module::HandsGuide::Scripts::HandsGuideBetweenSpots;
    const int frames = FramesIn(limit);
    int waited = 0;
    while (!hand->ActiveInHierarchy()) {
        if (++waited > frames) return std::nullopt;
        driver.Step();
    }
    const auto* guide = hand->Get<HandsGuideBetweenSpots>();
    driver.Press(ToPixel(guide->startSpot->Position()));
    driver.Move(ToPixel(guide->endSpot->Position()), 0.6f);
    driver.Release();
    driver.Wait(0.1f);
    return static_cast<float>(waited) / static_cast<float>(FramesIn(1));
}
