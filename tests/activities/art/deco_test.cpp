#include "activities/art/art_test.h"
#include "activities/art/deco/art05_sticker.h"

namespace {

class DecoTest : public ArtTest {
protected:
    /// Pulls a sticker in view out of the strip, quickly, and lets it go at `to`.
    void PutSticker(const TopScrollVerticalBar* strip, Vec2 to) {
        const Node* chosen = nullptr;
        for (const Node* sticker : strip->objects) {
            if (std::abs(sticker->Position().y - strip->mask->Center().y) < 2) chosen = sticker;
        }
        ASSERT_NE(chosen, nullptr);
        const Vec2 from = chosen->Position();
        Press(from);
        MoveTo(from - Vec2(1.2f, 0), 0.05f);
        MoveTo(to, 0.05f);
        driver->Release();
    }
};

TEST_F(DecoTest, AStickerPutDuringTheLastOnesPulseLeavesTheZoneItsSize) {
    auto* step = Reach<Art05Mouth>("4 1");
    const Node* zone = step->target.front()->GetNode();
    PutSticker(step->scrollBar, zone->Position());
    driver->Wait(0.15f);
    PutSticker(step->scrollBar, zone->Position());
    driver->Wait(1.5f);
    EXPECT_EQ(TimesHeard("doll_2_sticker_stick"), 2);
    EXPECT_NEAR(zone->LocalScale().x, 1, 0.001f);
    EXPECT_FALSE(step->value) << "the done button came";
}

// A pulse cannot show that a sticker comes out sideways: a hand does, and a child who copies it sticks one.
TEST_F(DecoTest, TheGuideHandPullsAStickerOutAndItsStrokeSticksOne) {
    for (const std::string start : {"4 0", "2 4"}) {
        SCOPED_TRACE(start);
        auto* step = Reach<StickerStep>(start);
        const auto* hand = step->pullGuide.Get();
        for (int frame = 0; frame < 600 && !hand->GetNode()->ActiveSelf(); ++frame) driver->Wait(Time::kStep);
        driver->Wait(0.3f);
        EXPECT_EQ(step->scrollBar->speed, 0) << "the strip waits for the hand";
        Press(hand->startSpot->Position());
        MoveTo(hand->endSpot->Position(), 0.8f);
        driver->Release();
        driver->Wait(1.5f);
        EXPECT_THAT(SoundsWith("sticker_stick"), testing::SizeIs(1));
        EXPECT_GT(step->scrollBar->speed, 0) << "and goes on once a sticker was taken";
        reports.Clear();
    }
}

TEST_F(DecoTest, TheBackKeyPutsNoStickerThatAFingerHolds) {
    const auto* step = Reach<Art05Mouth>("4 1");
    const Node* zone = step->target.front()->GetNode();
    const Node* sticker = step->scrollBar->objects.front();
    Press(sticker->Position());
    MoveTo(sticker->Position() - Vec2(1.2f, 0), 0.1f);
    MoveTo(zone->Position(), 0.2f);
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(TimesHeard("doll_2_sticker_stick"), 0);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
}

// A developer who begins at the mouth or the finery finds the doll there all the same.
TEST_F(DecoTest, EveryDecorationStepShowsTheSewnDoll) {
    for (const std::string start : {"4 1 2 3", "4 2 1 0"}) {
        SCOPED_TRACE(start);
        const auto* step = Reach<Art05Sticker>(start);
        const Node* sewn = step->doll->Child(ArtData()->dollId)->Child(ArtData()->dollColor)->Child(2);
        EXPECT_TRUE(sewn->ActiveInHierarchy());
    }
}

}  // namespace
