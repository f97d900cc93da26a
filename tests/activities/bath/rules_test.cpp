/*
 * Checks the rules of single bath steps: how much turning or rubbing is enough, where props,
 * paint, lotion and toys end up, and what leaving or mashing does. A test enters at a start value,
 * waits for its step, moves the pointer by hand or lets the driver play, then reads the step's
 * state and the reported sounds. Reports gather over time, so tests that count sounds clear them
 * just before the action they judge. Each Enter begins a new visit, and steps are looked up again
 * after it.
 */
#include "activities/bath/bath_test.h"
#include "activities/bath/care/bath04_desper.h"
#include "activities/bath/care/bath04_popup.h"
#include "activities/bath/fishing/bath03_finish.h"
#include "activities/bath/fishing/bath03_stage.h"
#include "activities/bath/paint/bath02_paint.h"
#include "activities/bath/paint/bath02_popup.h"
#include "activities/bath/paint/bath02_showerhead.h"
#include "activities/bath/washing/bath01_popup_faucet.h"
#include "activities/bath/washing/bath01_tooth_brush.h"
#include "activities/bath/washing/bath01_towel.h"
#include "framework/scratch/scratch.h"

namespace {

TEST_F(BathTest, TheColdTapCountsOnlyClockwiseStepsOfLessThanFortyDegrees) {
    auto* step = Reach<Bath01PopupFaucet>();
    driver->Wait(1);
    const Vec2 center = step->obj[0]->Position();
    Press(center + Vec2(0, 0.8f));
    // Positive angles turn anticlockwise, which must add nothing, though the lever is still heard.
    Turn(center, Pointer(), 144);
    EXPECT_EQ(step->Value(), 0) << "the wrong way";
    EXPECT_FALSE(SoundsWith("bath_2_lever").empty());

    MoveTo(center - Vec2(0, 0.8f), 0);
    EXPECT_EQ(step->Value(), 0) << "a jump across the tap";
    // Half a turn clockwise gives 0.5, so a full 360 degrees fills the tap.
    Turn(center, Pointer(), -180);
    EXPECT_NEAR(step->Value(), 0.5f, 0.05f);
    Turn(center, Pointer(), 72);
    EXPECT_NEAR(step->Value(), 0.5f, 0.05f) << "turning back takes nothing away";
    // These 252 degrees are the 72 just turned back plus the 180 still wanting. The value must be
    // exactly 1, so anything turned beyond a full tap must not show in it.
    Turn(center, Pointer(), -252);
    EXPECT_EQ(step->Value(), 1);
    driver->Release();
    driver->Wait(2.5f);
    EXPECT_EQ(step->State(), 1) << "the warm tap is next";
}

/// A rub by a hand whose pointer reports every `GetParam()` frames.
class SlowHandTest : public BathTest, public testing::WithParamInterface<int> {
protected:
    // Hides the inherited Scrub, so that the tests below rub at the pace of their parameter
    // without naming it. The call has to be qualified, because this version takes no third
    // argument.
    void Scrub(Vec2 at, float seconds) { BathTest::Scrub(at, seconds, GetParam()); }
};

TEST_P(SlowHandTest, TeethTakeTwoSecondsOfBrushing) {
    auto* step = Reach<Bath01ToothBrush>();
    const Vec2 teeth = step->target->Center();
    Press(step->obj->Position());
    driver->Wait(0.4f);
    // The brush keeps its offset from the pointer, so the pointer must move by as much as the
    // bristles, child 0, are away from the teeth. With the pointer at (1, 1), the bristles at
    // (1.5, 2) and the teeth at (3, 3), it goes to (2.5, 2).
    const Vec2 onTeeth = Pointer() + teeth - step->obj->Child(0)->Position();
    // Stops short of the teeth and then jumps onto them, so that the approach adds next to no
    // brushing.
    MoveTo(onTeeth - Vec2(0, 1.5f), 0.2f);
    MoveTo(onTeeth, 0);
    // Longer than the two seconds of brushing that clean the teeth, so time spent holding still
    // must not count. The tiny move that follows checks that the wait is not credited to the next
    // movement either.
    driver->Wait(3);
    MoveTo(onTeeth + Vec2(0.04f, 0), 0);
    EXPECT_FALSE(step->IsClean()) << "a brush held still on the teeth";
    Scrub(onTeeth, 1.4f);
    EXPECT_FALSE(step->IsClean());
    // 1.4 s was too little, and 1.4 + 0.7 = 2.1 s is just past the two seconds needed.
    Scrub(onTeeth, 0.7f);
    EXPECT_TRUE(step->IsClean());
}

TEST_P(SlowHandTest, AStainTakesOneAndAHalfSecondsOfRubbing) {
    const Bath01Towel* step = HoldTheTowelAboveTheFirstStain();
    const Vec2 stain = step->target[0]->Center();
    Scrub(stain, 1.3f);
    EXPECT_FALSE(step->IsStainClean(0));
    // 1.3 s falls short of the 1.5 s needed, and 1.3 + 0.4 = 1.7 s passes it. The margins leave
    // room for a pointer that reports only every few frames.
    Scrub(stain, 0.4f);
    EXPECT_TRUE(step->IsStainClean(0));
}

TEST_P(SlowHandTest, ThePaintingTakesThreeSecondsOfShowering) {
    Enter(true, "1 3");
    driver->Wait(3);
    auto* step = dynamic_cast<Bath02Showerhead*>(BaseLifeCycle::Running());
    ASSERT_NE(step, nullptr);
    const Vec2 tiles = step->target->Center();
    Press(step->obj->Position());
    MoveTo(tiles, 0.3f);
    // Moving onto the tiles may already have washed a little, so only the gain from here on is
    // measured.
    const float before = step->Ratio();
    Scrub(tiles, 2.4f);
    // 2.4 s of the 3 s needed is 0.8. With another 0.8 s the total is 3.2 s, which takes the ratio
    // past 1.
    EXPECT_NEAR(step->Ratio() - before, 0.8f, 0.07f);
    Scrub(tiles, 0.8f);
    EXPECT_GT(step->Ratio(), 1) << "the tiles are clean";
}

INSTANTIATE_TEST_SUITE_P(, SlowHandTest, PointerPaces(), PointerPaceName);

// The back key lets go of the shower head as the bath is left: it goes home without the put-back sound.
TEST_F(BathTest, TheShowerHeadLetGoByTheBackKeyGoesHomeSilently) {
    Enter(true, "1 3");
    driver->Wait(3);
    auto* step = dynamic_cast<Bath02Showerhead*>(BaseLifeCycle::Running());
    ASSERT_NE(step, nullptr);
    Press(step->obj->Position());
    MoveTo(step->babyTarget->Center());
    // Forgets the sounds made so far, so that the count covers only what follows the back key.
    reports.Clear();
    driver->Back();
    driver->Wait(1);
    EXPECT_EQ(TimesHeard("object_put"), 0);
}

TEST_F(BathTest, AStainIsCleanAfterExactlyOneAndAHalfSecondsOfRubbing) {
    const Bath01Towel* step = HoldTheTowelAboveTheFirstStain();
    const Vec2 stain = step->target[0]->Center();
    // Ninety drags on the stain, each a frame long: a second and a half.
    for (int drag = 0; drag < 90; ++drag) {
        // Asked before each drag, so the stain must still be there after 89 drags and be gone
        // after the 90th.
        EXPECT_FALSE(step->IsStainClean(0)) << "after " << drag << " drags";
        // Swings from side to side so that the pointer really moves in every frame, since a towel
        // held in one place would not be rubbing.
        MoveTo(stain + Vec2(drag % 2 == 0 ? 0.05f : -0.05f, 0), 0);
    }
    EXPECT_TRUE(step->IsStainClean(0));
    EXPECT_FALSE(step->IsStainClean(1));
}

TEST_F(BathTest, TheMixedPaintLiesOnThePaletteAndNowhereElse) {
    auto* step = Reach<Bath02Popup>("1 1");
    driver->Wait(1);
    const Texture& paint = *step->scratch->sketchTexture;
    const Node* sheet = step->scratch->GetNode()->Child(0);
    const Node* board = step->paint->GetNode();
    const Sprite& palette = step->paint->sprite;
    const TexturePtr wood = palette.ReadPixels();
    const Vec2 half = Vec2(paint.Width(), paint.Height()) / 2.f;
    const auto sheetPixelsPerUnit = static_cast<float>(step->scratch->pixelsPerUnit);
    int painted = 0;
    int astray = 0;
    // Every fourth pixel of the picture that rubbing reveals, looked for on the palette beneath it.
    for (int y = 0; y < paint.Height(); y += 4) {
        for (int x = 0; x < paint.Width(); x += 4) {
            // Only fully opaque pixels count as paint, so a soft edge may reach over the rim.
            if (paint.At(x, y).a < 255) continue;
            ++painted;
            // Takes the middle of the pixel, measures it from the centre of the picture and scales
            // it to units. In a picture 200 pixels wide at 100 pixels per unit, column 0 lies at
            // (0.5 - 100) / 100 = -0.995.
            const Vec2 world = sheet->ToWorld((Vec2(x, y) + 0.5f - half) / sheetPixelsPerUnit);
            // Back from the world into the palette's own space, counted in pixels from its lower
            // left corner. The palette has its own scale, separate from the sheet's pixels per
            // unit.
            const Vec2 onWood = (board->ToLocal(world) - palette.Bounds().min) * kPixelsPerUnit;
            const int column = static_cast<int>(onWood.x);
            const int row = static_cast<int>(onWood.y);
            // The range checks come first, so the wood is read only at pixels that it has.
            const bool onPalette = column >= 0 && row >= 0 && column < wood->Width() &&
                                   row < wood->Height() && wood->At(column, row).a == 255;
            if (!onPalette) ++astray;
        }
    }
    // Every fourth pixel both ways is one in sixteen, so 5000 hits stand for about 80000 pixels.
    // Without this, an empty picture would pass the check for stray paint.
    EXPECT_GT(painted, 5000) << "a puddle that the child can see";
    EXPECT_EQ(astray, 0) << "paint beyond the palette's rim";
}

TEST_F(BathTest, TheMixingSheetLetsGoOfItsPixelsWhenItsPaintIsWashedAway) {
    auto* step = Reach<Bath02Popup>("1 1");
    // Weak pointers watch the textures without keeping them alive. A shared pointer held here
    // would itself stop them from being freed.
    const std::weak_ptr<Texture> sheet = step->scratch->sketchTexture2;
    const std::weak_ptr<Texture> picture = step->scratch->sketchTexture;
    ASSERT_FALSE(sheet.expired());
    driver->PlayUntil([] { return RunningStepName() == "Bath02Paint"; });
    EXPECT_TRUE(sheet.expired());
    EXPECT_TRUE(picture.expired());
    driver->Play("paint");
    EXPECT_EQ(Scene(), "05.Lobby") << "the next pass mixes on a sheet of its own";
}

TEST_F(BathTest, TheLessonIsGivenOnceAndEveryToyOrNetThatComesBackIsAsItWent) {
    Enter(true, "2 0");
    driver->PlayUntil([] {
        // Another step may be running while the driver plays, in which case the cast gives null
        // and the wait goes on.
        const auto* stage = dynamic_cast<Bath03Stage*>(BaseLifeCycle::Running());
        return stage && stage->Count() >= 3;
    });
    const auto* stage = FindFirst<Bath03Stage>();
    EXPECT_EQ(Use<Preferences>().GetInt(Bath03Stage::kTutorialKey), 1);
    int swimming = 0;
    for (const Bath03StageFish* fish : stage->fishs) {
        // Toys that are not active are not swimming, so their speed is not judged.
        if (!fish->GetNode()->ActiveSelf()) continue;
        ++swimming;
        EXPECT_GT(fish->Speed(), 0.8f);
    }
    EXPECT_GT(swimming, 0) << "after the lesson, toys swim at their full speed";

    Enter(true, "2 0");
    driver->Wait(1);
    // The second Enter made a new scene, so the stage has to be found again. The lesson is skipped
    // because the key saved in Preferences outlasts the visit.
    const auto* again = FindFirst<Bath03Stage>();
    EXPECT_FALSE(again->IsTutorial());
    // An empty scoop, from the net's place at rest: it comes back as big as it went.
    const Node* net = again->netSk->GetNode();
    driver->PlayUntil([net] { return net->Get<UserInput>()->Enabled(); });
    Press(net->Position());
    MoveTo({-2.5f, -2.8f}, 0.4f);
    driver->Release();
    driver->Wait(2);
    EXPECT_NEAR(net->LocalScale().x, 1, 0.01f);
    driver->Play("fishing");
    EXPECT_EQ(Scene(), "05.Lobby");
}

TEST_F(BathTest, TheCaughtToysGoWhereTheBasketGoesToTheEnd) {
    Enter(true, "2 0");
    const auto* stage = FindFirst<Bath03Stage>();
    const Node* basket = stage->basketPos;
    // Positions are taken relative to the basket, so they can be compared after the basket has
    // moved to its place in the ending. Figures at half size or less, or hidden, do not count as
    // caught.
    const auto inBasket = [&] {
        std::vector<Vec2> figures;
        for (const Node* figure : stage->basketObj->Children()) {
            if (figure->LocalScale().x > 0.5f && figure->ActiveInHierarchy())
                figures.push_back(figure->Position() - basket->Position());
        }
        return figures;
    };
    // Catches one toy more than the basket has figures for. The basket must then show exactly
    // kBasketFigures, so the extra catch adds none.
    driver->PlayUntil([&] { return stage->Count() == Bath03Stage::kBasketFigures + 1; }, "fishing");
    driver->Wait(1);
    const std::vector<Vec2> caught = inBasket();
    ASSERT_EQ(caught.size(), Bath03Stage::kBasketFigures);

    driver->PlayUntil([] { return FindFirst<Bath03Finish>() != nullptr; }, "fishing");
    driver->Wait(2);
    const auto* ending = FindFirst<Bath03Finish>();
    EXPECT_TRUE(ending->basket->GetNode()->ActiveInHierarchy()) << "the ending shows the play's basket";
    EXPECT_LT(glm::distance(basket->Position(), ending->basketPos->Position()), 0.01f);
    const std::vector<Vec2> shown = inBasket();
    // Has to stop the test on failure, because the loop below reads both lists by the same index.
    ASSERT_EQ(shown.size(), caught.size()) << "every toy caught is still in the basket";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_LT(glm::distance(shown[i], caught[i]), 0.05f)
            << "toy " << i << " keeps its place in the basket";
    }
}

