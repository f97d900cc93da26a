#pragma once

#include <set>
#include <string>
#include <vector>

#include "driver/player.h"

class BaseLifeCycle;

/// Makes something in the art workshop: the route "wreath", or "doll", or a doll of one animal and fabric, as
/// in "doll-rabbit-pink". Each route makes every mistake that a child makes once, and then gets it right.
class ArtPlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes();

private:
    void Act() override;

    // One for each stage, in art/. Each does nothing in the steps of the others.
    void PlayChoice(BaseLifeCycle* step);
    void PlayFlowers(BaseLifeCycle* step);

    /// True the first time that the player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return _slips.insert(mistake).second; }

    std::set<std::string> _slips;
};
