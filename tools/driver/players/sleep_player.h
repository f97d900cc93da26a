#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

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

    /// A star or dark star in the air, where it is and how fast it goes.
    struct Flying {
        const Node* star;
        Vec2 position;
        Vec2 velocity;
        bool dark;
    };
    std::vector<Flying> LookAtTheSky(const SleepStage02& stage);
    /// Where the hook would meet a star (or a dark star) with no dark star in reach of it, if there is one.
    std::optional<Vec2> Aim(const SleepStage02& stage, const std::vector<Flying>& flying, bool dark) const;
    /// A point of the sky that nothing will be near when the hook gets there.
    std::optional<Vec2> EmptySky(const SleepStage02& stage, const std::vector<Flying>& flying) const;

    /// True the first time that a clumsy player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return route == "clumsy" && _slips.insert(mistake).second; }

    std::set<std::string> _slips;
    int _emptyCasts = 0;
    int _bombCasts = 0;
};
