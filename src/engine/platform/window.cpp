#include "engine/platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/core/screen.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals, which would count as leaked once it is unloaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace Engine {

namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// With no display, SDL settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, std::min(kSmallestWidth, options.width),
                             std::min(kSmallestHeight, options.height));
    return window;
}

/// Without a graphics card, the frame is shaded on as many threads as there are cores. Beyond a few, they
/// add more waiting than speed: half the cores, and no more than six, draw a busy frame in good time for
/// less. A count that the user has set stands.
void ChooseShadingThreads() {
    constexpr const char* kVariable = "LP_NUM_THREADS";
    constexpr unsigned kMostThreads = 6;
    if (std::getenv(kVariable)) return;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
    setenv(kVariable, std::to_string(threads).c_str(), 0);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    ChooseShadingThreads();
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps events then, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (FellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("the graphics driver does not offer OpenGL ES 3");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    PublishSize();
    SDL_AddEventWatch(Watch, this);
}

Window::~Window() {
    SDL_DelEventWatch(Watch, this);
}

int Window::Watch(void* window, SDL_Event* event) {
    auto* self = static_cast<Window*>(window);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(self->_window.get()))
        return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: self->_exposed = true; break;
        default: break;
    }
    return 0;
}

void Window::SetIcon(const Texture& icon) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return;
    for (int y = 0; y < icon.Height(); ++y) {
        std::copy_n(&icon.At(0, icon.Height() - 1 - y), icon.Width(),
                    static_cast<Pixel*>(surface->pixels) + y * icon.Width());
    }
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::PumpEvents() {
    SDL_PumpEvents();
    PublishSize();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    _pump.Pump(glm::max(Vec2(width, height), Vec2(1)));
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::SetSize(int width, int height) {
    // Without a screen the surface keeps the size it was made with: a new window of the new size takes over
    // the context, and with it every picture already uploaded.
    WindowOptions options{.width = width, .height = height, .offscreen = true};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> resized(OpenWindow(options), SDL_DestroyWindow);
    if (SDL_GL_MakeCurrent(resized.get(), _context.get()) != 0) Fail("cannot draw at the new size");
    _window = std::move(resized);
    PublishSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::PublishSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::SetSize(width, height);
}

void ShowMessageWindow(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Engine
