#pragma once

#include "driver/players/room_player.h"

class LobbyManager;

/// Does what a tutorial asks, or else follows a baby's wish. The route is the way in: "bubble" taps the talk
/// bubble, "drop" carries the baby to the object, "tap" taps the object, and "reward" opens the reward room.
class LobbyPlayer : public RoomPlayer {
public:
    using RoomPlayer::RoomPlayer;

protected:
    void Act() override;

private:
    bool FollowTutorial(const LobbyManager* room);
};
