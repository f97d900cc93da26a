#pragma once

#include "activities/art/sticker_step.h"

/// The last touch to the wreath: stickers pulled from a scrolling strip go on its left and right spot, a
/// later one in the place of the earlier. The done button, which comes after the first, opens the result.
class Art03Sticker : public StickerStep {
public:
    /// The left and the right spot, each with its outline. Each one's child 0 shows the sticker put there.
    std::array<Ref<Collider>, 2> stickerPos;
    Ref<Node> weath;

protected:
    int SpotAt(int id, Vec2 point) const override;
    void Stick(int id, Node* sticker, int spot) override;
    /// Both spots' outlines pulse while a sticker is held.
    void Pulled(int id) override;
    void LetGo() override;
    void Finished() override;
    void Leave() override;

private:
    std::array<Tween, 2> _pulses;
};
