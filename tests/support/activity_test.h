#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "framework/activity.h"
#include "module/native/firebase_manager.h"
#include "support/game_test.h"

/// An activity under the driver, touched in world units and heard by its sound keys.
/// How often a hand's pointer reports, in frames: every frame when it is quick, every few when it is slow,
/// and once a picture in a window that draws slowly. For `INSTANTIATE_TEST_SUITE_P` with `PointerPaceName`.
inline auto PointerPaces() {
    return testing::Values(1, 3, 6, 12);
}
inline std::string PointerPaceName(const testing::TestParamInfo<int>& every) {
    return "EveryFrames" + std::to_string(every.param);
}

class ActivityTest : public GameTest {
protected:
    /// Starts `scene` as a visit that the chosen baby wished for, or not. `prepare` runs before the first
    /// frame.
    void EnterActivity(const std::string& scene, bool wished = true,
                       const std::function<void()>& prepare = {}) {
        const auto record = std::ranges::find(kActivities, scene, &ActivityRecord::scene);
        const int game = record == kActivities.end() ? 0 : static_cast<int>(record->id);
        Start(scene, [wished, prepare, game] {
            FirebaseManager::Instance()->Init();
            TendraGameData::Instance()->BeginVisit({TendraGameData::kNone, game, wished});
            if (prepare) prepare();
        });
    }

    /// Plays on by `route` until a step or stage of that class runs and at least `touchables` things take a
    /// touch; a scene's own toys, like the bath's duck, count too. What was reported until then is cleared.
    template <class Step>
    Step* PlayOnTo(const std::string& route = "", std::size_t touchables = 2) {
        Step* step = PlayOnKeeping<Step>(route, touchables);
        reports.Clear();
        return step;
    }

    /// The same, but what was reported on the way stays, for a test that counts from the start of the visit.
    template <class Step>
    Step* PlayOnKeeping(const std::string& route = "", std::size_t touchables = 2) {
        driver->PlayUntil(
            [touchables] {
                return dynamic_cast<Step*>(BaseLifeCycle::Running()) &&
                       InputManager::Instance()->Touchables().size() >= touchables;
            },
            route);
        return dynamic_cast<Step*>(BaseLifeCycle::Running());
    }

    void Press(Vec2 point) { driver->Press(ToPixel(point)); }
    void MoveTo(Vec2 point, float seconds = 0.3f) { driver->Move(ToPixel(point), seconds); }
    Vec2 Pointer() const { return ToWorld(driver->Pointer()); }

    /// Starts the activity as a visit at the place that `start`, a value of its start setting, names; empty
    /// for the beginning. The game speaks English.
    void EnterAt(GameId activity, const std::string& start, bool wished = true) {
        options.game.settings = {"language=english",
                                 fmt::format("{}={}", Activity(activity).startSetting, start)};
        EnterActivity(SceneOf(activity), wished);
    }

    /// With the pointer held: round `center` by `degrees`, counter-clockwise when positive, a frame for each
    /// `step`, starting from `from`.
    void Turn(Vec2 center, Vec2 from, float degrees, float step = 6) {
        const Vec2 arm = from - center;
        const int steps = static_cast<int>(std::abs(degrees) / step);
        for (int i = 1; i <= steps; ++i) {
            const float angle = Radians(std::copysign(step, degrees) * static_cast<float>(i));
            const Vec2 turned(arm.x * std::cos(angle) - arm.y * std::sin(angle),
                              arm.x * std::sin(angle) + arm.y * std::cos(angle));
            MoveTo(center + turned, Time::kStep);
        }
    }

    /// The keys of the sounds started so far that contain `text`, in order.
    std::vector<std::string> SoundsWith(const std::string& text) const {
        std::vector<std::string> keys = reports.Values("sound", "key");
        std::erase_if(keys, [&](const std::string& key) { return key.find(text) == key.npos; });
        return keys;
    }

    int TimesHeard(const std::string& key) const {
        const std::vector<std::string> keys = reports.Values("sound", "key");
        return static_cast<int>(std::ranges::count(keys, key));
    }

    /// With the pointer held: small strokes round `at` for that long, a report every `every` frames. A quick
    /// hand's pointer reports every frame, a slow one's every few, and a window that draws slowly once a
    /// picture: a rub lasts as long as the hand moves, whichever.
    void Scrub(Vec2 at, float seconds, int every = 1) {
        for (int frame = 0; frame < FramesIn(seconds); frame += every) {
            _scrubSide = -_scrubSide;
            MoveTo(at + Vec2(0.04f * _scrubSide, 0), 0);
            driver->Wait(static_cast<float>(every - 1) / Time::kFramesPerSecond);
        }
    }

private:
    float _scrubSide = 1;
};
