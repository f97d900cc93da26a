#pragma once

#include "activities/eating/cutting/split_tree_step.h"

/// The child cranks a machine that peels and cores the apple, and then cuts the apple up.
class Eating0402Apple : public SplitTreeStep {
public:
    void Begin() override;

    // The crank's handle.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    void StartSequence() override;
    /// The arrows round the crank, with a nudge of its hub.
    Sequence SetTouchGuide01(const std::string& soundId, float delay, int loop) const;

    /// The crank's hub, and its handle.
    Ref<Node> center;
    Ref<Node> stick;
    /// The crank scrubs the "move" of all three.
    Ref<Skeleton> apple;
    Ref<Skeleton> peeler;
    Ref<Skeleton> knife;
    /// Shown while the crank is being turned.
    Ref<Node> shavings;
    Ref<TurnArrows> arrows;
    std::array<Ref<SpriteRenderer>, 2> appleStain;
    /// Under the apple, until it rolls onto the board.
    Ref<SpriteRenderer> shadow;

private:
    void OnCut(int index) override;
    std::array<Skeleton*, 3> Machine() const { return {apple, peeler, knife}; }
    void Scrub() const;
    void LetGo() const;
    Routine LayOnBoard();

    Crank _crank;
};
