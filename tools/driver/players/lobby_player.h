#pragma once

#include "driver/player.h"

class LobbyBaby;
class LobbyManager;

/// Does what a tutorial asks, or else follows a baby's wish. The route is the way in: "bubble" taps the talk
/// bubble, "drop" carries the baby to the object, "tap" taps the object, and "reward" opens the reward room.
class LobbyPlayer : public Player {
public:
    using Player::Player;

protected:
    void Act() override;

private:
    bool FollowTutorial(const LobbyManager* room);
    /// Taps it, or scrolls towards it while it is out of reach.
    void TapOrApproach(const LobbyManager* room, const Node* node);
    void ScrollTowards(const LobbyManager* room, float x);
    void CarryToWish(const LobbyManager* room, const LobbyBaby* baby);
};
