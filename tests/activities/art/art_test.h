#pragma once

#include "activities/art/art.h"
#include "engine/storage/preferences.h"
#include "module/native/firebase_manager.h"
#include "support/game_test.h"

/// The art workshop, entered as a baby's wish. Points are in the world.
class ArtTest : public GameTest {
protected:
    /// `start` is a value of the setting "art_start".
    void Enter(const std::string& start = "") {
        options.game.settings = {"language=english", "art_start=" + start};
        Start(TendraGameData::Art, [] {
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

    static int Experience() { return Use<Preferences>().GetInt("ExpData"); }

    int TimesHeard(const std::string& key) const {
        return static_cast<int>(std::ranges::count(reports.Values("sound", "key"), key));
    }
};
