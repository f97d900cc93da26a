#pragma once

#include "activities/eating/cutting/cutting_step.h"

/// Base of a step in which each swipe halves the piece that it meets, until seven cuts have left eight.
class SplitTreeStep : public CuttingStep {
public:
    static constexpr int kCuts = 7;
    static constexpr int kPieces = 2 * kCuts + 1;

    /// Shows that piece, which hops to its place and can be cut when it has landed.
    void MovePiece(int index);
    /// Whether a swipe over that piece would cut it now.
    bool IsCuttable(int index) const;
    /// The hand swipes across a piece that is still to be cut.
    void StartSequence() override;

    /// Piece 0 is the whole food, and the halves of piece i are 2i + 1 and 2i + 2. The first seven have a
    /// collider. A half's grandparent slides it to its place, and its great-grandparent makes it hop.
    std::array<Ref<Node>, kPieces> pieces;
    std::string cutSound;
    EatingEffect cutEffect = EatingEffect::CarrotCut;

protected:
    /// Lets the whole food be cut, and shows how.
    void OfferWhole();
    /// That piece has just been halved.
    virtual void OnCut(int /*index*/) {}

private:
    void OnStrokeBegin(Vec2 point) override { _tempPos = point; }
    void OnStroke(Vec2 point) override;
    void Cut(int index);
    void AimHand() const;

    int _pieceCount = 0;
    /// Where the finger was when a cut was last looked for.
    Vec2 _tempPos{0};
};
