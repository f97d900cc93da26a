/*
 * Drains SDL's event queue and turns what it finds into queued input, or into a pause, resume or
 * quit of the application. Mouse and finger positions both pass through fractions of the window on
 * their way to screen positions. Two things outlast a call: the fingers now down with their small
 * ids, and whether an input method is composing text, during which key events are dropped.
 */
#include "engine/platform/event_pump.h"

#include <optional>

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

using Input::EditKey;
using Input::Motion;

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // Screen positions count upwards, so y is flipped: in a window of 1280 by 720, (0.5, 0.25)
    // becomes (640, 540).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_UP: return EditKey::Up;
        case SDLK_DOWN: return EditKey::Down;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

// Brings SDL's text input in line with what the game wants before any event is read. A switch
// drops half-composed text; were `_composing` left true, `HandleKey` would go on ignoring keys.
// `windowSize` must not be zero, as mouse positions are divided by it.
void EventPump::Pump(Vec2 windowSize) {
    if (Input::TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::TextInputWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
        Input::QueueComposition("");
        _composing = false;
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, windowSize);
}

void EventPump::Handle(const SDL_Event& event, Vec2 windowSize) {
    // Not every desktop gives the focus to a window that is touched, or that it sends keys to.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN || event.type == SDL_KEYDOWN)
        Application::SetPaused(false);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can make mouse events out of touches. Those are skipped, as the finger events
            // already tell of them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueueMouse(Motion::Move, ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button == SDL_BUTTON_RIGHT) {
                Input::QueueRightButton(event.type == SDL_MOUSEBUTTONDOWN,
                                        ToScreen(Vec2(event.button.x, event.button.y) / windowSize));
            }
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::QueueMouse(event.type == SDL_MOUSEBUTTONDOWN ? Motion::Press : Motion::Release,
                              ToScreen(Vec2(event.button.x, event.button.y) / windowSize));
            break;
        case SDL_MOUSEWHEEL: Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT:
            _composing = false;
            Input::QueueText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // Empty text means that the composition has ended or was cancelled, and keys count
            // again.
            _composing = event.edit.text[0] != '\0';
            Input::QueueComposition(event.edit.text);
            break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_QUIT: Application::Quit(); break;
        default: break;
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but is already heard as the mouse.
    if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const std::pair<int64_t, int64_t> key(touch.touchId, touch.fingerId);
    const Vec2 position = ToScreen({touch.x, touch.y});

    if (event.type == SDL_FINGERDOWN) {
        // Takes the smallest id not in use: with 0, 1 and 2 down, lifting 1 makes the next finger
        // 1 again. A finger already in the map is not pressed twice.
        int id = 0;
        const auto hasId = [&id](const auto& finger) { return finger.second == id; };
        while (std::any_of(_fingers.begin(), _fingers.end(), hasId)) ++id;
        if (_fingers.emplace(key, id).second) Input::QueueFinger(id, Motion::Press, position);
    } else if (const auto finger = _fingers.find(key); finger != _fingers.end()) {
        // A finger not in the map gets no further than the search above. So one still held when
        // the focus was lost stays silent until it is put down anew.
        const bool lifted = event.type == SDL_FINGERUP;
        Input::QueueFinger(finger->second, lifted ? Motion::Release : Motion::Move, position);
        if (lifted) _fingers.erase(finger);
    }
}

void EventPump::HandleKey(const SDL_Event& event) const {
    if (_composing) return;  // The keys are the input method's.
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Going back is told once for each press, and its release too. Edit keys below are told
        // only when down, but with repeats, so a held Backspace goes on deleting.
        if (event.key.repeat == 0) Input::QueueBack(down);
    } else if (const std::optional<EditKey> edit = EditKeyOf(key); edit && down) {
        Input::QueueEditKey(*edit);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Releases may never arrive once the focus is gone, so everything held is let go now.
            // The map is emptied with it, or its ids would stay taken.
            Input::QueueReleaseAll();
            _fingers.clear();
            Application::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetPaused(false); break;
        default: break;
    }
}

}  // namespace Engine
