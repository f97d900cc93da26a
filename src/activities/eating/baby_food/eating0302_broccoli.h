#pragma once

#include "activities/eating/eating.h"

/// Six florets are pulled off a head of broccoli, and fall onto the plate on which it stands.
class Eating0302Broccoli : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr int kFlorets = 6;
    /// The sorting orders of the florets once they are off.
    static constexpr std::array<int, kFlorets> ORDERINDEX{33, 31, 32, 30, 34, 35};

    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    void StopSequence() override;

    /// The hand pulls at the first floret that is left.
    Sequence SetTouchGuide(const std::string& soundId, float delay, int loop);
    /// The way in which that floret comes off.
    Vec2 Outwards(const Node* floret) const { return Normalized(floret->Position() - point->Position()); }
    int Count() const { return _count; }

    /// A floret's great-grandparent stretches it, and its grandparent gives it its shape back.
    std::array<Ref<Node>, kFlorets> broccolis;
    /// The middle of the head. It stays behind when the head leaves.
    Ref<Node> point;
    /// On the plate; has a child to hold each floret.
    Ref<Node> platePosParent;
    Ref<Node> plate;
    /// Waits below the screen.
    Ref<Node> broccoliBody;
    Ref<Node> hand;
    std::array<Ref<Node>, 2> handPos;

private:
    void AimHand();
    void PullOff(Node* floret, float stretch);
    Routine Intro();
    Routine Drop(Node* floret, int index, float stretch);
    Routine ClearAway();

    int _count = 0;
    /// Where the floret was when it was pressed.
    Vec2 _tempPos{0};
};
