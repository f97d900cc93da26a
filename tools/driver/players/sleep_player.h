#pragma once

#include <set>
#include <string>

#include "driver/player.h"

class SleepCrescent;
class SleepStage02;

/// Puts the baby to bed and fishes for stars. On the route "clumsy" it drops each prop beside its place once,
/// lets go of the cord off it once, casts at empty sky twice and taps while the hook is out; on "bombs" it
/// casts at a dark star in reach three times.
class SleepPlayer : public Player {
public:
    using Player::Player;

private:
    void Act() override;
    void PullTheCord(const SleepCrescent& step);
    void Fish(const SleepStage02& stage);

    /// True the first time that a clumsy player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return route == "clumsy" && _slips.insert(mistake).second; }

    std::set<std::string> _slips;
};
