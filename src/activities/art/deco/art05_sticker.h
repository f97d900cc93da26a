#pragma once

#include <vector>

#include "activities/art/sticker_step.h"

/// The doll's finishing touches: stickers pulled from a strip go on their zone of the doll, each in the place
/// of the one before. The eyes, the mouth and the finery are each a step of this kind.
class Art05Sticker : public StickerStep {
public:
    /// Squashes at every sticker.
    Ref<Node> doll;
    /// The zones, each with the sprite that shows its sticker.
    std::vector<Ref<Collider>> target;

    /// The zone that the sticker in hand belongs to.
    int index = 0;

protected:
    /// Shows the sewn doll, however the stage was reached.
    void Begin() override;
    int SpotAt(int id, Vec2 point) const override;
    void Stick(int id, Node* item, int spot) override;
    void Pulled(int id) override;
    void Leave() override {
        DelayCallback(0, Bind([this] { Done(); }));
    }

    /// The entry of the record that a sticker of that zone goes to.
    virtual int Entry(int zone) const = 0;
    /// The zone that a sticker belongs to; -1 keeps the current one.
    virtual int ZoneOf(int /*id*/) const { return 0; }
};

/// The eyes, which come first.
class Art05Eye : public Art05Sticker {
protected:
    int Entry(int /*zone*/) const override { return 0; }
    float StripDelay() const override { return 1; }
};

class Art05Mouth : public Art05Sticker {
protected:
    int Entry(int /*zone*/) const override { return 1; }
};

/// A hat, a muffler or a ribbon, each on a zone of its own that blinks while one of its kind is held.
class Art05Deco : public Art05Sticker {
public:
    /// Hats 0 to 3, mufflers 4 to 6 and ribbons 7 to 9.
    static constexpr std::array<int, 10> kZones{0, 0, 0, 0, 1, 1, 1, 2, 2, 2};

    void GetIndex(int id);

protected:
    int Entry(int zone) const override { return zone + 2; }
    int ZoneOf(int id) const override;
    void Pulled(int id) override;
    void LetGo() override;
    void Finished() override;
    void Leave() override;

private:
    std::array<Tween, 3> _blinks;
};
