#pragma once

#include "activities/eating/eating.h"

/// The child taps the hand blender into the bowl, and stirs it about until the fruit has turned into puree.
class Eating0404Blender : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// Once it stands in the bowl, a hand also shows that it runs only while it is held and moved.
    void StartSequence() override;
    void StopSequence() override;

    void BlenderOn() { SetRunning(true); }
    void BlenderOff() { SetRunning(false); }
    void SetBlenderEffect(bool value) const;
    /// Makes the pieces of fruit jiggle, or lie still.
    void SetFruitAni(bool value);
    bool IsInBowl() const { return _inBowl; }

    /// The blender, which waits beside the view.
    Ref<Skeleton> obj;
    /// Takes the touches once the blender is in the bowl, so that a press on the bowl finds it too.
    Ref<Collider> wideGrip;
    Ref<Node> state01Pos;
    /// Keeps the blender in the bowl.
    Ref<BoxCollider> boundary;
    Ref<SpriteRenderer> shadow;
    /// A hidden child for each pair of fruits. The first child of each of its pieces jiggles.
    Ref<Node> fruitParent;
    /// Its far and its near half.
    std::array<Ref<Skeleton>, 2> bowl;
    std::array<Ref<Node>, 2> effect;
    /// Presses on the blender in the bowl and moves it to and fro.
    Ref<Node> hand;

protected:
    void OnDisable() override;

private:
    static constexpr float kStirSeconds = 2.5f;

    void SetRunning(bool running);
    void ShowProgress() const;
    void ClearBoundary() const;
    void Offer();
    Routine Intro();
    Routine PutInBowl();
    Routine Finish();

    Rub _stirring{kStirSeconds};
    DragPace _pace;
    Ref<Node> _fruit;
    std::vector<Tween> _jiggles;
    bool _inBowl = false;
};
