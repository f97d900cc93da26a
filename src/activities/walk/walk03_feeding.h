#pragma once

#include "activities/walk/walk.h"
#include "activities/walk/walk01_bag.h"

/// The snack and the water share their story: the hand brings it, the baby eats or drinks and then holds out
/// the wrapper or the bottle, which the child takes from its hand and puts into the bag.
class Walk03Feeding : public DragStep {
public:
    void StartSequence() override;

    /// In the second part: the baby holds out what is left.
    void OnClickBaby(UserInput* sender);
    void OnDragBaby(UserInput* sender);
    void OnReleaseBaby(UserInput* sender);

    /// Whether the baby holds out what is left, ready to be taken.
    bool IsHoldingOut() const { return !state && babyTouch->Enabled(); }

    Ref<Walk01Bag> bag;
    /// On the baby, and switched off until the baby holds something out.
    Ref<UserInput> babyTouch;
    /// True until the prop has been given.
    bool state = true;

protected:
    struct Recipe {
        /// The slot in the baby's hand, and what it shows while the baby holds out what is left.
        const char* slot;
        /// The attachment and the picture of what is left.
        const char* leftover;
        const char* leftoverPicture;
        const char* sound;
        const char* animation;
        int times;
    };

    virtual const Recipe& Kind() const = 0;
    /// After the eating or drinking, before the bag comes.
    virtual void AfterMeal() = 0;
    /// How the bag opens.
    virtual void OpenTheBag(Action then) = 0;
    /// After a drop outside the bag, in the second part.
    virtual void MissTheBag() {}

private:
    void OnPlaced() override;
    void Bite(int left);
    void ListenToTheBaby();
    void Landed();

    Ref<SpriteRenderer> _picture;
    /// From the middle of what is left, under the finger, to its place.
    Vec2 _grip{0};
};

class Walk03Snack : public Walk03Feeding {
private:
    void Begin() override;
    void OnMissed() override;
    const Recipe& Kind() const override;
    void AfterMeal() override;
    void OpenTheBag(Action then) override { bag->OpenBag(std::move(then)); }
};

class Walk03Water : public Walk03Feeding {
private:
    void Begin() override { BringIn(); }
    const Recipe& Kind() const override;
    void AfterMeal() override;
    void OpenTheBag(Action then) override { bag->FakeOpenBag(std::move(then)); }
    void MissTheBag() override { PlaySound("object_put"); }
};
