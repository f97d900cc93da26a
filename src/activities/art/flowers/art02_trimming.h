#pragma once

#include "activities/art/art.h"

/// Five flowers come forward one by one. The child pulls each stem down until the bloom snaps off, and the
/// bloom flies to a place of its own.
class Art02Trimming : public BaseLifeCycle, public UserInputInterface {
public:
    /// How far down a pull must go.
    static constexpr float kSnapPull = 1;
    /// The narrowest a stretched stem gets, however far one drag event jumps.
    static constexpr float kThinnest = 0.2f;

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    void StopSequence() override;

    /// Holder i holds flower i, whose children are the stem (the touch object, with its picture as child 0)
    /// and the bloom. The bloom's child 0 stretches with the stem: its child 0 is the bloom's front picture
    /// and its child 1 the leaves that show once it is placed.
    Ref<Node> flowerParent;
    Ref<Node> flowerPos;
    /// A hand that shows the pull.
    Ref<Node> hand;
    std::array<Ref<Node>, 5> bloomPos;

    int count = 0;

protected:
    void Begin() override;

private:
    void NextFlower(int index);
    void Snap(Node* stem, Vec2 stretch);
    Routine Pluck(Node* stem, Vec2 stretch);
    static Node* Group(const Node* stem) { return stem->Parent()->Child(1)->Child(0); }

    Vec2 _tempPos{0};
    RandArr _randArr;
    bool _sound = true;
};
