#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/http.h"

/// Runs frames until `isOver`, giving the network real time in between. Fails the test if that never comes.
inline void StepUntil(const std::function<void()>& step, const std::function<bool()>& isOver) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (!isOver()) {
        ASSERT_LT(steady_clock::now(), deadline) << "waited in vain";
        if (Engine::Use<Engine::Http>().InFlight() > 0) std::this_thread::sleep_for(milliseconds(1));
        step();
    }
}
