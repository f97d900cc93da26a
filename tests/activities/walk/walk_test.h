#pragma once

#include "activities/walk/walk01_stage01.h"
#include "engine/storage/preferences.h"
#include "module/native/firebase_manager.h"
#include "support/activity_test.h"

/// The walk under the driver, entered as a wish of the chosen baby.
class WalkTest : public ActivityTest {
protected:
    void Enter(const std::function<void()>& prepare = {}) {
        Start("104Walk", [prepare] {
            FirebaseManager::Instance()->Init();
            TendraGameData::Instance()->addExp = 1;
            if (prepare) prepare();
        });
    }

    /// Plays until the running step or stage is of that class and something takes a touch.
    template <class Step>
    Step* Reach(const std::string& route = "neat") {
        Enter();
        return PlayOnTo<Step>(route);
    }

    template <class Step>
    Step* PlayOnTo(const std::string& route = "neat") {
        driver->PlayUntil(
            [] {
                return dynamic_cast<Step*>(BaseLifeCycle::Running()) &&
                       InputManager::Instance()->Touchables().size() > 1;
            },
            route);
        reports.Clear();
        return dynamic_cast<Step*>(BaseLifeCycle::Running());
    }

    void DragTo(const Node* node, Vec2 point) {
        Press(node->Position());
        MoveTo(point);
        driver->Release();
    }
};
