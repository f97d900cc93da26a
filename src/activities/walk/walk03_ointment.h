#pragma once

#include <array>
#include <vector>

#include "activities/walk/walk.h"

/// Ointment: the view zooms in on the bitten baby, and the child dabs every mark with the tube's tip. Without
/// a bite there is nothing to do.
class Walk03Ointment : public OfferStep {
public:
    void OnClick(Node* tube) override;
    void OnDrag(Node* tube) override;
    void OnRelease(Node* tube) override;
    void StartSequence() override { GuideTo(obj); }

    /// The marks that are still to be treated.
    bool IsMarked(int spot) const { return WalkData()->mosquitoArray[spot]; }

    // `obj` is the tube; its first child is its tip.
    /// What the zoom enlarges, and where it brings it.
    Ref<Node> stage;
    Vec2 zoomTo{0};
    float zoomScale = 2.5f;
    /// Things that rise out of the way while the view is zoomed.
    std::array<Ref<Node>, 2> tempObj;
    /// The tube at rest, and squeezed.
    std::array<Sprite, 2> objSprite;
    Ref<SpriteRenderer> renderer;
    /// For each baby, the areas of its three spots.
    std::vector<Ref<Node>> targetParent;
    float zoomSpeed = 2;

protected:
    void Begin() override;

private:
    void ZoomIn(Action act);
    void ZoomOut(Action act);
    void Treat(int spot, Collider* area);
    void Treated(int spot, Vec2 where);
    Node* Areas() const { return targetParent[TendraGameData::Instance()->ChosenBaby()]; }
};
