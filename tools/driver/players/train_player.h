#pragma once

#include <set>
#include <string>
#include <vector>

#include "driver/player.h"

class TrainStage02;
class TrainStage03;

/// Decorates the train and rides it. The routes "crank+crane" (the default), "crane+lever" and "lever+crank"
/// choose the obstacles that the ride meets at its two task stops. On "clumsy" the child misses a sticker, a
/// skin and a doll, scrolls the strip, lets go of the done button beside it and flicks the departure lever
/// first; on "boost" it pulls the boost lever on every leg, and once holds it into a stop.
class TrainPlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes();

private:
    void Act() override;
    void Decorate(const TrainStage02& stage);
    void SeatDolls(const TrainStage02& stage);
    void Ride(const TrainStage03& stage);
    void PullDepartureLever(const TrainStage03& stage);
    void Boost(const TrainStage03& stage);
    void ClearTrack(const TrainStage03& stage);

    /// The obstacle that the route wants at the first or the second task stop.
    int WantedTask(int taskStop) const;
    /// True the first time that a clumsy player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return route == "clumsy" && _slips.insert(mistake).second; }

    std::set<std::string> _slips;
    int _dollsDropped = 0;
    int _legsBoosted = 0;
    bool _heldIntoStop = false;
};
