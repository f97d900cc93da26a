// Two small helpers for measuring what the game's window costs, beside the least a window can cost.
//
//   tendra-window-probe bare WIDTH HEIGHT   clears the colour of a window of that size and presents it at
//                                           60 Hz, until stopped
//   tendra-window-probe first-picture TITLE waits for a window of that title to show a picture, and prints
//                                           the milliseconds that took since the probe started

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopping = 0;

int Bare(int width, int height) {
    std::signal(SIGTERM, [](int) { stopping = 1; });
    std::signal(SIGINT, [](int) { stopping = 1; });
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The buffers of the game's window, of which only the colour is cleared: a window that shows nothing has
    // no stencil to clear, and without a graphics card clearing it too would double what the window costs.
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_GL_SetSwapInterval(1);
    glClearColor(0.9f, 0.8f, 0.6f, 1);
    constexpr auto kStep =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    for (auto next = Clock::now(); stopping == 0; next += kStep) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) stopping = 1;
        }
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
    return 0;
}

Window Find(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (found == 0) found = Find(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

/// Whether the window shows more than one colour: before its first picture it is of one.
bool ShowsAPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < attributes.height && !varied; y += 7) {
        for (int x = 0; x < attributes.width && !varied; x += 7) varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
}

int FirstPicture(const std::string& title) {
    const auto start = Clock::now();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::fprintf(stderr, "no display\n"), 1;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // A window may go while it is looked at.
    const auto deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        const Window window = Find(display, DefaultRootWindow(display), title);
        if (window != 0 && ShowsAPicture(display, window)) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::printf("%.0f\n", ms);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "no picture from \"%s\" within 30 s\n", title.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "bare") == 0) return Bare(std::stoi(argv[2]), std::stoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "first-picture") == 0) return FirstPicture(argv[2]);
    std::fprintf(stderr, "usage: tendra-window-probe bare WIDTH HEIGHT | first-picture TITLE\n");
    return 2;
}