TEST_F(BathTest, TheFreshDiaperIsTakenWhereverItTouchesTheSeatedBaby) {
    // Fractions of the baby's picture, from its bottom left: the lap, the knees, the tummy and the chest.
    const std::vector<Vec2> spots{{0.5f, 0.1f}, {0.25f, 0.15f}, {0.75f, 0.15f}, {0.5f, 0.35f}, {0.5f, 0.6f}};
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2340, 1080)}) {
        for (const Vec2 spot : spots) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << spot.x << ", " << spot.y);
            // The screen size is set before Enter, so that each of the fifteen rounds starts with
            // its own.
            options.game.width = static_cast<int>(size.x);
            options.game.height = static_cast<int>(size.y);
            Enter(true, "3 1");
            driver->Wait(2.5f);
            auto* step = dynamic_cast<Bath04Desper*>(BaseLifeCycle::Running());
            ASSERT_NE(step, nullptr);
            const Node* baby = step->cue;
            const Rect drawn = baby->WorldTransform().Bounds(baby->Get<Skeleton>()->LocalBounds());
            Press(step->obj->Position());
            // Turns a fraction of the picture into a world position. For bounds from (-2, -3) with
            // a size of 4 by 6, the spot (0.5, 0.1) is (0, -2.4).
            MoveTo(drawn.min + drawn.Size() * spot, 0.4f);
            driver->Release();
            // Checked straight after the release with no wait, so the diaper must be taken in the
            // drop itself.
            EXPECT_FALSE(step->obj->ActiveSelf()) << "the diaper is on";
        }
    }
}

