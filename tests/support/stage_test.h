#pragma once

#include "framework/staging.h"
#include "module/input/input_manager.h"
#include "support/world_test.h"

/// A world with a fitted camera, and a mouse that is told where to go in world units.
class StageTest : public WorldTest {
protected:
    void StageWithCamera(const std::function<void()>& build) {
        Stage([build] {
            AddFittedCamera();
            build();
        });
    }

    void PressAt(Vec2 point) { Mouse(Input::Motion::Press, Camera::Main()->WorldToScreen(point)); }
    void MoveTo(Vec2 point) { Mouse(Input::Motion::Move, Camera::Main()->WorldToScreen(point)); }
    void Release() { Mouse(Input::Motion::Release, Input::PointerPosition()); }
    void DragFromTo(Vec2 from, Vec2 to) {
        PressAt(from);
        MoveTo(to);
        Release();
    }

    /// What ends a press while the finger still rests: the back key, the game sent to the background and
    /// back, and the input manager's pause.
    std::vector<std::function<void()>> Interruptions() {
        return {
            [this] { PressBack(); },
            [] { Application::SetPaused(true), Application::SetPaused(false); },
            [] { Vorla::Module::Input::InputManager::Instance()->SetPause(true); },
        };
    }

    /// A callback that writes `text` into `notes`.
    auto Note(const std::string& text) {
        return Bind([this, text] { notes.push_back(text); });
    }
    std::vector<std::string> Sounds() const { return reports.Values("sound", "key"); }
    /// Loads the table of the "object_" sounds.
    static void UseCommonSounds();

    std::vector<std::string> notes;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 2e-3f;
}
