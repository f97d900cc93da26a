#pragma once

#include <set>
#include <string>

#include "driver/player.h"

class Walk01Stage01;
class Walk01Stage02;
class Walk03Bubble;
class Walk03Mosquito;
class Walk03Ointment;
class Walk01Stage04;
class BaseLifeCycle;

/// Goes for the walk. The routes:
/// - "neat": no misses, one hat and one outfit, swats every mosquito in time, dodges and takes energy;
/// - "clumsy": misses every kind of drop once, wears a hat only, lets one bite land, never steers after
///   the lesson;
/// - "bitten": lets four bites land and treats them, wears an outfit only, runs into things in a boost;
/// - "wardrobe": tries on four times, ending in a hat and an outfit, lets the baby blow the bubbles, and taps
///   the box and the ice box.
class WalkPlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes() { return {"neat", "clumsy", "bitten", "wardrobe"}; }

private:
    void Act() override;

    // In walk/, one for each stage.
    void Pack(const Walk01Stage01& stage);
    void Dress(const Walk01Stage02& stage);
    void Care(BaseLifeCycle* step);
    void Blow(const Walk03Bubble& step);
    void Swat(const Walk03Mosquito& step);
    void Dab(const Walk03Ointment& step);
    void Run(const Walk01Stage04& stage);
    /// Up for 1, down for -1.
    void Flick(float up);
    /// Where to let go of `thing` to drop it on `target`, which is shown as `cue`. The walk takes a thing by
    /// the middle of where it takes a touch, so that is its place for the drop.
    Vec2 DropOn(const Node* thing, const Node* cue, const Collider* target) const;

    /// True the first time that a clumsy player gets the chance to make this mistake.
    bool Slips(const std::string& mistake) { return route == "clumsy" && _slips.insert(mistake).second; }

    std::set<std::string> _slips;
    /// The park's props that the wardrobe route has played with.
    std::set<std::string> _tapped;
    int _putOns = 0;
};
