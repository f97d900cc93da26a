#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "framework/activity.h"
#include "module/native/firebase_manager.h"
#include "support/game_test.h"

class BathTest : public GameTest {
protected:
    /// A visit that the baby wished for, or not. `start` is a value of the setting "bath_start".
    void Enter(bool wished = true, const std::string& start = "") {
        options.game.settings = {"language=english", "bath_start=" + start};
        Start(TendraGameData::Bath, [wished] {
            FirebaseManager::Instance()->Init();
            TendraGameData::Instance()->addExp = wished ? 1 : 0;
        });
    }

    /// Plays until that step waits for a touch of its own.
    template <class Step>
    Step* Reach(const std::string& start = "") {
        Enter(true, start);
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

    /// With the pointer held: goes round `center` by `turns`, counter-clockwise when positive, a frame a
    /// step.
    void Circle(Vec2 center, float radius, float turns, int frames) {
        const Vec2 from = ToWorld(driver->Pointer()) - center;
        const float start = std::atan2(from.y, from.x);
        for (int frame = 1; frame <= frames; ++frame) {
            const float angle =
                start + 6.2831853f * turns * static_cast<float>(frame) / static_cast<float>(frames);
            MoveTo(center + radius * Vec2(std::cos(angle), std::sin(angle)), 0);
        }
    }
};
