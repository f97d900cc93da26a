#pragma once

#include "activities/walk/walk01_stage01.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"

/// The walk under the driver, entered as a wish of the chosen baby.
class WalkTest : public ActivityTest {
protected:
    void Enter(const std::function<void()>& prepare = {}) {
        EnterActivity(TendraGameData::Walk, true, prepare);
    }

    /// Plays until the running step or stage is of that class and something takes a touch.
    template <class Step>
    Step* Reach(const std::string& route = "neat") {
        Enter();
        return PlayOnTo<Step>(route);
    }

    void DragTo(const Node* node, Vec2 point) {
        Press(node->Position());
        MoveTo(point);
        driver->Release();
    }
};
