/*
 * Pushes SDL events into an offscreen window and checks what input and pause state come out. Each
 * event passes through SDL's queue, the window's pump and one engine step, so it has a frame of
 * its own.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "support/world_test.h"

namespace {

class WindowTest : public WorldTest {
protected:
    void Happen(SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
        Step();
    }

    void Button(Uint32 type, Uint32 device, Uint8 button) {
        // SDL counts y from the top and the engine from the bottom, so 50 in a window 200 high is
        // read as 150.
        Happen({.button = {.type = type, .which = device, .button = button, .x = 100, .y = 50}});
    }
    void Finger(Uint32 type, SDL_FingerID id) {
        // Finger positions are fractions of the window: half of 400 is 200, and a quarter from the
        // top is again 150.
        Happen({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }
    void Escape(Uint8 repeat) {
        Happen({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    }

    Window window{{.width = 400, .height = 200, .offscreen = true}};
};

TEST_F(WindowTest, TheLeftButtonIsThePointerAndLosingTheFocusLetsGo) {
    Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
    // SDL also reports touches as a mouse with this id. Such a press is ignored, as the finger
    // events already cover it.
    Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    EXPECT_FALSE(Input::PointerHeld());
    Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 150));

    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_TRUE(Application::IsPaused());
    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(Application::IsPaused());

    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
    EXPECT_FALSE(Application::IsPaused()) << "a press wakes the game, with or without the focus";
    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Escape(0);
    EXPECT_FALSE(Application::IsPaused()) << "and so does a key";
}

TEST_F(WindowTest, FingersGetTheLowestFreeId) {
    Finger(SDL_FINGERDOWN, 9000);
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 150));
    Finger(SDL_FINGERDOWN, 9001);
    Finger(SDL_FINGERUP, 9000);
    EXPECT_TRUE(Input::PointerUp());
    Finger(SDL_FINGERDOWN, 9002);
    const auto id = [](int value) { return testing::Field(&Input::Touch::fingerId, value); };
    // The first finger freed id 0 and the third takes it, but the list keeps the older finger
    // first.
    EXPECT_THAT(Input::Touches(), testing::ElementsAre(id(1), id(0)));
}

TEST_F(WindowTest, EscapeIsTheBackKeyUnlessItRepeatsOrEndsAComposition) {
    Input::SetTextInputWanted(true);
    Escape(1);
    EXPECT_FALSE(Input::BackDown());
    // While a composition is open, Escape belongs to it and is not the back key. The committed
    // text closes it, after which Escape goes back again.
    Happen({.edit = {SDL_TEXTEDITING, 0, 0, "ni"}});
    EXPECT_EQ(Input::Composition(), "ni");
    Escape(0);
    EXPECT_FALSE(Input::BackDown());
    Happen({.text = {SDL_TEXTINPUT, 0, 0, "に"}});
    EXPECT_EQ(Input::TypedText(), "に");
    Escape(0);
    EXPECT_TRUE(Input::BackDown());
}

}  // namespace
