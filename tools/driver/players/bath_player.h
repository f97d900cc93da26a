#pragma once

#include <set>
#include <string>

#include "driver/player.h"

class Bath01Finish;
class Bath01PopupFaucet;
class Bath01ShowerBall;
class Bath01ShowerHead;
class Bath01ToothBrush;
class Bath01Towel;
class Bath02Draw;
class Bath02Paint;
class Bath02Popup;
class Bath02Showerhead;
class Bath03Stage;
class Bath04Desper;
class Bath04Popup;
class Scratch;

/// Gives the baby its bath. The route names the play to choose in the tub: "paint" or "fishing". Each
/// route makes every mistake a child makes once, and then gets it right; whichever play is running, it
/// finishes that one.
class BathPlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes() { return {"paint", "fishing"}; }

private:
    void Act() override;
    void BrushTeeth(const Bath01ToothBrush& step);
    void WashFace(const Bath01Towel& step);
    void Foam(const Bath01ShowerBall& step);
    void Rinse(const Bath01ShowerHead& step);
    /// Holds the prop and leads the point that works, `tip`, over each foam spot in turn.
    void LeadOverFoam(const Node* prop, const Node* bubbleParent, const std::function<Vec2()>& tip,
                      const std::function<bool()>& done);
    void TurnTaps(const Bath01PopupFaucet& step);
    void IntoTheTub(const Bath01Finish& step);
    void GiveTube(const Bath02Paint& step);
    void MixPaints(const Bath02Popup& step);
    void FingerPaint(const Bath02Draw& step);
    void ShowerPaintOff(const Bath02Showerhead& step);
    void Fish(const Bath03Stage& stage);
    void SpreadLotion(const Bath04Popup& step);
    void PutOnDiaper(const Bath04Desper& step);

    /// Presses the node, and moves so that `end`, a point that goes with it, comes to `to`.
    void CarryBy(const Node* node, Vec2 end, Vec2 to);
    /// With the pointer held: goes to and fro over the sheet's picture, row by row, until `done`.
    void RubOver(const Scratch& sheet, const std::function<bool()>& done, float limit = 30);

    /// True the first time that this mistake can be made.
    bool Slips(const std::string& mistake) { return _slips.insert(mistake).second; }

    std::set<std::string> _slips;
};
