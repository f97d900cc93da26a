#pragma once

#include "driver/player.h"

/// Gets through the logo, the splash, the consent panel and the title: closes what is in the way, agrees to
/// what is asked, and presses play.
class ShellPlayer : public Player {
public:
    using Player::Player;

protected:
    void Act() override;
};
