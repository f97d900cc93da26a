#pragma once

#include "activities/eating/eating.h"

/// Base of a step that begins with a fruit on the board, which the child halves with a downward swipe.
/// The step says in `UseHalves` what follows, and guides that itself.
class HalvingStep : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;

    // The whole fruit.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    void StartSequence() override;
    void StopSequence() override;
    /// The hand that shows the swipe.
    Sequence SetTouchGuide01(float delay, int loop) const { return HandGuideSequence(hand, "", delay, loop); }
    bool IsHalved() const { return _halved; }

    Ref<Node> hand;
    /// They wait out of view; local y 0 and local x 0 bring them on.
    Ref<Node> board;
    Ref<Node> whole;
    /// Hidden where the whole fruit lies. They come to rest at local (0, 0).
    std::array<Ref<Node>, 2> halves;
    EatingEffect halvingEffect = EatingEffect::AvocadoHalved;
    std::string halvingSound;

protected:
    /// The halves have come to rest.
    virtual Routine UseHalves() = 0;

private:
    static constexpr float kCutLength = 1;

    Routine Intro();
    Routine Halve();

    Swipe _cut = Swipe::Down(kCutLength);
    bool _halved = false;
};
