#pragma once

#include <array>
#include <vector>

#include "activities/walk/walk.h"

class CommonDoneButton;

/// Dressing: hats hang on three hooks and outfits on three hangers, with more of each waiting in two pools.
/// The child puts them on the baby, and the done button ends the stage.
class Walk01Stage02 : public CommonStage {
public:
    static constexpr int kPegs = 3;

    void InitStep() override;
    void StartSequence() override;

    void OnClickHat(Node* hat);
    void OnReleaseHat(Node* hat);
    void OnClick(Node* clothes);
    void OnRelease(Node* clothes);
    void OnClickDonButtonSound(Node* button);
    void OnClickDoneButton();

    /// Whether the stage takes no more put-ons.
    bool IsFinished() const { return finish; }

    Ref<Skeleton> sk;
    /// The pools. Each hat is named after an attachment of the slot "hat", and each outfit after a skin.
    Ref<Node> hatParent;
    Ref<Node> ClothesParent;
    /// Three hooks, named by their numbers; a hat on a hook is its child.
    Ref<Node> hatPosParent;
    /// Three hangers, whose first children are the holders, named by their numbers.
    Ref<Node> ClothesPosParent;
    /// On the baby: the worn hat and the worn outfit.
    std::array<Ref<Node>, 2> equipment;
    std::vector<Ref<Node>> idleTransforms;
    Ref<CommonDoneButton> done;
    Ref<Collider> target;
    /// Of a hanger's swing.
    Curve curve{{0, 0}, {0.2f, 1}, {0.45f, -0.7f}, {0.7f, 0.35f}, {1, 0}};

    int sequenceCount = 1;
    std::array<bool, kPegs> hatState{};
    std::array<bool, kPegs> clothesState{};
    bool finish = false;
    int count = 0;

private:
    enum Kind { kHat, kClothes };

    void SetHat(bool playSound) { Fill(kHat, playSound); }
    void SetClothes(bool playSound) { Fill(kClothes, playSound); }
    void Fill(Kind kind, bool playSound);
    void SwingHanger(Node* hanger);
    void TakeFromPeg(Kind kind, Node* item);
    void PutOn(Kind kind, Node* item);
    void PutonObject();
    void MissObject(Node* item);
    void SetTouch(bool on);

    Node* Pool(Kind kind) const { return kind == kHat ? hatParent : ClothesParent; }
    Node* Peg(Kind kind, int i) const;
    std::array<bool, kPegs>& State(Kind kind) { return kind == kHat ? hatState : clothesState; }

    /// Not to be hung up again while the child holds it.
    Ref<Node> _held;
};

/// The picture of a hat or an outfit, which is its node's first child.
SpriteRenderer* PictureOf(const Node* item);
