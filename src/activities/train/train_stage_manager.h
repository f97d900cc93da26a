#pragma once

#include <array>
#include <string>
#include <vector>

#include "module/core/singleton.h"

/// What the child chose while decorating, kept for the ride. It lives and dies with the scene.
class TrainStageManager : public Vorla::Module::Core::Singleton<TrainStageManager> {
public:
    static constexpr int kNotChosen = -1;

    /// The design of each decorated stop: entries 0 to 2 for ride stops 0 to 2, 3 to 5 for stops 4 to 6.
    std::array<int, 6> objectData{kNotChosen, kNotChosen, kNotChosen, kNotChosen, kNotChosen, kNotChosen};
    /// The skin of each car; empty while none was chosen.
    std::array<std::string, 3> trainData;
    /// The doll in each car, or `kNotChosen`.
    std::array<int, 3> dollData{kNotChosen, kNotChosen, kNotChosen};
    /// The order of the things on the wall, so that the ride passes them as the decorating did.
    std::vector<int> objectIndex;
};
