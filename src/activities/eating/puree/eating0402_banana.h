#pragma once

#include <optional>

#include "activities/eating/cutting/cutting_step.h"

/// The child pulls the peel off a banana in three strips, and slices it along four blinking lines.
class Eating0402Banana : public CuttingStep {
public:
    static constexpr int kCuts = 4;

    void Begin() override;

    // The banana in its peel.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void HandleEvent(const std::string& event);

    /// Leaves a running guide alone.
    void StartSequence() override;
    Sequence SetTouchGuide01() const { return SetTouchGuide02(kGuideDelay, kForever); }

    /// That line blinks, and the hand will swipe along it. Any other index hides them all.
    void SetCutLine(int index) const;
    /// That slice drops off the banana.
    void SetBananaPieceAni(int index) const;
    void SetStain(int index) const { SpreadStain(stain.at(index)); }
    int CutCount() const { return _cuts; }

    /// The whole banana, which slides in, its peel, and the fruit inside, whose first child spins.
    Ref<Node> banana01Parent;
    Ref<Skeleton> bananaSk;
    Ref<Node> banana02Parent;
    /// Where the peeled banana lands.
    Ref<Node> banana02Pos;
    /// Hides what has been cut off.
    Ref<Node> mask;
    std::array<Ref<SpriteRenderer>, kCuts> cutLineSprite;
    std::array<Ref<Collider>, kCuts> cutLine;
    std::array<Ref<SpriteRenderer>, kCuts> stain;

private:
    static constexpr float kPullLength = 1;

    void OnStroke(Vec2 point) override;
    void OnStrokeEnd() override { _entry.reset(); }
    void Cut();
    void OfferPeel();
    Routine Intro();
    Routine LayOnBoard();

    Swipe _pull = Swipe::Down(kPullLength);
    int _peels = 0;
    int _cuts = 0;
    /// Where the stroke came into the zone of the current line.
    std::optional<Vec2> _entry;
};
