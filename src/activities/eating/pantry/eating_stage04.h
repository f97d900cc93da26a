#pragma once

#include "activities/eating/eating.h"

/// The child takes two of the four fruits out of the cupboard and puts them on the tray.
class EatingStage04 : public CommonStage, public UserInputInterface {
public:
    static constexpr float kShelfScale = 0.8f;
    static constexpr int kFruitOrder = 17;

    void InitStep() override;
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(ObjectTouchGuideRandom(fruitParent)); }

    /// A fruit that is on the tray takes no more touches.
    void SetInput(bool value) const;
    /// Lets the free places on the tray glow.
    void SetShadow(bool value);

    Ref<Skeleton> baby;
    Ref<Node> door;
    /// Its children are the slots on the shelves.
    Ref<Node> fruitParent;
    /// Each is named by its bit.
    std::array<Ref<Node>, Fruit::kCount> fruits;
    Ref<Node> tray;
    /// The places on the tray, and their glows.
    std::array<Ref<Collider>, 2> targets;
    std::array<Ref<SpriteRenderer>, 2> shadows;

private:
    Routine OpenDoor();
    Routine Place(Node* fruit, int place);
    Routine PutBack(Node* fruit);

    std::array<Tween, 2> _glows;
    int _count = 0;
};
