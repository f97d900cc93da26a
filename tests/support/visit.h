#pragma once

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "driver/driver.h"
#include "framework/data/tendra_game_data.h"

/// One play of an activity from start to end: which baby plays (-1: the one a new game begins with), the
/// route that its player takes, and the window's size. An activity's own cases derive from it and add what
/// they check.
struct Visit {
    int baby = -1;
    std::string route;
    int width = 1280;
    int height = 720;

    /// The baby's name, which its sound keys and the analytics carry.
    std::string Name() const { return TendraGameData::babyName.at(std::max(baby, 0)); }

    /// Gives the game this baby and this window.
    void ApplyTo(DriverOptions& options) const {
        options.baby = baby;
        options.game.width = width;
        options.game.height = height;
    }
};

inline void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.Name() << " " << visit.route << " " << visit.width << "x" << visit.height;
}

/// Names a case of `INSTANTIATE_TEST_SUITE_P` after its baby and its route.
struct VisitName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.Name() + "_" + info.param.route;
        std::ranges::replace_if(
            name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
        return name;
    }
};
