/*
 * Feeds text commands to `RunScript` and checks the JSON lines and exit code that come back. `Run`
 * parses the output into `lines`, which `Events` filters by kind; both speak of the latest run
 * alone, while `options` carries over from one run to the next within a test. Mistakes in commands
 * or options surface as a `UsageError`, whereas a play that gets stuck is reported by exit code 1.
 */
#include "driver/script.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "framework/data/tendra_game_data.h"
#include "support/web_service.h"

namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The driver as outside scripts see it: commands in, lines of JSON and an exit code out.
class ScriptTest : public testing::Test {
protected:
    // The language is fixed because tests look for words on the screen.
    ScriptTest() { options.game.settings = {"language=english"}; }

    // A line that is not JSON makes the parser throw, so stray output fails the test. When
    // `RunScript` itself throws, `lines` keeps the previous run.
    int Run(const std::string& scene, const std::string& commands) {
        options.game.scene = scene;
        std::istringstream input(commands);
        std::stringstream output;
        const int exitCode = RunScript(options, input, output);
        lines.clear();
        for (std::string line; std::getline(output, line);) lines.push_back(Json::parse(line));
        return exitCode;
    }

    std::vector<Json> Events(const std::string& kind) const {
        std::vector<Json> events;
        std::ranges::copy_if(lines, std::back_inserter(events),
                             [&](const Json& line) { return line.at("event") == kind; });
        return events;
    }

    // Returns "x y", ready to follow `tap` or `press`. If nothing has that name, the result is a
    // sentence, which matches no coordinates and is no valid argument, so the failure shows what
    // was missing.
    static std::string PlaceOf(const Json& state, const std::string& name) {
        for (const Json& touchable : state.at("touchables")) {
            if (touchable.at("name") == name)
                return touchable.at("x").dump() + " " + touchable.at("y").dump();
        }
        return name + " cannot be touched";
    }

    DriverOptions options;
    std::vector<Json> lines;
};

TEST_F(ScriptTest, EachEventHasItsTimeAndItsFields) {
    // Each kind must occur at least once in the run below, and all its events must have these
    // fields.
    const std::map<std::string, std::vector<std::string>> fields{
        {"state", {"scene", "step", "dialog", "camera", "touchables"}},
        {"stats", {"update_ms_p99", "frame_ms_p95", "draw_calls_max", "load_ms_max", "peak_mb"}},
        {"scene", {"name"}},
        {"step", {"name"}},
        {"sound", {"key"}},
        {"animation", {"object", "name"}},
        {"plugin", {"method", "args"}},
        {"analytics", {"name"}},
        {"log", {"level", "text"}},
    };
    // The blank line among the commands must be skipped without an error.
    EXPECT_EQ(Run("", "play\nplay\n\nplay\nwait 1.5\nstate\nstats\n"), 0);
    for (const auto& [kind, names] : fields) {
        EXPECT_THAT(Events(kind), Not(IsEmpty())) << kind;
        for (const Json& event : Events(kind)) {
            for (const std::string& name : names) EXPECT_TRUE(event.contains(name)) << event;
        }
    }
    const Json state = Events("state").at(0);
    EXPECT_EQ(state.at("scene"), "04.Intro");
    EXPECT_EQ(state.at("step"), Events("step").back().at("name"));
    // The last `play` ends as the scene changes, so the time since then is just the `wait` of 1.5
    // s.
    EXPECT_NEAR(state.at("t").get<double>() - Events("scene").back().at("t").get<double>(), 1.5, 0.05);
}

TEST_F(ScriptTest, WhatStateListsCanBeTouchedThereAndQuittingEndsTheRun) {
    Run("3.Home", "wait 1\nstate\nback\nwait 1\nstate\n");
    const Json title = Events("state").at(0);
    const Json question = Events("state").at(1);
    EXPECT_TRUE(title.at("dialog").is_null());
    // A small y at the top shows that y counts downwards.
    EXPECT_THAT(PlaceOf(title, "Settings"), testing::MatchesRegex("12[0-9][0-9] [0-9][0-9]")) << "top right";
    EXPECT_THAT(question.at("dialog").at("texts").get<std::vector<std::string>>(),
                Contains("Do you want to leave the game?"));

    // A place read in the earlier run holds for the later ones, as they open the same dialog in
    // the same way.
    const std::string confirm = PlaceOf(question, "Quit");
    const std::string ask = "wait 1\nback\nwait 1\n";
    // The pointer goes down on the button but is released at 5 5, which must not count as a tap.
    EXPECT_EQ(Run("3.Home", ask + "press " + confirm + "\nmove 5 5 0.2\nrelease\nwait 1\n"), 0);
    EXPECT_THAT(Events("quit"), IsEmpty()) << "the pointer slid off";
    // The last line is no command and would throw if it were reached, so exit code 0 shows that
    // quitting stopped the reading.
    EXPECT_EQ(Run("3.Home", ask + "tap " + confirm + "\nwait 1\nnever read\n"), 0);
    EXPECT_THAT(Events("quit"), SizeIs(1));
}

