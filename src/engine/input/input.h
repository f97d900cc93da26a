#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// The pointer, the fingers and the keys as this frame sees them. Positions are screen pixels, y up.
///
/// The platform and the driver queue what happens. A frame takes no more from the queue than it can show, so
/// a press, the last move and the release each get a frame of their own, however fast they came.
namespace Engine::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId;
    Vec2 position;
    TouchPhase phase;
};

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

/// The primary pointer: the left mouse button, or the first finger on the screen.
Vec2 PointerPosition();
bool PointerDown();
/// True from the frame of the press until, but not in, the frame of the release.
bool PointerHeld();
bool PointerUp();

/// True unless the screen has been touched since the mouse was last used.
bool MousePresent();
const std::vector<Touch>& Touches();
/// While it is off, a finger that comes down beside another is ignored until it lifts. It starts on.
void SetMultiTouchEnabled(bool enabled);
/// Notches of the mouse wheel in this frame.
Vec2 Wheel();
/// The right mouse button, apart from the pointer: it presses nothing, and only tools read it.
bool RightButtonHeld();

/// The back key (Escape).
bool BackDown();
bool BackUp();

/// Text finished in this frame, text that the input method is still composing, and editing keys pressed.
const std::string& TypedText();
const std::string& Composition();
const std::vector<EditKey>& EditKeys();

/// A text field says when it wants typing, so that the platform can switch the input method on.
void SetTextInputWanted(bool wanted);
bool TextInputWanted();

// For the platform and the driver.
enum class Motion { Press, Move, Release };
void QueueMouse(Motion motion, Vec2 position);
void QueueFinger(int fingerId, Motion motion, Vec2 position);
/// Lets go of whatever is held, as when the window loses the focus.
void QueueReleaseAll();
void QueueWheel(Vec2 notches);
/// The mouse goes to `position` first, so that the button is read where it was pressed.
void QueueRightButton(bool down, Vec2 position);
void QueueBack(bool down);
void QueueText(std::string text);
void QueueEditKey(EditKey key);
void QueueComposition(std::string text);

/// Called by the world.
void Advance();

}  // namespace Engine::Input
