#pragma once

#include <set>

#include "driver/players/room_player.h"

class ObjectScript;
class RewardManager;

/// Opens every gift, sees a baby play with every toy, and goes back to the play room.
class RewardPlayer : public RoomPlayer {
public:
    using RoomPlayer::RoomPlayer;

protected:
    void Act() override;

private:
    void BringBaby(const RewardManager* room, const ObjectScript* toy);

    std::set<const ObjectScript*> _played;
};