TEST_F(ScriptTest, ABadCommandOrOptionIsNamed) {
    const auto names = [](const std::string& text) {
        return testing::ThrowsMessage<UsageError>(HasSubstr(text));
    };
    // Words that are unknown, missing, left over, not numbers or out of range. The message must
    // repeat the whole command.
    for (const char* command :
         {"dance", "wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "move 1 2 x", "release now", "type",
          "shot", "film here", "monkey", "resize 100", "resize 10 10", "resize 1280 720 soon"}) {
        EXPECT_THAT([&] { Run(SceneOf(GameId::Diaper), command); }, names(command));
    }
    EXPECT_THAT([&] { Run(SceneOf(GameId::Diaper), "play backwards"); }, names("backwards"));
    // `/dev/null` is not a folder, so nothing can be created beneath it.
    EXPECT_THAT([&] { Run(SceneOf(GameId::Diaper), "film /dev/null/frames 1"); }, names("/dev/null/frames"));
    EXPECT_THAT([&] { Run("Garden", ""); }, names("Garden"));
    // Comes last, because the option stays set and would make any later run fail.
    options.baby = 4;
    EXPECT_THAT([&] { Run(SceneOf(GameId::Diaper), ""); }, names("--baby"));
}

// The finger stays down while the window turns from wide to tall within 0.4 s. The second `resize`
// has no duration, and the activity must still be playable to its end.
TEST_F(ScriptTest, TheWindowCanChangeItsShapeInTheMiddleOfAStep) {
    EXPECT_EQ(Run(SceneOf(GameId::Diaper),
                  "wait 3\npress 900 400\nresize 720 1280 0.4\nrelease\n"
                  "resize 2340 1080\nplay\nstate\n"),
              0);
    EXPECT_EQ(Events("scene").back()["name"], TendraGameData::Lobby);
}

TEST_F(ScriptTest, AStuckPlayFailsAndShowsWhere) {
    // The players answer no dialog, and offline, where an ad is due, a word about the network stands instead.
    const TempFolder data;
    // `ReplaceFile` reports an error, so false means that the file was written.
    ASSERT_FALSE(ReplaceFile(data.Path() / "server_data_init.json", WebService::InterstitialsEvery(0)));
    options.game.dataDir = data.Path();
    options.game.settings.emplace_back("network_reachable=false");
    EXPECT_EQ(Run("", "play\nplay\nplay\nplay\nplay\nplay\nstats\n"), 1);
    // The script ends with `stats`, yet the last line is a state: the run stopped at the stuck
    // `play` and reported where it stood.
    EXPECT_EQ(lines.back().at("event"), "state");
    EXPECT_EQ(lines.back().at("scene"), "05.Lobby");
    EXPECT_FALSE(lines.back().at("dialog").is_null());
}

TEST_F(ScriptTest, ShotsAndFilmsHaveTheSizeAskedFor) {
    const TempFolder folder;
    // The space in the name checks that the path is not cut at its first word.
    const std::filesystem::path shot = folder.Path() / "a shot.png";
    const std::filesystem::path film = folder.Path() / "film";
    options.game.width = 320;
    options.game.height = 240;
    EXPECT_EQ(
        Run(SceneOf(GameId::Diaper), "shot " + shot.string() + "\nfilm " + film.string() + " 0.5\nwait 2\n"),
        0);
    const TexturePtr picture = Texture::Decode(ReadFile(shot).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Vec2(320, 240));
    // One picture every 0.5 s during a `wait` of 2 s makes 4.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(film), {}), 4);
}

TEST_F(ScriptTest, TheSeedAloneDecidesARunWhetherItIsDrawnOrNot) {
    options.game.width = 160;
    options.game.height = 90;
    // Returns a copy of the lines, since the next run overwrites them. The script leaves out
    // `stats`, whose measured times differ from run to run.
    const auto linesOf = [this](int seed, bool render) {
        options.seed = seed;
        options.render = render;
        EXPECT_EQ(Run("05.Lobby", "play\nmonkey 12\nback\nwait 2\nmonkey 12\nstate\n"), 0);
        return lines;
    };
    const std::vector<Json> first = linesOf(5, false);
    // Compares whole events with their times, so these must come from the game's clock and not
    // from the real one.
    EXPECT_EQ(linesOf(5, true), first);
    // Without this, a run that ignored its seed would pass.
    EXPECT_NE(linesOf(6, false), first);
}

}  // namespace
