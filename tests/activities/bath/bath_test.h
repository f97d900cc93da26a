#pragma once

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "framework/activity.h"
#include "module/native/firebase_manager.h"
#include "support/game_test.h"

class BathTest : public GameTest {
protected:
    /// A visit that the baby wished for, or not.
    void Enter(bool wished = true) {
        Start(TendraGameData::Bath, [wished] {
            FirebaseManager::Instance()->Init();
            TendraGameData::Instance()->addExp = wished ? 1 : 0;
        });
    }

    /// Plays until that step waits for a touch of its own.
    template <class Step>
    Step* Reach() {
        Enter();
        driver->PlayUntil([] {
            return dynamic_cast<Step*>(BaseLifeCycle::Running()) &&
                   InputManager::Instance()->Touchables().size() > 1;
        });
        reports.Clear();
        return FindFirst<Step>();
    }

    void Press(Vec2 point) { driver->Press(ToPixel(point)); }
    void MoveTo(Vec2 point, float seconds = 0.3f) { driver->Move(ToPixel(point), seconds); }

    std::vector<std::string> SoundsWith(const std::string& text) const {
        std::vector<std::string> keys = reports.Values("sound", "key");
        std::erase_if(keys, [&](const std::string& key) { return key.find(text) == key.npos; });
        return keys;
    }

    int Points() const { return Use<Preferences>().GetInt("ExpData"); }
};
