#pragma once

#include "driver/player.h"

/// Gives the baby each thing that the hand brings, and pulls the lamp's cord. The route "skip" takes the skip
/// button when there is one.
class IntroPlayer : public Player {
public:
    using Player::Player;

private:
    void Act() override;
};
