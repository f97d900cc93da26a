/*
 * Turns queued input events into a picture that holds for one frame. The Queue functions only
 * append closures; Advance clears the last frame's edges, retires ended contacts, then applies
 * events from the front until one returns false. That event stays in front and holds back
 * everything behind it, so the order of events survives. Mouse and fingers share Press, Move and
 * Release, and a contact's phase decides whether its next event may run in this frame.
 */
#include "engine/input/input.h"

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/service.h"

namespace Engine::Input {
namespace {

// Shares the number space of the finger ids, so that the mouse can go through the same functions;
// no finger may use it.
constexpr int kMouseId = -1;

/// What lasts for one frame only.
struct Edges {
    bool pointerDown = false;
    bool pointerUp = false;
    bool backDown = false;
    bool backUp = false;
    // Not readable from outside: it only makes a release wait when the press came in the same
    // frame.
    bool rightDown = false;
    Vec2 wheel{0};
    std::string text;
    std::vector<EditKey> keys;
};

struct State : Service {
    /// Each entry applies one event, or returns false when that has to wait for the next frame.
    std::deque<std::function<bool(State&)>> queue;
    Edges edges;
    std::optional<Touch> mouse;  // While the button is down.
    std::vector<Touch> touches;
    // The contact that drives the pointer, empty when none does. PointerHeld is answered from this
    // alone.
    std::optional<int> primaryId;
    Vec2 pointer{0};
    bool mousePresent = true;
    bool rightHeld = false;
    bool multiTouch = true;
    bool textWanted = false;
    std::string composition;

    // The result points into the state and is good only until a contact is added or removed.
    Touch* Find(int id) {
        if (id == kMouseId) return mouse ? &*mouse : nullptr;
        for (Touch& touch : touches) {
            if (touch.fingerId == id) return &touch;
        }
        return nullptr;
    }

    bool Press(int id, Vec2 position) {
        // The frame that shows a pointer release takes no new press, so PointerDown and PointerUp
        // are never both true.
        if (edges.pointerUp) return false;
        // A second press of a contact still held is dropped. If the contact has just ended, the
        // press waits until the next frame has removed it.
        if (const Touch* contact = Find(id)) return contact->phase != TouchPhase::Ended;
        // The mouse and the screen take turns: whichever is in use keeps the other out.
        if (id == kMouseId ? !touches.empty() : mouse.has_value()) return true;
        if (!multiTouch && !touches.empty()) return true;

        mousePresent = id == kMouseId;
        const Touch contact{id, position, TouchPhase::Began};
        if (mousePresent) {
            mouse = contact;
        } else {
            touches.push_back(contact);
        }
        // Only a press can become primary. When the primary finger lifts while a second one stays
        // down, the second is not promoted; the next new contact takes the pointer.
        if (!primaryId) {
            primaryId = id;
            pointer = position;
            edges.pointerDown = true;
        }
        return true;
    }

    bool Move(int id, Vec2 position) {
        Touch* contact = Find(id);
        if (!contact) {
            // A mouse with no button down still moves the pointer, but not while a finger owns it,
            // nor in the frame of a release, which keeps the position where it happened.
            if (id == kMouseId && !primaryId && !edges.pointerUp) pointer = position;
            return true;
        }
        if (contact->position == position) return true;
        // The phase can show only one thing a frame, so a move waits until Began has been seen.
        // Moves that follow a Moved are merged, and the last one wins.
        if (contact->phase == TouchPhase::Began || contact->phase == TouchPhase::Ended) return false;
        *contact = {id, position, TouchPhase::Moved};
        if (primaryId == id) pointer = position;
        return true;
    }

    bool Release(int id) {
        Touch* contact = Find(id);
        if (!contact || contact->phase == TouchPhase::Ended) return true;
        // Began and Moved each keep their frame; only a contact that has done nothing yet in this
        // frame can end.
        if (contact->phase != TouchPhase::Stationary) return false;
        contact->phase = TouchPhase::Ended;
        if (primaryId == id) {
            primaryId.reset();
            edges.pointerUp = true;
        }
        return true;
    }

