#pragma once

#include "driver/player.h"

class RoomCharacter;

/// The gestures of the rooms that scroll.
class RoomPlayer : public Player {
public:
    using Player::Player;

protected:
    /// Taps it, or scrolls towards it while it is out of reach.
    void TapOrApproach(const Node* node);
    void ScrollTowards(float x);
    /// Carries the character to `target`, or scrolls towards it while it is out of reach.
    void CarryOrApproach(const RoomCharacter* character, Vec2 target);
};
