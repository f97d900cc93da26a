#include "activities/walk/walk01_stage03.h"
#include "activities/walk/walk03_bubble.h"
#include "activities/walk/walk03_feeding.h"
#include "activities/walk/walk03_mosquito.h"
#include "activities/walk/walk03_ointment.h"
#include "activities/walk/walk03_paci.h"
#include "activities/walk/walk_test.h"
#include "engine/render/camera.h"
#include "framework/widgets/curve_lines.h"

using testing::ElementsAre;

namespace {

class CareTest : public WalkTest {
protected:
    Walk03Mosquito* ReachTheMosquitoes() {
        options.game.settings.push_back("walk_start=2 3");
        Enter();
        driver->PlayUntil([] { return RunningStepName() == "Walk03Mosquito"; });
        return dynamic_cast<Walk03Mosquito*>(BaseLifeCycle::Running());
    }
};

TEST_F(CareTest, UntouchedMosquitoesBiteEveryFiveSecondsAndTheFourthBitesTheFirstSpotAgain) {
    auto* step = ReachTheMosquitoes();
    const std::vector<int> order = WalkData()->randArr.index;
    std::vector<int> bitten;
    for (int bite = 1; bite <= 4; ++bite) {
        for (int wait = 0; wait < 40 && step->BiteCount < bite; ++wait) driver->Wait(0.25f);
        for (int spot = 0; spot < 3; ++spot) {
            if (WalkData()->mosquitoArray[spot] && std::ranges::count(bitten, spot) == 0)
                bitten.push_back(spot);
        }
    }
    EXPECT_THAT(bitten, ElementsAre(order[0], order[1], order[2]));
    EXPECT_GE(Time::Now(), 4 * 5.0);
    EXPECT_EQ(SoundsWith("_hurt").size(), 4);
}

// From every bite spot a mosquito must find a turn of any of its paths that ends on either side, or it would
// wander out of reach; and its flight to a spot and its bite must end before the next bite is due.
TEST_F(CareTest, EveryPathReachesBothSidesFromEveryBiteSpotAndEveryBiteFitsItsFiveSeconds) {
    auto* step = ReachTheMosquitoes();
    const Node* spots = step->hitPos[0];
    const Node* paths = step->mosquitos[0]->pathParent;
    for (Node* path : paths->Children()) {
        path->SetActive(true);
        for (const Node* spot : spots->Children()) {
            path->SetPosition(spot->Position());
            for (const Ref<Node>& side : step->sideParent) {
                bool reached = false;
                for (int degrees = 0; degrees < 360 && !reached; ++degrees) {
                    path->SetRotation(static_cast<float>(degrees));
                    reached = side->Get<Collider>()->OverlapPoint(path->Get<BezierPath>()->At(1).point);
                }
                EXPECT_TRUE(reached) << "side " << side->Name() << " from spot " << spot->Name();
            }
        }
        path->SetActive(false);
    }
    const float bite = step->mosquitos[0]->Look()->Duration("bite");
    for (const Ref<Node>& side : step->sideParent) {
        const Rect area = side->Get<Collider>()->Bounds();
        for (const Vec2 corner :
             {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
            for (const Node* spot : spots->Children()) {
                EXPECT_LT(glm::distance(corner, spot->Position()) * 0.25f + bite, 5);
            }
        }
    }
}

// A mosquito never flies in or wanders under the back button, where a child who swats it would leave the
// walk.
TEST_F(CareTest, NoMosquitoComesUnderTheBackButton) {
    options.game.width = 1280;
    options.game.height = 720;
    auto* step = ReachTheMosquitoes();
    Rect button;
    for (const Touchable& touchable : Touchables()) {
        if (touchable.node->Name() == "Back") button = touchable.area;
    }
    ASSERT_FALSE(button.Empty());
    for (int frame = 0; frame < 40 * 60; ++frame) {
        driver->Step();
        for (const Walk03MosquitoMove* mosquito : step->mosquitos) {
            const Rect box = Camera::Main()->WorldToScreenTransform().Bounds(
                mosquito->GetNode()->Get<UserInput>()->TouchCollider()->Bounds());
            ASSERT_TRUE(box.Intersection(button).Empty()) << "at " << Time::Now();
        }
    }
}

// Each mark takes the tube's tip where it is drawn, though the crying baby rubs its eyes and waves its arms.
TEST_F(CareTest, EveryBiteMarkTakesTheTubeWhereItIsDrawn) {
    for (int visit = 0; visit < 4; ++visit) {
        ++options.seed;
        auto* mosquitoes = ReachTheMosquitoes();
        driver->PlayUntil([] { return RunningStepName() == "Walk03Ointment"; }, "bitten");
        ASSERT_GE(mosquitoes->BiteCount, 3);
        auto* step = dynamic_cast<Walk03Ointment*>(BaseLifeCycle::Running());
        const Skeleton* baby = FindFirst<Walk01Stage03>()->baby.Get();
        const Node* areas = step->targetParent[TendraGameData::Instance()->ChosenBaby()];
        for (int check = 0; check < 32; ++check) {
            driver->Wait(0.25f);
            for (int spot = 0; spot < 3; ++spot) {
                const auto* area = areas->Child(spot)->Get<Collider>();
                if (!area->Enabled()) continue;
                const Vec2 mark = baby->BonePosition(fmt::format("scar{}", spot));
                EXPECT_TRUE(area->OverlapPoint(mark)) << "spot " << spot << " at " << Time::Now();
            }
        }
    }
}

// Whatever is given to the baby counts on the whole of it, from its feet to the top of its head and its hat,
// in each step that gives it something; and the bubble wand, held by its middle, counts on the baby's legs.
TEST_F(CareTest, TheBabyTakesWhatIsGivenAnywhereOnIt) {
    options.game.settings.push_back("walk_start=2");
    Enter();
    Skeleton* baby = FindFirst<Walk01Stage03>()->baby.Get();
    for (const std::string kind : {"Walk03Snack", "Walk03Water", "Walk03Bubble", "Walk03Paci"}) {
        SCOPED_TRACE(kind);
        driver->PlayUntil(
            [&kind] { return RunningStepName() == kind && BaseLifeCycle::Running()->IsGuiding(); }, "neat");
        BaseLifeCycle* step = BaseLifeCycle::Running();
        auto* bubbles = dynamic_cast<Walk03Bubble*>(step);
        const Collider* target =
            bubbles ? bubbles->target.Get() : dynamic_cast<DragStep*>(step)->target.Get();
        ExpectTakesTheMiddleHalf(target, baby->GetNode());
        // Whatever hat it wears from the wardrobe, the tallest too.
        for (const char* hat : {"hat_0", "hat_1", "hat_2", "hat_3", "hat_4"}) {
            SCOPED_TRACE(hat);
            WalkData()->PutOnHat(baby, "hat", hat);
            ExpectTakesTheMiddleHalf(target, baby->GetNode());
        }
        WalkData()->PutOnHat(baby, "hat", "");
        driver->Resize({1280, 720});
        const Rect drawn = DrawnArea(baby->GetNode(), true);
        for (const float end : {-0.45f, 0.45f}) {
            const Vec2 pixel = drawn.Center() + Vec2(0, end * drawn.Size().y);
            EXPECT_TRUE(target->OverlapPoint(ToWorld(pixel))) << "at the " << (end < 0 ? "feet" : "head");
        }
        if (bubbles) {
            reports.Clear();
            CarryByItsMiddle(bubbles->obj, drawn.Center() - Vec2(0, 0.3f * drawn.Size().y));
            EXPECT_EQ(SoundsWith("_blow").size(), 1) << "the baby blows";
        }
    }
}

// Waving blows a pair every half second of waving, however few drag events a slow finger or a slow picture
// brings; a wand held still blows none.
TEST_F(CareTest, WavingBlowsAPairEveryHalfSecondAtAnyPaceOfDragEvents) {
    options.game.settings.push_back("walk_start=2 2");
    Enter();
    driver->PlayUntil([] { return BaseLifeCycle::Running() && BaseLifeCycle::Running()->IsGuiding(); });
    auto* step = dynamic_cast<Walk03Bubble*>(BaseLifeCycle::Running());
    ASSERT_NE(step, nullptr);
    const Vec2 wand = DrawnArea(step->obj).Center();
    for (const int framesAMove : {1, 3, 6}) {
        SCOPED_TRACE(framesAMove);
        const int before = step->count;
        driver->Press(wand);
        // Two seconds of waving, with a move every so many frames; a pair comes after each half second of it.
        const double start = Time::Now();
        for (int move = 0; Time::Now() - start < 2; ++move) {
            driver->Move(wand + Vec2(move % 2 == 0 ? 60 : -60, 0));
            for (int i = 1; i < framesAMove; ++i) driver->Step();
        }
        EXPECT_NEAR(step->count - before, 4, 1);
        // Right after a pair, a long stillness and then a move: the stillness counts for nothing.
        for (int move = 0, waved = step->count; step->count == waved; ++move) {
            driver->Move(wand + Vec2(move % 2 == 0 ? 60 : -60, 0));
        }
        const int waved = step->count;
        driver->Wait(3);
        driver->Move(wand);
        EXPECT_EQ(step->count, waved);
        driver->Release();
        driver->Wait(0.5f);
    }
}

// The bag stands clear of the baby: a tap on the wrapper or the bottle in the baby's hand takes it and gives
// it back, and only a carry into the bag, anywhere on it, packs it: it is held by its middle.
TEST_F(CareTest, ATapOnWhatTheBabyHoldsOutPacksNothingAndACarryIntoTheBagDoes) {
    options.game.settings.push_back("walk_start=2");
    Enter();
    for (const std::string kind : {"Walk03Snack", "Walk03Water"}) {
        SCOPED_TRACE(kind);
        driver->PlayUntil(
            [&kind] {
                const auto* step = dynamic_cast<Walk03Feeding*>(BaseLifeCycle::Running());
                return RunningStepName() == kind && step->IsHoldingOut();
            },
            "neat");
        auto* step = dynamic_cast<Walk03Feeding*>(BaseLifeCycle::Running());
        const Skeleton* baby = FindFirst<Walk01Stage03>()->baby.Get();
        const std::string slot = kind == "Walk03Snack" ? "snack" : "bottle";
        const std::string held = baby->AttachmentName(slot);
        ASSERT_FALSE(held.empty());
        reports.Clear();

        driver->Tap(ToPixel(baby->BonePosition(slot)));
        driver->Wait(1);
        EXPECT_EQ(TimesHeard("object_select"), 1) << "the tap takes it";
        EXPECT_EQ(TimesHeard("object_put_in_01"), 0);
        EXPECT_TRUE(step->IsHoldingOut());
        EXPECT_EQ(baby->AttachmentName(slot), held);

        ExpectTakesTheMiddleHalf(step->bag->collider, step->bag->GetBagTransform());
        driver->Resize({1280, 720});
        Press(baby->BonePosition(slot));
        // The snack's wrapper on the lower left of the bag, the bottle on its upper left.
        driver->Move(MiddleHalf(step->bag->GetBagTransform())[kind == "Walk03Snack" ? 1 : 3], 0.3f);
        driver->Release();
        driver->Wait(0.5f);
        EXPECT_EQ(TimesHeard("object_put_in_01"), 1);
    }
}

}  // namespace
