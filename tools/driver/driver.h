#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "driver/statistics.h"
#include "driver/temp_folder.h"
#include "engine/prelude.h"

struct DriverOptions {
    /// Without a data folder, an empty temporary one is used.
    GameOptions game;
    int seed = 1;
    /// The chosen baby, or -1 for none.
    int baby = -1;
    /// Draws every frame, not only those that are saved.
    bool render = false;
    /// Where to write what the game plays, as the device would play it; empty for nowhere.
    std::string recordSound;
};

int FramesIn(float seconds);

/// `play` could not finish the scene.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game without a window or a sound device, on a clock that runs as fast as it can.
/// Its pixels are the engine's, counted from the bottom left.
class Driver {
public:
    /// `prepare` runs in the new world before its first frame; the first scene is up when this returns.
    explicit Driver(DriverOptions options, const std::function<void()>& prepare = {});
    ~Driver();

    /// One frame. Once the game has quit, nothing.
    void Step();
    void Wait(float seconds);

    void Press(Vec2 pixel);
    void Move(Vec2 pixel, float seconds = 0);
    void Release();
    void Tap(Vec2 pixel);
    void Back();
    /// The right mouse button, at the pointer's place or at `pixel`; it stays down until lifted.
    void PressRight(Vec2 pixel);
    void ReleaseRight();
    /// Turns the mouse wheel by this many notches, away from the user when positive.
    void Wheel(float notches);
    void Type(const std::string& text);
    /// Changes the window's size as a person dragging its corner would, one frame after another.
    void Resize(Vec2 size, float seconds = 0);
    Vec2 Size() const { return {_options.game.width, _options.game.height}; }

    Vec2 Pointer() const { return _pointer; }
    bool IsPressed() const { return _pressed; }

    /// Finishes the current scene as a child would. Throws `Stuck`, or `UsageError` for an unknown route.
    void Play(const std::string& route = "");
    /// Like `Play`, but stops between two gestures as soon as `enough` holds.
    void PlayUntil(const std::function<bool()>& enough, const std::string& route = "");
    /// Taps, drags, swipes and pauses by chance, but keeps off the buttons that leave the scene.
    void Monkey(float seconds);

    void Shot(const std::filesystem::path& file);
    void Film(const std::filesystem::path& folder, float interval);
    Statistics::Summary TakeStats() { return _statistics.Take(); }

private:
    struct OffscreenView;

    OffscreenView& View();

    DriverOptions _options;
    std::optional<TempFolder> _tempData;
    std::unique_ptr<Game> _game;
    std::unique_ptr<OffscreenView> _view;
    Statistics _statistics;
    std::mt19937 _monkeyRandom;
    Vec2 _pointer{0};
    bool _pressed = false;
    std::filesystem::path _filmFolder;
    int _framesPerShot = 0;
    int _framesFilmed = 0;
};
