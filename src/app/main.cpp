#include <random>
#include <thread>

#include "app/drawing_pace.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/settings.h"
#include "engine/platform/browser.h"
#include "engine/platform/window.h"
#include "engine/prelude.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/frame_renderer.h"

namespace {

std::int64_t SystemUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// How often a paused game looks at its events and repaints its window.
constexpr auto kPausedInterval = std::chrono::milliseconds(100);

void Run(const GameOptions& options) {
    Game game(options);
    Random::Seed(std::random_device()());
    Time::SetWallClock(SystemUnixMillis);
    Use<Browser>().UseSystemBrowser();
    game.Begin();

    Window window({"Tendra", options.width, options.height, Use<Settings>().GetBool("fullscreen")});
    FrameBuilder builder;
    FrameRenderer renderer;
    DrawingPace pace;
    const auto showFrame = [&](int steps) {
        const Vec2 size = Screen::Size();
        window.PumpEvents();
        // A paused game is silent, so it holds still too. It only lets go of the pointer and fits a new size.
        if (Application::IsPaused() && !Input::PointerHeld() && Screen::Size() == size) steps = 0;
        for (; steps > 0 && !Application::IsQuitting(); --steps) game.Step();
        if (!window.IsVisible()) return;
        DrawingPace::Picture picture = pace.Next();
        // A fade spreads its work over two pictures, so it is drawn at every step.
        picture.drawn = picture.drawn || renderer.Veiled();
        if (picture.drawn) renderer.Draw(builder.Build(), picture.tolerance);
        // A picture that has not changed stays in the window, unless the window has lost it.
        const bool exposed = window.TakeExposed();
        if ((picture.drawn && renderer.Changed()) || exposed) {
            renderer.Show();
            window.Present();
        }
    };

    // The first picture waits for nothing that can follow it.
    game.Step();
    showFrame(0);
    Use<Audio>().SetOutput(OpenDeviceOutput());
    if (const TexturePtr icon = Sprite::Find("icon/tendra").ReadPixels()) window.SetIcon(*icon);

    FramePacer pacer(FramePacer::Clock::now());
    while (!Application::IsQuitting()) {
        if (Application::IsPaused()) std::this_thread::sleep_for(kPausedInterval);
        std::this_thread::sleep_until(pacer.NextStep());
        showFrame(pacer.TakeSteps(FramePacer::Clock::now()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::optional<GameOptions> options =
            ParseOptions(argc, argv, "Tendra, a baby-care game for small children.");
        if (!options) return 0;
        if (options->dataDir.empty()) options->dataDir = DefaultDataDir();
        Run(*options);
        return 0;
    } catch (const AlreadyRunning& error) {
        // Started from a menu, it has no terminal to say so on.
        ShowMessageWindow("Tendra", error.what());
        return ExitCodeFor("tendra", error);
    } catch (const std::exception& error) {
        return ExitCodeFor("tendra", error);
    }
}
