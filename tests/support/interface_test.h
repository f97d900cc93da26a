#pragma once

#include "engine/ui/staging.h"
#include "support/world_test.h"

/// A world in which the interface is worked through the pointer, by the names of its nodes.
class InterfaceTest : public WorldTest {
protected:
    using Motion = Engine::Input::Motion;

    static std::vector<std::string> TouchableNames() {
        std::vector<std::string> names;
        for (const InterfaceTouchable& touchable : InterfaceTouchables())
            names.push_back(touchable.node->Name());
        return names;
    }

    static Vec2 CenterOf(const std::string& name) { return CenterOfControl(name); }

    void Tap(const std::string& name) { Click(CenterOf(name)); }

    /// The pointer rests before it lifts, so that nothing is thrown.
    void Drag(Vec2 from, Vec2 by) {
        Mouse(Motion::Press, from);
        for (int i = 1; i <= 10; ++i) Mouse(Motion::Move, from + by * (static_cast<float>(i) / 10));
        Step(30);
        Mouse(Motion::Release, from + by);
    }

    void Type(const std::string& text) {
        Engine::Input::QueueText(text);
        Step(2);
    }

    /// A callback that notes `what` in `calls`.
    auto Note(const std::string& what) {
        return Bind([this, what] { calls.push_back(what); });
    }

    /// What was noted since the last time.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};
