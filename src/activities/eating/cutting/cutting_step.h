#pragma once

#include "activities/eating/eating.h"

/// Base of a step in which food is cut on the board by swipes, and then carried to a plate in a heap.
/// The step makes the food ready, calls `StartCutting`, says in `OnStroke` what a swipe cuts, and calls
/// `FinishCutting` after the last cut. The rest is done for it, up to the completion callback.
class CuttingStep : public BaseLifeCycle, public UserInputInterface {
public:
    enum class State { Preparing, Cutting, Plating };

    /// The local y at which the board is out of view.
    static constexpr float kBoardAwayY = -5.57f;

    State GetState() const { return state; }

    /// The heap's press gathers the pieces, and its release serves them or spreads them out again.
    void OnClickPiece();
    void OnReleasePiece();

    /// The hand while cutting, and the heap's pulse while plating. The step guides its own preparing.
    void StartSequence() override;
    void StopSequence() override;
    /// The hand that shows the swipe.
    Sequence SetTouchGuide02(float delay, int loop) const { return HandGuideSequence(hand, "", delay, loop); }

    /// Shows how to cut.
    Ref<Node> hand;
    /// Where the hand's swipe begins and ends.
    std::array<Ref<Node>, 2> handPath;
    /// They wait out of view; local x 0 and local y 0 bring them on.
    Ref<Node> plate;
    Ref<Node> board;
    Ref<Collider> plateCollider;
    /// Takes the swipes, which may begin anywhere but on the interface, while the step cuts.
    Finger finger{this};
    /// The heap, which takes the touches. Its home is local (0, 0).
    Ref<Node> pieceParent;
    /// What the heap is made of. A piece lies at local (0, 0), and gathers to the local pose of its slot.
    std::vector<Ref<Node>> heapPieces;
    std::vector<Ref<Node>> movePos;
    /// Optional: hidden once the board has left.
    Ref<Node> boardStains;
    /// The scale round which the plate wobbles when the heap lands on it.
    float plateWaveRatio = 1;

    /// The finger's swipe, which `AddCuttingBoard` wires.
    void OnFingerDown(Vec2 point);
    void OnFingerMove(Vec2 point);
    void OnFingerUp(bool lifted);

protected:
    void Update() override;

    virtual void OnStrokeBegin(Vec2 /*point*/) {}
    /// In every later frame in which the finger is down.
    virtual void OnStroke(Vec2 point) = 0;
    virtual void OnStrokeEnd() {}

    /// Lets the swipes cut. A finger that is down already cuts from where it now is.
    void StartCutting();
    /// Cheers, brings the plate and offers the heap.
    void FinishCutting();

    State state = State::Preparing;

private:
    Routine BringPlate();
    Routine Serve();
    Routine SpreadOut();
};

/// Juice spreads where a cut was made, and then soaks in. The stain starts small and unseen.
void SpreadStain(SpriteRenderer* stain);
