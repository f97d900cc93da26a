/*
 * Tests a looping strip of stickers by moving time and a simulated finger, then reading the
 * heights of the stickers and the notes left by the callbacks. The fixture sets the speed to 0, so
 * unless a test changes it only the finger moves the strip. A drag along the strip scrolls it,
 * while a sideways one takes a sticker out and ends the scrolling.
 */
#include "framework/widgets/top_scroll_vertical_bar.h"

#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Seven stickers at x = 0, seen from y = -2 to 2, and one copy.
class StickerStripTest : public StageTest {
protected:
    StickerStripTest() {
        UseCommonSounds();
        StageWithCamera([this] {
            Node* node = Node::Create("strip");
            strip = node->Add<TopScrollVerticalBar>();
            strip->speed = 0;
            strip->mask = AddZone(node, "mask", Vec2(0), {2, 4});
            strip->objectParent = node->AddChild("stickers");
            for (int id = 0; id < 7; ++id) {
                strip->objects.push_back(strip->objectParent->AddChild(std::to_string(id)));
                WireTouch(MakeSwipeable(strip->objects.back(), Vec2(1)), strip.Get())->SetEnabled(true);
            }
            strip->itemParent = node->AddChild("copies");
            strip->itemParent->AddChild("copy")->SetActive(false);
            strip->onDragSticker =
                Bind([this](int id, Node*) { notes.push_back(fmt::format("pull {}", id)); });
            strip->OnReleaseSticker = Note("drop");
        });
    }

    float HeightOf(int id) const { return strip->objects[id]->Position().y; }

    Ref<TopScrollVerticalBar> strip;
};

TEST_F(StickerStripTest, ScrollsForEverWithoutAJump) {
    strip->speed = 1;
    const float length = 7 * strip->spacingX;
    // Two whole laps bring the stickers back to where they began. Sticker 2 rests two spacings
    // above sticker 0, at about -0.16.
    RunFor(2 * length);
    EXPECT_NEAR(HeightOf(2), -0.16f, 0.02f);
    EXPECT_NEAR(HeightOf(3) - HeightOf(2), strip->spacingX, 0.01f);
}

TEST_F(StickerStripTest, FollowsTheFingerUntilASidewaysPullTakesOneCopy) {
    PressAt({0, 0});
    MoveTo({0.5f, 1});
    EXPECT_NEAR(HeightOf(2), 0.84f, 1e-3);
    EXPECT_THAT(notes, IsEmpty());
    MoveTo({0.8f, 1});
    // The sticker is already out, so this way down by 2 must leave the strip at -0.16 + 1 = 0.84.
    MoveTo({0.9f, -1});
    Release();
    EXPECT_NEAR(HeightOf(2), 0.84f, 1e-3);
    EXPECT_THAT(notes, ElementsAre("pull 2", "drop"));
}

// Its first drag event finds the finger far beyond the strip, which it left going sideways.
TEST_F(StickerStripTest, AQuickFingerPullsTheStickerOutWhereItLeftTheStrip) {
    PressAt({0, 0});
    MoveTo({-4, 1.6f});
    Release();
    EXPECT_THAT(notes, ElementsAre("pull 2", "drop"));
    // The finger climbs 1.6 over 4 sideways, so 0.28 is the height of its path 0.7 from the start.
    EXPECT_NEAR(HeightOf(2), -0.16f + 0.28f, 0.03f) << "the strip followed as far as the pull";
}

TEST_F(StickerStripTest, ADragFromOutsideTheMaskDoesNothing) {
    // Sticker 0 rests at -2.5, right under the finger but below the mask's edge at -2.
    DragFromTo({0, -2.5f}, {0.9f, 1});
    EXPECT_NEAR(HeightOf(0), -2.5f, 1e-3);
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
