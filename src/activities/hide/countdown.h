#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"

/// Three, two, one, go: holds a game back for four seconds until the child may play. The hide-and-seek
/// chase and the stroller run each start one, and hand it only their callback.
class HideCountDown : public Component {
public:
    /// The seconds from the call to the callback.
    static constexpr float kSeconds = 4;

    /// Returns at once, and calls `callback` four real seconds later. A countdown that is still running
    /// starts again from three, and its callback is dropped.
    void StartCountDown(Action callback = {});

    /// On a node of its own below this one: shown only while counting.
    Ref<SpriteRenderer> renderer;
    /// The start signal, then the digits one, two and three, so that the count is the index.
    std::array<Sprite, 4> sprites;
    /// Shapes the wobble of the start signal.
    Curve curve;

private:
    void Init();
    Routine CountDown(Action callback);

    RoutineHandle _countDown;
};

/// The countdown with its pictures and its wobble, hidden, at `position` in front of the game.
HideCountDown* AddCountDown(Node* parent, Vec2 position, int order);
