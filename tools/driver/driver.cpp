/*
 * Runs the game step by step, with queued events in place of a person's input. The input calls
 * queue an event and go through Step, which advances the game, draws the picture if asked to,
 * records the timings and saves a film shot when one is due. The offscreen view is made when first
 * needed and then kept. Longer actions turn seconds into a number of steps, so they last a set
 * stretch of game time however fast the machine is.
 */
#include "driver/driver.h"

#include <thread>

#include "app/drawing_pace.h"
#include "driver/monkey.h"
#include "driver/players/player_list.h"
#include "engine/audio/audio.h"
#include "engine/audio/capture_output.h"
#include "engine/net/http.h"
#include "engine/platform/window.h"
#include "engine/render/frame_builder.h"
#include "engine/render/frame_plan.h"
#include "engine/render/gl/frame_renderer.h"
#include "framework/data/tendra_game_data.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

struct Driver::OffscreenView {
    explicit OffscreenView(const GameOptions& options)
        : window({.title = "Tendra", .width = options.width, .height = options.height, .offscreen = true}) {
        renderer.countsShading = true;
        renderer.keepsToAScreen = false;
    }

    /// What the game's window would shade of `frame`, which it draws every other step, and slow motion in
    /// steps, while nobody touches it, and which spreads what a veil calls for over two pictures, drawing
    /// every step then; nothing for a step that it does not draw. It draws nothing.
    std::optional<double> ShadedUntouched(const DrawList& frame) {
        // Asked before the early return, so that the pace advances on steps that are not drawn
        // too.
        const DrawingPace::Picture picture = pace.Next();
        if (!picture.drawn && !untouched.Veiled()) return std::nullopt;
        // At least one pixel each way, which keeps the division below from dividing by zero.
        const Vec2 screen = glm::max(frame.ScreenSize(), Vec2(1));
        untouched.Plan(frame, picture.tolerance);
        return untouched.ShadedPixels() / (screen.x * screen.y);
    }

    // Declared first, so that it is built before the renderer and destroyed after it.
    Window window;
    FrameBuilder builder;
    FrameRenderer renderer;
    FramePlan untouched;
    DrawingPace pace;
};

// Rounds to the nearest frame, so less than half a frame gives 0: Wait then does nothing, while
// Move and Resize raise it to 1 to reach their target all the same.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

// The order matters: the data folder is settled before the game is made, and the seed is set
// before `prepare` and Begin, which may already draw on chance.
Driver::Driver(DriverOptions options, const std::function<void()>& prepare)
    : _options(std::move(options)), _monkeyRandom(_options.seed) {
    if (_options.baby < TendraGameData::kNone || _options.baby >= TendraGameData::kBabyCount) {
        throw UsageError(fmt::format("--baby: there is no baby {}", _options.baby));
    }
    // `_tempData` is declared before `_game`, so the folder outlives the game that uses it.
    if (_options.game.dataDir.empty()) _options.game.dataDir = _tempData.emplace().Path();
    _game = std::make_unique<Game>(_options.game);
    if (!_options.recordSound.empty()) Use<Audio>().SetOutput(OpenCaptureOutput(_options.recordSound));
    Random::Seed(_options.seed);
    if (prepare) prepare();
    _game->Begin();
    if (_options.baby != TendraGameData::kNone) TendraGameData::Instance()->ChooseBaby(_options.baby);
    // Step reads `_view` directly when rendering, so the view must exist before the first step.
    if (_options.render) View();
    Step();
}

// Defined here because the view's type is complete only in this file, and its unique_ptr needs
// that to delete it.
Driver::~Driver() = default;

Driver::OffscreenView& Driver::View() {
    if (!_view) _view = std::make_unique<OffscreenView>(_options.game);
    return *_view;
}

