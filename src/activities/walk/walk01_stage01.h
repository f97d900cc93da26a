#pragma once

#include <vector>

#include "activities/walk/walk.h"
#include "activities/walk/walk01_bag.h"

/// Packing: the baby asks for one thing after another in a bubble, and the child puts each into the bag.
/// Three things make the bag full.
class Walk01Stage01 : public CommonStage, public UserInputInterface {
public:
    static constexpr int kToPack = 3;

    void InitStep() override;
    void OnClick(Node* item) override;
    void OnRelease(Node* item) override;
    void StartSequence() override;

    /// The number of the thing that the baby asks for now, or -1 once the bag is full.
    int Asked() const { return count < kToPack ? randAnswer.index[count] : -1; }
    bool IsMoving() const { return isMove; }

    Ref<Skeleton> sk;
    /// Where the things may lie.
    Ref<Node> posParent;
    /// Child i holds thing i, whose node is named "i", as its first child.
    Ref<Node> objectParent;
    Ref<Walk01Bag> bag;
    Ref<Node> talk;
    Ref<SpriteRenderer> talkSprite;
    std::vector<Sprite> objectSprite;
    /// The drop zone over the bag's opening.
    Ref<Collider> collider;
    /// Of the wobble of a wrong thing.
    Curve curve{{0, 0}, {0.25f, 1}, {0.5f, -0.6f}, {0.75f, 0.3f}, {1, 0}};

    RandArr randArr;
    RandArr randAnswer;
    int count = 0;
    bool isMove = false;

protected:
    void Begin() override;

private:
    void SetTalk(int number, bool touchAfter);
    void HideTalk();
    void SetObjectTouch(bool on) const;
    void ReturnObject(Node* item);
    void Landed(Node* item);
    Node* Item(int number) const { return objectParent->Child(number)->Child(0); }
};
