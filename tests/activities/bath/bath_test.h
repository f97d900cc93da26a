#pragma once

#include <string>
#include <vector>

#include "activities/bath/washing/bath01_towel.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"

class BathTest : public ActivityTest {
protected:
    /// A visit that the baby wished for, or not. `start` is a value of the setting "bath_start".
    void Enter(bool wished = true, const std::string& start = "") { EnterAt(GameId::Bath, start, wished); }

    /// Plays until that step waits for a touch of its own.
    template <class Step>
    Step* Reach(const std::string& start = "") {
        Enter(true, start);
        return PlayOnTo<Step>();
    }

    /// Plays on to the towel, takes it up and holds it just above its first stain.
    Bath01Towel* HoldTheTowelAboveTheFirstStain() {
        auto* step = Reach<Bath01Towel>();
        const Vec2 stain = step->target[0]->Center();
        Press(step->obj->Position());
        driver->Wait(0.5f);
        MoveTo({stain.x, stain.y - 1.5f}, 0.2f);
        return step;
    }
};
