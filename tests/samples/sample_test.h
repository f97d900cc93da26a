#pragma once

#include "support/game_test.h"

/// Whether `expected` comes in `lines` in this order, with anything between.
inline bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto next = expected.begin();
    for (const std::string& line : lines) {
        if (next != expected.end() && line == *next) ++next;
    }
    return next == expected.end();
}

MATCHER_P(LogsInOrder, expected, "logs these in order: " + testing::PrintToString(expected)) {
    return InOrder(arg, expected);
}

/// A sample scene under the driver, worked by the names of what can be touched.
class SampleSceneTest : public GameTest {
protected:
    /// Long enough for a dialog to open, and for a button to take another press.
    static constexpr float kSettle = 1.1f;

    void Open(const std::string& scene) {
        Start(scene);
        driver->Wait(kSettle);
    }

    static std::optional<Vec2> Spot(const std::string& name) {
        for (const Touchable& touchable : Touchables()) {
            if (touchable.node->Name() == name) return touchable.spot;
        }
        return std::nullopt;
    }

    void Tap(const std::string& name, float wait = kSettle) {
        const std::optional<Vec2> spot = Spot(name);
        ASSERT_TRUE(spot) << name << " cannot be touched";
        driver->Tap(*spot);
        driver->Wait(wait);
    }

    void Type(const std::string& text) {
        driver->Type(text);
        driver->Wait(kSettle);
    }

    /// The lines logged at "info" since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines = reports.Logged("info");
        lines.erase(lines.begin(),
                    lines.begin() + static_cast<std::ptrdiff_t>(std::min(_taken, lines.size())));
        _taken += lines.size();
        return lines;
    }

    static std::string DialogType() {
        const std::optional<Dialog> dialog = TopDialog();
        return dialog ? dialog->type : "";
    }

private:
    std::size_t _taken = 0;
};