TEST_F(BathTest, TheLotionLandsOnTheAreaToRubNotOnTheFace) {
    Enter(true, "3 0");
    // True only while the lotion step runs and its prop accepts touches. The null check matters,
    // because another step may be running when this is asked.
    const auto offered = [] {
        const auto* step = dynamic_cast<Bath04Popup*>(BaseLifeCycle::Running());
        return step && step->point->Get<UserInput>()->Enabled();
    };
    for (int area = 0; area < 2; ++area) {
        SCOPED_TRACE(area);
        driver->PlayUntil([&] {
            const auto* step = dynamic_cast<Bath04Popup*>(BaseLifeCycle::Running());
            return step && step->Area() == area;
        });
        // Waits at most 600 frames, so lotion that never comes fails the assertion below instead
        // of hanging the test.
        for (int frame = 0; frame < 600 && !offered(); ++frame) driver->Step();
        ASSERT_TRUE(offered());
        const auto* step = dynamic_cast<Bath04Popup*>(BaseLifeCycle::Running());
        // The children of the baby's skeleton are in the order of the areas, so child 0 outlines
        // area 0 and child 1 outlines area 1.
        const Rect outline = step->babySk->GetNode()->Child(area)->Get<SpriteRenderer>()->Bounds();
        EXPECT_TRUE(outline.Contains(step->point->Position()));
    }
}

