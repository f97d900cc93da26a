#pragma once

#include <array>

#include "activities/bath/bath.h"

/// The helping hand brings a tube of paint; the child gives it to the baby, who squeezes paint onto its
/// tummy and onto the tiles, and drops the empty tube into the water. Then the second colour of the pass.
/// `obj` is the tube, whose children are its pictures in the three colours, and `target` the baby.
class Bath02Paint : public DragStep {
public:
    void OnClick(Node* tube) override;

    /// In the baby's hand, where the empty tube shows again.
    Ref<Node> handPos;
    std::array<Ref<SpriteRenderer>, 3> paint;
    /// Where the blobs of the first and the second colour go.
    std::array<Ref<Node>, 2> paintPos;
    std::array<Ref<SpriteRenderer>, 3> paintImage;
    Ref<Node> paintParent;
    /// The tub down to its bottom: the empty tube sinks out of sight inside it.
    Ref<SpriteMask> tubDepth;

    /// The tube of the pass in play: 0 or 1.
    int TubeIndex() const { return index; }
    int ColorIndex() const { return colorIndex; }

private:
    void Begin() override;
    void OnPlaced() override { StartRoutine(Squeeze()); }
    void HandleEvent(const std::string& event);
    void SetPaintColor(int color);
    Routine Squeeze();
    /// The tube to its home below the view, in the colour of the pass's tube `index`.
    void ReadyTube();

    Ref<Skeleton> baby;
    int index = 0;
    int colorIndex = 0;
    bool _listening = false;
};
