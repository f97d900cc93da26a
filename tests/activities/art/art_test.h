#pragma once

#include <string>

#include "activities/art/art.h"
#include "support/activity_test.h"

/// The art workshop, entered as a baby's wish. Points are in the world.
class ArtTest : public ActivityTest {
protected:
    /// `start` is a value of the setting "art_start".
    void Enter(const std::string& start = "") { EnterAt(GameId::Art, start); }

    /// Plays on until that step waits for its first touch.
    template <class Step>
    Step* Reach(const std::string& start) {
        Enter(start);
        return PlayOnTo<Step>("", 1);
    }
};
