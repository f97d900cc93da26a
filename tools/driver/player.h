#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "driver/observation.h"

class CommonDoneButton;
class DragStep;
class PushButton;

/// Plays one scene as a child would. It may read the scene to decide, but acts only through the pointer and
/// the back key, and only on what is on screen. Points are in the world.
///
/// Its gestures take game time. When the scene ends in the middle of one, it does not return.
class Player {
public:
    /// How the hand aims and moves. A steady hand presses where a touch is sure to be taken and keeps the
    /// pace the gestures ask for. A small child's waits for the hint before it acts in a new step, presses
    /// the middle of what is drawn, and moves now slowly, now quickly; where such a touch would not be taken,
    /// the play stops with the step's name.
    enum class Hand { Steady, Child };

    Player(Driver& driver, std::string route) : driver(driver), route(std::move(route)) {}
    virtual ~Player() = default;

    void UseHand(Hand hand) { _hand = hand; }

    /// Acts until the next scene is up, the game quits or `enough` holds. Throws `Stuck`.
    void Run(const std::function<bool()>& enough);

    // Looking.
    /// Whether a press would reach this node, or a touchable below it, now.
    bool CanTouch(const Node* node) const;
    /// The first touchable whose node has this name, or null.
    Node* FindTouchable(const std::string& name) const;
    /// Where to press it: a child's hand aims at the middle of its picture. Throws `Stuck` if it cannot be
    /// touched there.
    Vec2 SpotOn(const Node* node) const;
    bool IsOnScreen(Vec2 point) const;
    /// Where the finger lets go to drop what it holds on `target`, when the held prop's place (what the
    /// target tests) lies `grip` from the finger: a steady hand aims at the target's middle, a child's at the
    /// middle of `cue`, what it is shown as the place. Throws `Stuck` where a drop on the cue's middle half
    /// would not be taken. Without a cue, or with nothing of it in view, the target's middle.
    Vec2 DropSpotOn(const Node* cue, const Collider* target, Vec2 grip = Vec2(0)) const;

    // The pointer. It stops at the edge of the screen.
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 10);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0.4f);
    void Release();
    void Back();

    // Whole gestures.
    void Tap(Vec2 point);
    void Tap(const Node* node) { Tap(SpotOn(node)); }
    /// Taps the touchable of that name, if there is one now.
    bool TapIfThere(const std::string& name);
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Presses a node and moves, without letting go, so that the node's own position comes to `to`.
    void Carry(const Node* node, Vec2 to, float seconds = 0.5f);
    /// The same, and lets go.
    void Drag(const Node* node, Vec2 to, float seconds = 0.5f);
    /// With the pointer held: goes round `center`, counter-clockwise for positive `turns`.
    void Circle(Vec2 center, float radius, float turns, float secondsPerTurn = 0.8f);
    /// With the pointer held: goes to and fro by `reach` round where it is, until `done` or for `limit`
    /// seconds.
    void Rub(Vec2 reach, const std::function<bool()>& done, float limit = 10);

    // The gestures that the steps of every activity share. Each does nothing, and returns false, while what
    // it needs cannot be touched.
    /// Carries the prop of a `DragStep` onto its target, or drops it at `miss`.
    bool PlayDragStep(const DragStep& step, std::optional<Vec2> miss = {});
    /// Presses the button of a `PushButton` machine.
    bool PushTheButton(const PushButton& machine);
    /// Takes the handle and winds it round the hub, clockwise for positive `turns`.
    bool Wind(const Node* handle, const Node* hub, float turns = 1);
    /// Presses the node and moves the finger by `stroke`.
    bool Stroke(const Node* node, Vec2 stroke);
    /// Carries the prop into the zone and rubs there until `done`, or for `limit` seconds, then lets go.
    bool RubIn(const Node* prop, const Collider* zone, const std::function<bool()>& done, float limit = 10);
    /// Presses the done button and lets go on it.
    bool PressDone(const CommonDoneButton& button);

protected:
    /// Looks at the scene as it is and does the next thing, or nothing if it is time to wait.
    /// It is called again and again, and must cope with whatever state it finds.
    virtual void Act() = 0;

    Driver& driver;
    const std::string route;

private:
    struct SceneOver {};

    void Step();
    void MoveToPixel(Vec2 pixel, float seconds);
    void CheckScene() const;
    /// A child's hand looks at a new step until its guide is on.
    void WaitForTheHint();

    int _loadCount = Use<Scenes>().LoadCount();
    Hand _hand = Hand::Steady;
    /// A child's gestures take turns at being slow and quick.
    bool _slowGesture = false;
    const void* _hintSeenFor = nullptr;
};
