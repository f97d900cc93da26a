#pragma once

#include "activities/art/art.h"

/// The view closes in on the cut doll; the child stuffs five cotton balls into its opening.
class Art04Cotton : public OfferStep {
public:
    static constexpr int kBalls = 5;

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(ObjectTouchGuideRandom(obj->Child(1))); }
    /// The balls still in the tray take touches, or not.
    void SetUserInput(bool value) const;
    /// Of the chosen doll's pictures, shows only that one: 0 flat, 1 stuffed, 2 sewn.
    void SetDollImage(int index) const;

    /// The view that closes in, and where it goes.
    Ref<Node> stage;
    Ref<Node> stagePos;
    // `obj` is the tray that the hand holds; its child 1 holds the slots, each with a ball named by its
    // number. The balls take the touches.
    Ref<Node> meterial;
    /// By doll, then by fabric, the three pictures.
    Ref<Node> doll;
    /// The openings, by fabric. Landed balls go under it.
    Ref<Node> hole;
    /// The opening; its children are where the balls land, in turn.
    Ref<Collider> target;

    int startCount = 0;
    int endCount = 0;

protected:
    void Begin() override;
    /// The balls still in the tray take touches, and the guide starts.
    void Offer() override;

private:
    Routine Zoom();
    void Drop(Node* ball);
    void Landed(Node* ball);
    void GoBack(Node* ball);
};

/// The picture of the chosen doll in the chosen fabric that `index` names, under `doll`.
void ShowDollImage(Node* doll, int index);
