#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/temp_folder.h"
#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/prelude.h"
#include "engine/ui/pointer.h"
#include "support/network.h"
#include "support/report_log.h"

/// Where to touch the control of that name. Fails the test when no touch would reach one.
inline Vec2 CenterOfControl(const std::string& name) {
    for (const InterfaceTouchable& touchable : InterfaceTouchables()) {
        if (touchable.node->Name() == name) return touchable.screenRect.Center();
    }
    ADD_FAILURE() << name << " cannot be touched";
    return Vec2(-1);
}

/// An empty world with the baked assets and a data folder of its own. Tests can `Bind` callbacks.
class WorldTest : public testing::Test, public Tracked {
protected:
    WorldTest() {
        reports.Listen();
        Paths::SetData(dataFolder.Path());
        Use<Settings>().Set("language", "english");
        Use<Settings>().Set("network_reachable", "true");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); }

    /// For what waits on the network: see support/network.h.
    void RunUntil(const std::function<bool()>& isOver) {
        StepUntil([this] { Step(); }, isOver);
    }

    /// Makes `build` the scene, and runs its first frame.
    void Stage(std::function<void()> build, const std::string& name = "test") {
        Use<Scenes>().Add(name, std::move(build));
        Use<Scenes>().Load(name);
        Step();
    }

    /// One frame with the mouse doing this, at screen pixels (y up).
    void Mouse(Engine::Input::Motion motion, Vec2 position) {
        Engine::Input::QueueMouse(motion, position);
        Step();
    }
    void Click(Vec2 position) {
        Mouse(Engine::Input::Motion::Press, position);
        Mouse(Engine::Input::Motion::Release, position);
    }
    void PressBack() {
        Engine::Input::QueueBack(true);
        Engine::Input::QueueBack(false);
        Step(2);
    }

    TempFolder dataFolder;
    ReportLog reports;
    World world;
};
