#pragma once

#include <set>
#include <string>
#include <vector>

#include "driver/player.h"

class Art04Needle;
class Art04Scissors;
class Art05Sticker;
class BaseLifeCycle;
class TopScrollVerticalBar;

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
    void PlayWreath(BaseLifeCycle* step);
    void PlayDoll(BaseLifeCycle* step);

    void Cut(const Art04Scissors& step);
    void Sew(const Art04Needle& step);
    void Decorate(const Art05Sticker& step);
    /// Pulls a sticker out of the strip, the one numbered `wanted` if it is in view, and drops it at `to`.
    /// False when no sticker could be touched.
    bool PullSticker(const TopScrollVerticalBar* strip, Vec2 to, int wanted);

    /// The doll and the fabric that the route names; "doll" alone makes a blue bear.
    int WantedDoll() const;
    int WantedFabric() const;

    /// True the first time that the player gets the chance to make this mistake, or take this turn.
    bool Slips(const std::string& mistake) { return _slips.insert(mistake).second; }
    /// The turn was not taken after all.
    void Unslip(const std::string& mistake) { _slips.erase(mistake); }

    std::set<std::string> _slips;
};
