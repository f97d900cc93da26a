#pragma once

#include "activities/eating/eating.h"
#include "engine/storage/preferences.h"
#include "module/native/firebase_manager.h"
#include "support/game_test.h"

/// The eating scene, entered as a baby's wish. Points are in the world.
class EatingTest : public GameTest {
protected:
    static constexpr const char* kScene = TendraGameData::Eating;

    /// `start` is a value of the setting "eating_start".
    void Enter(const std::string& start = "") {
        options.game.settings = {"language=english", "eating_start=" + start};
        Start(kScene, [] {
            FirebaseManager::Instance()->Init();
            TendraGameData::Instance()->addExp = 1;
        });
    }

    /// Plays on until that step waits for its first touch.
    template <class Step>
    Step* Reach(const std::string& start) {
        Enter(start);
        driver->PlayUntil([] {
            return dynamic_cast<Step*>(BaseLifeCycle::Running()) &&
                   !InputManager::Instance()->Touchables().empty();
        });
        return dynamic_cast<Step*>(BaseLifeCycle::Running());
    }

    void Press(Vec2 point) { driver->Press(ToPixel(point)); }
    void MoveTo(Vec2 point, float seconds = 0.3f) { driver->Move(ToPixel(point), seconds); }

    /// Presses, moves, lets go, and waits for what comes of it.
    void Drag(Vec2 from, Vec2 to, float wait = 1) {
        Press(from);
        MoveTo(to);
        driver->Release();
        driver->Wait(wait);
    }

    static bool TakesTouches(const Node* node) { return node->Get<UserInput>()->IsActiveAndEnabled(); }
    static int Experience() { return Use<Preferences>().GetInt("ExpData"); }

    int TimesHeard(const std::string& key) const {
        return static_cast<int>(std::ranges::count(reports.Values("sound", "key"), key));
    }
};