TEST_F(BathTest, APropDroppedAwayFromItsPlaceGoesHomeWithOneSound) {
    for (const std::string start : {"1 0", "1 3"}) {
        SCOPED_TRACE(start);
        Enter(true, start);
        driver->Wait(3);
        const Node* prop = start == "1 0" ? dynamic_cast<Bath02Paint*>(BaseLifeCycle::Running())->obj
                                          : dynamic_cast<Bath02Showerhead*>(BaseLifeCycle::Running())->obj;
        reports.Clear();
        Press(prop->Position());
        MoveTo(prop->Position() + Vec2(-0.5f, 1), 0.3f);
        driver->Release();
        driver->Wait(1);
        // ElementsAre asks for exactly one such sound: silence fails, and so does a sound played
        // twice.
        EXPECT_THAT(SoundsWith("object_put"), testing::ElementsAre("object_put"));
    }
}

// The back key while the tube is held over the baby leaves the bath: nothing is squeezed, and the hand
// takes the tube back without a sound as the scene goes.
TEST_F(BathTest, ATubeLetGoByTheBackKeyOverTheBabyGoesHomeQuietly) {
    Enter(true, "1 0");
    driver->Wait(3);
    const auto* step = dynamic_cast<Bath02Paint*>(BaseLifeCycle::Running());
    ASSERT_NE(step, nullptr);
    reports.Clear();
    Press(step->obj->Position());
    MoveTo(step->target->Center(), 0.3f);
    driver->Back();
    // The pointer is lifted only after the back key, with the tube still over the baby. This late
    // release must not count as a drop that squeezes out paint.
    driver->Release();
    driver->Wait(3);
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(TimesHeard("paint_1_paint_stick"), 0);
    EXPECT_THAT(SoundsWith("squeeze"), testing::IsEmpty());
    EXPECT_EQ(TimesHeard("object_put"), 0) << "the hand takes it back without a sound";
}

