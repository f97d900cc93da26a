#pragma once

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "support/activity_test.h"

class BathTest : public ActivityTest {
protected:
    /// A visit that the baby wished for, or not. `start` is a value of the setting "bath_start".
    void Enter(bool wished = true, const std::string& start = "") {
        options.game.settings = {"language=english", "bath_start=" + start};
        EnterActivity(TendraGameData::Bath, wished);
    }

    /// Plays until that step waits for a touch of its own.
    template <class Step>
    Step* Reach(const std::string& start = "") {
        Enter(true, start);
        return PlayOnTo<Step>();
    }

    int Points() const { return Use<Preferences>().GetInt("ExpData"); }
};