void Driver::Step() {
    if (Application::IsQuitting()) return;
    const Clock::time_point start = Clock::now();
    const int loadCount = Use<Scenes>().LoadCount();
    _game->Step();

    const DrawList* picture = _options.render ? &_view->builder.Build() : nullptr;
    // Taken once the draw list is built, so `updateMs` covers the game's step and that build;
    // `totalMs` adds the drawing and the wait for it to finish.
    Statistics::Frame frame{.updateMs = MillisSince(start),
                            .loadedScene = Use<Scenes>().LoadCount() != loadCount};
    if (picture) {
        frame.drawCalls = _view->renderer.Draw(*picture);
        frame.screensShaded = _view->renderer.ScreensShaded();
        _view->renderer.Finish();
    }
    frame.totalMs = MillisSince(start);
    // Comes after the total is taken, so that this extra planning does not count as frame time.
    if (picture) frame.screensUntouched = _view->ShadedUntouched(*picture);
    _statistics.Add(frame);

    // The count starts at 0, so the first step after Film is saved; with 3 frames per shot, so are
    // the fourth and the seventh. The shot comes after the statistics are added and stays out of
    // this frame's times.
    if (_framesPerShot > 0 && _framesFilmed++ % _framesPerShot == 0) {
        Shot(_filmFolder / fmt::format("{:06}.png", Time::Frame()));
    }
    // An answer arrives by the real clock, so while a request is in flight a step takes at least
    // its real length. Otherwise the game would race far ahead of the reply.
    if (const Http* http = FindService<Http>(); http && http->InFlight() > 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<float>(Time::kStep));
    }
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Driver::Press(Vec2 pixel) {
    // A press still held is lifted at its old place first, which costs a step of its own.
    if (_pressed) Release();
    _pressed = true;
    Input::QueueMouse(Input::Motion::Press, _pointer = pixel);
    Step();
}

void Driver::Move(Vec2 pixel, float seconds) {
    const Vec2 from = _pointer;
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start, not from the last place, so no error adds up and the final step
        // lands on `pixel`: four frames go to 1/4, 1/2, 3/4 and 1 of the way.
        _pointer = Lerp(from, pixel, static_cast<float>(frame) / static_cast<float>(frames));
        Input::QueueMouse(Input::Motion::Move, _pointer);
        Step();
    }
}

void Driver::Release() {
    _pressed = false;
    Input::QueueMouse(Input::Motion::Release, _pointer);
    Step();
}

void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Back() {
    // Down and up get a step each, so the game sees the key held for a frame.
    for (const bool down : {true, false}) {
        Input::QueueBack(down);
        Step();
    }
}

void Driver::PressRight(Vec2 pixel) {
    Input::QueueRightButton(true, _pointer = pixel);
    Step();
}

void Driver::ReleaseRight() {
    Input::QueueRightButton(false, _pointer);
    Step();
}

void Driver::Wheel(float notches) {
    Input::QueueWheel({0, notches});
    Step();
}

void Driver::Type(const std::string& text) {
    Input::QueueText(text);
    Step();
}

void Driver::Resize(Vec2 size, float seconds) {
    const Vec2 from = Size();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 now = glm::round(Lerp(from, size, static_cast<float>(frame) / static_cast<float>(frames)));
        // Size() reads the options, and a view made later takes its size from them.
        _options.game.width = static_cast<int>(now.x);
        _options.game.height = static_cast<int>(now.y);
        Screen::SetSize(_options.game.width, _options.game.height);
        Step();
    }
    if (_view) {
        _view->window.SetSize(_options.game.width, _options.game.height);
        _view->renderer.Forget();  // The new window's picture starts empty.
    }
}

void Driver::Play(const std::string& route) {
    PlayUntil([] { return false; }, route);
}

void Driver::PlayUntil(const std::function<bool()>& enough, const std::string& route) {
    MakePlayer(Use<Scenes>().Current(), *this, route)->Run(enough);
}

// The generator belongs to the driver and is kept between calls: a second run goes on with new
// gestures, and its draws do not shift the game's own chance.
void Driver::Monkey(float seconds) {
    ::Monkey(*this, _monkeyRandom).Run(seconds);
}

void Driver::Shot(const std::filesystem::path& file) {
    OffscreenView& view = View();
    // Draws anew, since without rendering no step has drawn a picture. The game does not advance.
    view.renderer.Draw(view.builder.Build());
    if (!view.renderer.SavePng(file)) throw UsageError("cannot write " + file.string());
}

void Driver::Film(const std::filesystem::path& folder, float interval) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw UsageError("cannot write " + folder.string());
    _filmFolder = folder;
    // An interval of zero or less ends the filming; a very short one saves every step.
    _framesPerShot = interval > 0 ? std::max(FramesIn(interval), 1) : 0;
    _framesFilmed = 0;
}
