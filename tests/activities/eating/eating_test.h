#pragma once

#include "activities/eating/eating.h"
#include "support/activity_test.h"

/// The eating scene, entered as a baby's wish. Points are in the world.
class EatingTest : public ActivityTest {
protected:
    static constexpr const char* kScene = SceneOf(GameId::Eating);

    /// `start` is a value of the setting "eating_start".
    void Enter(const std::string& start = "") { EnterAt(GameId::Eating, start); }

    /// Plays on until that step waits for its first touch, keeping what was heard on the way.
    template <class Step>
    Step* Reach(const std::string& start) {
        Enter(start);
        return PlayOnKeeping<Step>("", 1);
    }

    /// Presses, moves, lets go, and waits for what comes of it.
    void Drag(Vec2 from, Vec2 to, float wait = 1) {
        Press(from);
        MoveTo(to);
        driver->Release();
        driver->Wait(wait);
    }

    static bool TakesTouches(const Node* node) { return node->Get<UserInput>()->IsActiveAndEnabled(); }
};
