#pragma once

#include <set>
#include <string>

#include "driver/player.h"

class DiaperDiaper;
class DiaperNewDiaper;
class DiaperTissue;

/// Changes the diaper. On the route "clumsy" it misses every drop once and crumples a tissue early.
class DiaperPlayer : public Player {
public:
    using Player::Player;

private:
    void Act() override;
    void RemoveDiaper(const DiaperDiaper& step);
    void Wipe(const DiaperTissue& step);
    void PutOnFreshDiaper(const DiaperNewDiaper& step);

    /// True the first time that a clumsy player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return route == "clumsy" && _slips.insert(mistake).second; }

    std::set<std::string> _slips;
};