    // Ended contacts go before the queue runs, so each is seen for one frame and its id is free
    // for a new press. The others must be Stationary by then, or no release could pass.
    void BeginNextFrame() {
        edges = {};
        if (mouse && mouse->phase == TouchPhase::Ended) mouse.reset();
        if (mouse) mouse->phase = TouchPhase::Stationary;
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
    }
};

void Queue(std::function<bool(State&)> event) {
    Use<State>().queue.push_back(std::move(event));
}

}  // namespace

Vec2 PointerPosition() {
    return Use<State>().pointer;
}
bool PointerDown() {
    return Use<State>().edges.pointerDown;
}
bool PointerHeld() {
    return Use<State>().primaryId.has_value();
}
bool PointerUp() {
    return Use<State>().edges.pointerUp;
}
bool MousePresent() {
    return Use<State>().mousePresent;
}
const std::vector<Touch>& Touches() {
    return Use<State>().touches;
}
void SetMultiTouchEnabled(bool enabled) {
    Use<State>().multiTouch = enabled;
}

Vec2 Wheel() {
    return Use<State>().edges.wheel;
}
bool RightButtonHeld() {
    return Use<State>().rightHeld;
}
bool BackDown() {
    return Use<State>().edges.backDown;
}
bool BackUp() {
    return Use<State>().edges.backUp;
}
const std::string& TypedText() {
    return Use<State>().edges.text;
}
const std::string& Composition() {
    return Use<State>().composition;
}
const std::vector<EditKey>& EditKeys() {
    return Use<State>().edges.keys;
}
void SetTextInputWanted(bool wanted) {
    Use<State>().textWanted = wanted;
}
bool TextInputWanted() {
    return Use<State>().textWanted;
}

void QueueMouse(Motion motion, Vec2 position) {
    QueueFinger(kMouseId, motion, position);
}

void QueueFinger(int fingerId, Motion motion, Vec2 position) {
    // A release first moves the contact to its last position, and the whole closure runs again if
    // either half has to wait. Press at (10, 10) and release at (30, 10) queued together give
    // Began in frame 1, Moved in frame 2 and Ended in frame 3. On the rerun the move finds the
    // position already reached and passes.
    Queue([=](State& state) {
        if (motion == Motion::Press) return state.Press(fingerId, position);
        return state.Move(fingerId, position) && (motion == Motion::Move || state.Release(fingerId));
    });
}

void QueueReleaseAll() {
    Queue([](State& state) {
        state.rightHeld = false;
        bool released = state.Release(kMouseId);
        // With &= every contact is tried even after one had to wait; && would skip the rest. The
        // event repeats until all have ended.
        for (const Touch& touch : state.touches) released &= state.Release(touch.fingerId);
        return released;
    });
}

void QueueWheel(Vec2 notches) {
    Queue([=](State& state) {
        state.edges.wheel += notches;
        return true;
    });
}

void QueueRightButton(bool down, Vec2 position) {
    QueueMouse(Motion::Move, position);
    Queue([=](State& state) {
        // A click that came within one frame is held for that frame.
        if (!down && state.edges.rightDown) return false;
        state.edges.rightDown = down && !state.rightHeld;
        state.rightHeld = down;
        state.mousePresent = true;
        return true;
    });
}

void QueueBack(bool down) {
    Queue([=](State& state) {
        // One back edge a frame: a quick down and up show in two successive frames.
        if (state.edges.backDown || state.edges.backUp) return false;
        (down ? state.edges.backDown : state.edges.backUp) = true;
        return true;
    });
}

// Text and editing keys never share a frame, so that a field sees them in the order typed.
void QueueText(std::string text) {
    Queue([text = std::move(text)](State& state) {
        if (!state.edges.keys.empty()) return false;
        state.edges.text += text;
        // Finished text takes the place of what was being composed.
        state.composition.clear();
        return true;
    });
}

void QueueEditKey(EditKey key) {
    Queue([=](State& state) {
        if (!state.edges.text.empty()) return false;
        state.edges.keys.push_back(key);
        return true;
    });
}

void QueueComposition(std::string text) {
    Queue([text = std::move(text)](State& state) {
        state.composition = text;
        return true;
    });
}

void Advance() {
    Use<State>().BeginNextFrame();
}

}  // namespace Engine::Input
