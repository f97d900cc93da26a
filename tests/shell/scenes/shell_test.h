#pragma once

#include "engine/platform/browser.h"
#include "engine/storage/preferences.h"
#include "module/resolution/camera_auto_aspect.h"
#include "shell/scenes/shell_scenes.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/network.h"
#include "support/web_service.h"

/// The game from its start-up to its title, talking to a service on loopback.
class ShellTest : public GameTest {
protected:
    static constexpr char kAfterTitle[] = "04.Intro";

    ShellTest() {
        Set("service_url", server.Url());
        for (const char* path : {WebService::kShow, WebService::kClick, WebService::kEvent}) {
            server.Answer(path, WebService::Accepted(R"("")"));
        }
    }

    void Set(const std::string& key, const std::string& value) {
        options.game.settings.push_back(key + "=" + value);
    }
    void AnswerInit(const std::string& data) { server.Answer(WebService::kInit, WebService::Accepted(data)); }

    /// A new run, in which an empty scene stands in for the game beyond the title.
    void Launch(const std::string& scene, const std::function<void()>& prepare = {}) {
        opened.clear();
        Start(scene, [&] {
            Use<Scenes>().Add(kAfterTitle, [] { Vorla::Module::Resolution::AddFittedCamera(); });
            Use<Browser>().opener = [this](const std::string& url) { opened.push_back(url); };
            if (prepare) prepare();
        });
    }

    /// Runs the splash scene until the title, or a dialog, is up and at rest.
    void StartUp(const std::function<void()>& prepare = {}) {
        Launch(kSplashScene, prepare);
        RunUntil([] { return Scene() == kHomeScene || TopDialog(); });
        Settle();
    }

    void RunUntil(const std::function<bool()>& isOver) {
        StepUntil([this] { driver->Step(); }, isOver);
    }

    /// Until the network has been quiet for long enough that a dialog has finished growing.
    void Settle() {
        int quietFrames = 0;
        RunUntil([&] {
            quietFrames = Use<Http>().InFlight() > 0 ? 0 : quietFrames + 1;
            return Application::IsQuitting() || quietFrames > 30;
        });
    }

    static std::optional<Vec2> Spot(const std::string& name) {
        for (const Touchable& touchable : Touchables()) {
            if (touchable.node->Name() == name) return touchable.spot;
        }
        return std::nullopt;
    }

    void Tap(const std::string& name) {
        const std::optional<Vec2> spot = Spot(name);
        ASSERT_TRUE(spot) << name << " cannot be touched";
        driver->Tap(*spot);
        Settle();
    }

    void Back() {
        driver->Back();
        Settle();
    }

    /// The top dialog's type and texts as one line; empty when there is none.
    static std::string Shown() {
        const std::optional<Dialog> dialog = TopDialog();
        if (!dialog) return "";
        std::string line = dialog->type;
        for (const std::string& text : dialog->texts) line += " | " + text;
        return line;
    }

    LoopbackServer server;
    /// What reached the browser in this run.
    std::vector<std::string> opened;
};
