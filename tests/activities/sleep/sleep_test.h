#pragma once

#include "engine/storage/preferences.h"
#include "support/activity_test.h"

/// The bedtime scene, entered as a baby's wish. Points are in the world.
class SleepTest : public ActivityTest {
protected:
    static constexpr const char* kScene = SceneOf(GameId::Sleep);

    /// With `lesson` the star fishing begins with its lesson, as on a first visit.
    void Enter(bool lesson = true) {
        EnterActivity(kScene, true, [lesson] {
            if (!lesson) TendraGameData::Instance()->SetTutorial("SleepStage02", 1);
        });
    }

    /// Plays on until that step waits for its first touch.
    template <class Step>
    Step* Reach(bool lesson = true) {
        Enter(lesson);
        driver->PlayUntil([] {
            return dynamic_cast<Step*>(BaseLifeCycle::Running()) &&
                   !InputManager::Instance()->Touchables().empty();
        });
        return dynamic_cast<Step*>(BaseLifeCycle::Running());
    }

    /// Plays on until the node takes touches.
    void WaitForTouch(const Node* node) {
        driver->PlayUntil([node] { return node->Get<UserInput>()->IsActiveAndEnabled(); });
    }
    static Vec2 TouchCentre(const Node* node) { return node->Get<UserInput>()->touchCollider->Center(); }

    void Tap(Vec2 point) {
        Press(point);
        driver->Release();
    }
};
