#pragma once

#include <string>
#include <vector>

#include "driver/player.h"

class HideStage02;

/// Plays hide-and-seek. On the route "hide" it holds through the lesson, hides a moment after Vovud starts to
/// sing, lets her look round, and presses once more on the way to the blanket. "crawl" never hides, "peek"
/// hides as Vovud comes and lets go while she looks round, "puddle" also hides in each puddle and lets go
/// there, and "halting" lets go in the middle of the lesson's hold and holds again.
class HidePlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes() { return {"hide", "crawl", "peek", "puddle", "halting"}; }

private:
    void Act() override;
    void HoldThroughTheLesson(const HideStage02& stage);
    void HideFromVovud(const HideStage02& stage);
    /// Hides as Vovud walks in, and lets go while she looks round.
    void PeekAtVovud(const HideStage02& stage);
    void SplashInThePuddle(const HideStage02& stage);

    bool _halted = false;
    bool _pressedOnTheWayHome = false;
    bool _splashedHere = false;
    /// The sweeps done when the baby last peeked.
    int _peekedAt = -1;
};
