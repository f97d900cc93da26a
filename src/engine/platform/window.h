#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/event_pump.h"
#include "engine/render/texture.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Real GL frames of a fixed size that need no display, and are shown nowhere.
    bool offscreen = false;
};

/// The window with its GL context. It keeps `Screen`, `Input` and `Application` of the running world
/// informed, so make it after the world.
class Window {
public:
    /// Throws `std::runtime_error`, with a message for the user, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Texture& icon);

    /// Hands on what has happened since the last call. Call it before each frame.
    void PumpEvents();
    /// False while minimised or hidden, when drawing would be wasted.
    bool IsVisible() const;
    /// For a window without a screen, which nobody else resizes.
    void SetSize(int width, int height);

    /// Whether the system has lost what the window showed since the last call, which must then be presented
    /// again even if it has not changed.
    bool TakeExposed() { return std::exchange(_exposed, false); }

    /// Shows what has been drawn. It waits for the display where the system lets it; do not count on that.
    void Present();

private:
    /// The use of SDL's video side, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void PublishSize() const;
    static int Watch(void* window, SDL_Event* event);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    EventPump _pump;
    bool _exposed = true;
};

/// Tells the user something in a small window of its own, and waits until it is closed. Where no window can
/// open, nothing is shown.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace Engine
