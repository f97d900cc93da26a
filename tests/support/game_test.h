#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/observation.h"
#include "engine/storage/preferences.h"
#include "support/report_log.h"

/// The whole game under the driver. A test fails if the game logs an error or misses anything, unless it
/// clears `reports` first.
class GameTest : public testing::Test, public Tracked {
protected:
    GameTest() {
        options.game.dataDir = dataFolder.Path();
        options.game.settings = {"language=english"};
    }

    void TearDown() override { EXPECT_THAT(reports.Problems(), testing::IsEmpty()); }

    /// Starts the game (empty: from the logo) with `options`. A game that is running is quit first, and what
    /// it saved is kept. `prepare` runs before the first frame: the place to fill in preferences.
    void Start(const std::string& scene, const std::function<void()>& prepare = {}) {
        driver.reset();
        options.game.scene = scene;
        driver.emplace(options, [&] {
            reports.Listen();
            if (prepare) prepare();
        });
    }

    static std::string Scene() { return Use<Scenes>().Current(); }
    /// The experience points saved so far, as a saved game keeps them.
    static int Points() { return Use<Preferences>().GetInt("ExpData"); }

    TempFolder dataFolder;
    DriverOptions options;
    ReportLog reports;
    std::optional<Driver> driver;
};
