#include "activities/art/art_test.h"
#include "activities/art/deco/art05_sticker.h"
#include "activities/art/doll/art04_cotton.h"
#include "activities/art/doll/art04_fabric.h"
#include "activities/art/flowers/art02_discriminate.h"
#include "activities/art/wreath/art03_sticker.h"
#include "activities/art/wreath/art03_tray.h"
#include "activities/art/wreath/art03_wreath.h"

namespace {

/// A place that the child is shown as where to bring something, and the zone that must take it there.
struct Place {
    std::string name;
    std::vector<const SpriteRenderer*> shown;
    const Collider* zone;
    /// From the middle of the carried thing's picture to the point that the zone tests.
    Vec2 held{0};
};

Rect Around(const std::vector<const SpriteRenderer*>& pictures) {
    Rect area = pictures.front()->Bounds();
    for (const SpriteRenderer* each : pictures)
        area = area.Including(each->Bounds().min).Including(each->Bounds().max);
    return area;
}

const SpriteRenderer* PictureOf(const Node* node) {
    return node->Get<SpriteRenderer>();
}

/// From the middle of a picture to its node.
Vec2 HeldBy(const Node* node) {
    return node->Position() - PictureOf(node)->Bounds().Center();
}

class DropTest : public ArtTest {
protected:
    /// A child lets go on the middle of what is shown, or on the corners of its middle half.
    static void ExpectTakesTheMiddleHalf(const std::vector<Place>& places) {
        for (const Place& place : places) {
            const Rect shown = Around(place.shown);
            for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec2 drop = shown.Center() + corner * shown.Size() * 0.25f;
                EXPECT_TRUE(place.zone->OverlapPoint(drop + place.held))
                    << place.name << " does not take a drop at " << drop.x << ", " << drop.y;
            }
        }
    }
};

TEST_F(DropTest, EveryPlaceTakesADropOnTheMiddleHalfOfWhatShowsIt) {
    {
        const auto* step = Reach<Art02Discriminate>("1 0");
        driver->Wait(1);
        const Node* fresh = step->flowerPosParent->Child(0)->Child(0)->Child(0);
        const Node* basket = step->basket[1]->GetNode();
        ExpectTakesTheMiddleHalf({
            {"the bin", {PictureOf(step->basket[0]->GetNode()->Child(0))}, step->basket[0], HeldBy(fresh)},
            {"the basket",
             {PictureOf(basket->Child(0)), PictureOf(basket->Child(1))},
             step->basket[1],
             HeldBy(fresh)},
        });
    }
    {
        const auto* step = Reach<Art03Wreath>("2 0");
        ExpectTakesTheMiddleHalf({{"the outline", {step->outline.Get()}, step->target}});
    }
    {
        const auto* step = Reach<Art03Tray>("2 2");
        std::vector<Place> spots;
        for (const Collider* spot : step->target)
            spots.push_back({"a spot", {PictureOf(spot->GetNode())}, spot});
        ExpectTakesTheMiddleHalf(spots);
    }
    {
        const auto* step = Reach<Art03Sticker>("2 4");
        std::vector<Place> spots;
        for (const Collider* spot : step->stickerPos)
            spots.push_back({"a sticker spot", {PictureOf(spot->GetNode())}, spot});
        ExpectTakesTheMiddleHalf(spots);
    }
    {
        const auto* step = Reach<Art04Fabric>("3 1");
        const Node* swatch = step->barPos->Child(0)->Child(0);
        ExpectTakesTheMiddleHalf({{"the roll", {step->guide.Get()}, step->target, HeldBy(swatch)}});
    }
    {
        const auto* step = Reach<Art04Cotton>("3 3");
        const Node* opening = step->hole->Child(ArtData()->dollColor);
        ExpectTakesTheMiddleHalf({{"the opening", {PictureOf(opening)}, step->target}});
    }
    for (const std::string start : {"4 0", "4 1", "4 2"}) {
        const auto* step = Reach<Art05Sticker>(start);
        std::vector<Place> zones;
        for (const Collider* zone : step->target) {
            const Node* node = zone->GetNode();
            // The finery's zones blink while one of their kind is held; the eyes and the mouth show theirs.
            const Node* shown = node->ChildCount() > 0 && step->target.size() > 1 ? node->Child(0) : node;
            zones.push_back({node->Name(), {PictureOf(shown)}, zone});
        }
        ExpectTakesTheMiddleHalf(zones);
    }
}

}  // namespace