TEST_F(BathTest, MashingInAnyStepStrandsNobody) {
    // Several steps share a start value. The driver plays from there until the named step runs,
    // and only then does the mashing begin.
    const std::vector<std::pair<std::string, std::string>> places{
        {"0 0", "Bath01ShowerBall"}, {"0 0", "Bath01PopupFaucet"}, {"0 0", "Bath01Finish"},
        {"1 0", "Bath02Popup"},      {"1 0", "Bath02Showerhead"},  {"2 0", "Bath03Stage"},
        {"3 0", "Bath04Popup"},      {"3 0", "Bath04Desper"}};
    for (const auto& [start, step] : places) {
        SCOPED_TRACE(step);
        ++options.seed;
        Enter(true, start);
        driver->PlayUntil([&] { return RunningStepName() == step; });
        for (int seconds = 0; seconds < 20 && Scene() == SceneOf(GameId::Bath); seconds += 5)
            driver->Monkey(5);
        if (Scene() == SceneOf(GameId::Bath)) driver->Play();
        EXPECT_EQ(Scene(), "05.Lobby");
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        reports.Clear();
    }
}

TEST_F(BathTest, ADeveloperMayStartAtAnyStepAndPlayOnToTheEnd) {
    // Each step of the washing, each of a paint pass, and the diaper: the scene is as the steps before would
    // have left it, in view and ready.
    for (const char* start : {"0 1", "0 2", "0 3", "0 4", "0 5", "1 1", "1 2", "1 3", "3 1"}) {
        SCOPED_TRACE(start);
        Enter(true, start);
        driver->Play("paint");
        EXPECT_EQ(Scene(), "05.Lobby");
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        reports.Clear();
    }
}

TEST_F(BathTest, LeavingInMidStepEarnsNothingAndTheNextBathStartsAfresh) {
    Reach<Bath01PopupFaucet>();
    driver->Wait(3);
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(Points(), 0);

    // Without this, front() below would give the first step of the visit that was left, not of the
    // new one.
    reports.Clear();
    Enter();
    driver->Play("paint");
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(reports.Values("step", "name").front(), "Bath01ToothBrush");
    EXPECT_EQ(Points(), 1);
}

}  // namespace
