/*
 * Plays whole meals from the menu to the lobby, for each kind of food, in several window shapes
 * and with different hands. EatingVisit checks the order of the steps and the single point, and
 * EatingByAChild plays more meals by the child's hand. EatingDrops watches a meal from inside the
 * play loop and tests each drop zone against what is drawn. EatingChain interrupts the routes with
 * idling, random touches or an early exit, and relies on FinishStep to carry on along the route
 * afterwards.
 */
#include "activities/eating/cutting/cutting_step.h"
#include "activities/eating/eating_test.h"
#include "activities/eating/feeding/eating0405_spoon.h"
#include "activities/eating/milk/eating02_powder.h"
#include "activities/eating/pantry/eating_stage04.h"
#include "driver/observation.h"
#include "module/hands_guide/hands_guide.h"
#include "support/visit.h"

namespace {

using Names = std::vector<std::string>;

const Names kMilkSteps{"Eating02Water", "Eating02Pot",   "Eating02Fan",   "Eating02Powder",
                       "Eating02Lib",   "Eating02Popup", "Eating0405Bib", "Eating0405Bottle"};
const Names kBabyFoodSteps{"EatingStage03_1", "Eating0302Carrot", "Eating0302Broccoli", "Eating0302Meat",
                           "Eating0303Vege",  "Eating0303Meat",   "Eating0304Vege",     "Eating0304Meat",
                           "Eating0304Rice",  "Eating0304Water",  "Eating0304Mix",      "Eating0304Bowl",
                           "Eating0405Bib",   "Eating0405Spoon"};

// The fruits are named in the order in which they are prepared, not chosen: the route
// avocado+apple expects Apple before Avocado, and lemon+banana expects Banana before Lemon.
Names PureeSteps(const std::string& one, const std::string& other) {
    return {"EatingStage04",   "Eating0402" + one,  "Eating0402" + other,
            "EatingStage04_3", "Eating0404Blender", "Eating0404Bottle",
            "Eating0404Plate", "Eating0405Bib",     "Eating0405Spoon"};
}

/// A meal from the menu to the last feed: what the menu reports, the meal served and the steps on the way.
struct MealCase : Visit {
    std::string content;
    Meal meal;
    Names steps;
};

class EatingVisit : public EatingTest, public testing::WithParamInterface<MealCase> {};

TEST_P(EatingVisit, FeedsTheBabyAndEarnsOnePoint) {
    const MealCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter();
    // Play halts at the bib, which all the meals share, to see that the meal is settled while no
    // point has been given yet.
    driver->PlayUntil([] { return RunningStepName() == "Eating0405Bib"; }, visit.route);
    EXPECT_EQ(EatingData()->eatingMenu, visit.meal);
    EXPECT_EQ(Points(), 0);
    driver->Play(visit.route);

    const std::string baby = visit.Name();
    Names steps = reports.Values("step", "name");
    // The menu is a step too, but it comes before every meal and is left out of the lists above.
    std::erase(steps, "EatingStage01");
    EXPECT_EQ(steps, visit.steps);
    EXPECT_THAT(reports.Values("analytics", "name"),
                testing::Contains(fmt::format("contents_click_eat_{}_{}", visit.content, baby)));
    // The count shows that the ending is played once, not merely that it is reached.
    EXPECT_EQ(TimesHeard(fmt::format("meal_0_{}_finish", baby)), 1);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 1);
}

// At a height of 720, the widths run from 4:3 to 13:6.
INSTANTIATE_TEST_SUITE_P(
    , EatingVisit,
    testing::Values(
        MealCase{{0, "milk", 960}, "powderedmilk", Meal::Milk, kMilkSteps},
        MealCase{{1, "baby-food", 1280}, "babyfood", Meal::BabyFood, kBabyFoodSteps},
        MealCase{{2, "apple+banana", 1560}, "puree", Meal::Puree, PureeSteps("Apple", "Banana")},
        MealCase{{3, "avocado+apple", 960}, "puree", Meal::Puree, PureeSteps("Apple", "Avocado")},
        MealCase{{0, "apple+lemon", 1280}, "puree", Meal::Puree, PureeSteps("Apple", "Lemon")},
        MealCase{{1, "banana+avocado", 1280}, "puree", Meal::Puree, PureeSteps("Banana", "Avocado")},
        MealCase{{2, "lemon+banana", 960}, "puree", Meal::Puree, PureeSteps("Banana", "Lemon")},
        MealCase{{3, "avocado+lemon", 1560}, "puree", Meal::Puree, PureeSteps("Avocado", "Lemon")}),
    VisitName());

/// The child's route plays the milk; these are the other meals by the same hand.
class EatingByAChild : public EatingTest, public testing::WithParamInterface<Visit> {};

TEST_P(EatingByAChild, AimingAtWhatIsDrawnServesTheMeal) {
    GetParam().ApplyTo(options);
    Enter();
    driver->Play(GetParam().route);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 1);
}

INSTANTIATE_TEST_SUITE_P(, EatingByAChild,
                         testing::Values(Visit{0, "child:baby-food", 960}, Visit{1, "child:baby-food", 1560},
                                         Visit{2, "child:banana+avocado", 960},
                                         Visit{3, "child:apple+lemon", 1560}),
                         VisitName());

/// A child may let go anywhere on what is shown as the place: its middle and the corners of its middle half.
void ExpectTakesItsMiddleHalf(const Rect& shown, const Collider* zone, const std::string& what) {
    // An empty area would put all five points on one spot, so it counts as a failure of its own.
    EXPECT_FALSE(shown.Empty()) << what;
    for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // A quarter of the size to each side spans the middle half: a picture 200 pixels wide
        // around x = 400 is tried at 350, 400 and 450.
        const Vec2 pixel = shown.Center() + corner * shown.Size() * 0.25f;
        EXPECT_TRUE(zone->OverlapPoint(ToWorld(pixel)))
            << what << ": a drop at (" << Flipped(pixel).x << ", " << Flipped(pixel).y << ")";
    }
}

void ExpectTakesItsMiddleHalf(const Node* place, const Collider* zone, const std::string& what) {
    // The area is measured from what is drawn of the node, so that a zone shifted away from its
    // picture is noticed.
    ExpectTakesItsMiddleHalf(DrawnArea(place, true), zone, what);
}

class EatingDrops : public EatingTest, public testing::WithParamInterface<Visit> {
protected:
    /// Looks once at each place to which a step wants something brought, as soon as the child can bring it.
    /// The child's hand checks those of the drag steps itself.
    static void LookAtThePlaces(std::vector<std::string>& looked) {
        const BaseLifeCycle* running = BaseLifeCycle::Running();
        const std::string name = RunningStepName();
        // Answers true only the first time a name is asked for, and records it. It therefore has
        // to stand last in each condition below; asked earlier, it would mark a place as seen
        // before the place was ready.
        const auto once = [&](const std::string& what) {
            if (std::ranges::count(looked, what) > 0) return false;
            looked.push_back(what);
            return true;
        };
        // The tray must have stopped moving, since the glows and the zones are compared at their
        // present positions.
        if (const auto* choice = dynamic_cast<const EatingStage04*>(running);
            choice && !Tweens::IsTweening(choice->tray) && once(name)) {
            for (int place = 0; place < std::ssize(choice->targets); ++place) {
                // A glow shows only while a fruit is held.
                const Rect glow = choice->shadows[place]->Bounds();
                ExpectTakesItsMiddleHalf(
                    Rect{ToPixel(glow.min), ToPixel(glow.min)}.Including(ToPixel(glow.max)),
                    choice->targets[place], fmt::format("{}: the glow of place {}", name, place));
            }
        }
        // The plating state alone is not enough, because the heap takes no touches until the plate
        // is there.
        if (const auto* cutting = dynamic_cast<const CuttingStep*>(running);
            cutting && cutting->GetState() == CuttingStep::State::Plating &&
            TakesTouches(cutting->pieceParent) && once(name)) {
            ExpectTakesItsMiddleHalf(cutting->plate, cutting->plateCollider, name + " on the plate");
        }
        if (const auto* powder = dynamic_cast<const Eating02Powder*>(running);
            powder && TakesTouches(powder->spoon->GetNode()) && once(name)) {
            ExpectTakesItsMiddleHalf(powder->powderParent, powder->powderCollider, name + " in the tin");
            ExpectTakesItsMiddleHalf(powder->bottleFrontSk->GetNode(), powder->bottleCollider,
                                     name + " over the bottle");
        }
        // The dish of the current meal has to be showing on the table, and the spoon has to be
        // free to be carried.
        if (const auto* spoon = dynamic_cast<const Eating0405Spoon*>(running);
            spoon &&
            spoon->tableFood->Child(static_cast<int>(EatingData()->eatingMenu))->ActiveInHierarchy() &&
            TakesTouches(spoon->obj) && once(name)) {
            ExpectTakesItsMiddleHalf(spoon->tableFood, spoon->bowlZone, name + " in the bowl");
        }
    }
};

TEST_P(EatingDrops, TheGlowsDishesAndBowlsTakeADropOnTheMiddleHalfOfWhatTheyShow) {
    GetParam().ApplyTo(options);
    Enter();
    std::vector<std::string> looked;
    // The condition never holds, so the route is played to its end; it serves only to look at the
    // scene each time it is asked.
    driver->PlayUntil(
        [&] {
            LookAtThePlaces(looked);
            return false;
        },
        GetParam().route);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    // If no step was ever recognised, all the checks above would have been skipped without a
    // failure.
    EXPECT_FALSE(looked.empty()) << "the places of the meal were seen";
}

INSTANTIATE_TEST_SUITE_P(, EatingDrops,
                         testing::Values(Visit{0, "milk", 960}, Visit{1, "baby-food", 1560},
                                         Visit{2, "apple+lemon", 1280}, Visit{3, "banana+avocado", 960}),
                         VisitName());

/// Between them these routes pass through every step.
class EatingChain : public EatingTest, public testing::WithParamInterface<Visit> {
protected:
    void FinishStep() {
        // The name is captured when the call begins, so play goes on just until another step, or
        // none, is running.
        driver->PlayUntil([step = RunningStepName()] { return RunningStepName() != step; }, GetParam().route);
    }

    void MakeOneGesture() {
        // The condition is false at the first asking and true at the second, which lets the route
        // act once in between.
        driver->PlayUntil([made = 0]() mutable { return made++ > 0; }, GetParam().route);
    }

    static bool WaitsForTheChild() {
        const auto* cutting = dynamic_cast<CuttingStep*>(BaseLifeCycle::Running());
        // While cutting, a swipe over the food is awaited even if the list of touchable things is
        // empty, so the state is asked as well.
        return (cutting && cutting->GetState() == CuttingStep::State::Cutting) ||
               !InputManager::Instance()->Touchables().empty();
    }

    static bool ShowsHandOrArrows() {
        const Node* step = BaseLifeCycle::Running()->GetNode();
        // Arrows stay in the tree while faded out, so they count as shown only when the first is
        // more than half opaque.
        const auto showing = [](const TurnArrows* turn) { return turn->arrows[0]->color.a > 0.5f; };
        return !step->GetAllInChildren<Vorla::Module::HandsGuide::Scripts::HandsGuide>().empty() ||
               std::ranges::any_of(step->GetAllInChildren<TurnArrows>(), showing);
    }

    /// Keeps still until the first showing of a guide is over, and then looks out for the next.
    void ExpectGuide(const char* when) {
        // A guide may be heard and not seen, so both guiding sounds are added up and compared with
        // the count taken before the looks.
        const auto calls = [this] { return TimesHeard(kGuideSound) + TimesHeard("milk_1_pot_guide"); };
        // The limit of 30 seconds keeps a step that never becomes ready from hanging the test.
        const double limit = Time::UnscaledNow() + 30;
        while (Scene() == kScene && !WaitsForTheChild() && Time::UnscaledNow() < limit) driver->Wait(0.5f);
        driver->Wait(kGuideDelay);
        // The scene may have ended or the step become busy during the delay, and then no guide is
        // due.
        if (Scene() != kScene || !WaitsForTheChild()) return;
        const BaseLifeCycle* step = BaseLifeCycle::Running();
        const int before = calls();
        // Sixteen looks half a second apart give the guide eight seconds to appear. A change of
        // step in that time also ends the search without a failure.
        for (int looks = 0; looks < 16; ++looks) {
            driver->Wait(0.5f);
            if (Scene() != kScene || BaseLifeCycle::Running() != step) return;
            if (calls() > before || ShowsHandOrArrows()) return;
        }
        // The failure is added without stopping, so one run can name all the steps that show no
        // guide.
        ADD_FAILURE() << RunningStepName() << " shows no way " << when;
    }
};

TEST_P(EatingChain, AnIdleChildIsAlwaysShownTheWay) {
    Enter();
    // The first step is the menu, which is passed by the route so that the meal is the one under
    // test.
    FinishStep();
    for (int gestures = 0; Scene() == kScene; ++gestures) {
        // A bound on the gestures turns a route that makes no headway into a failure instead of an
        // endless loop.
        ASSERT_LT(gestures, 200);
        ExpectGuide("when left alone");
        if (const std::vector<UserInput*> things = InputManager::Instance()->Touchables();
            Scene() == kScene && !things.empty()) {
            // A mere tap may reset or disturb the guide, so after it the step has to show the way
            // once more.
            driver->Tap(ToPixel(things.front()->TouchCollider()->Center()));
            ExpectGuide("after a tap");
        }
        if (Scene() == kScene) MakeOneGesture();
    }
}

TEST_P(EatingChain, MashingInEveryStepStrandsNobody) {
    Enter();
    FinishStep();
    if (RunningStepName() == "EatingStage04") FinishStep();  // The route's fruits, not the monkey's.
    while (Scene() == kScene) {
        driver->Monkey(8);
        // The mashing may already have led to the lobby. If not, the route must still be able to
        // finish whatever step it left behind.
        if (Scene() == kScene) FinishStep();
    }
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 1);
}

TEST_P(EatingChain, LeavingInMidStepEarnsNothingAndTheNextVisitStartsAfresh) {
    Enter();
    // The menu counts as the first of the five. The milk is then left at the cap, the baby food at
    // the steaming of the vegetables and the purees at the blender.
    for (int steps = 0; steps < 5; ++steps) FinishStep();
    int gestures = 0;
    // Only moments with something to touch are counted, and play stops at the second, so that the
    // step is left in the middle and not at its start.
    driver->PlayUntil([&] { return !InputManager::Instance()->Touchables().empty() && ++gestures > 1; },
                      GetParam().route);
    driver->Back();
    driver->Wait(3);
    ASSERT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 0);

    // The scene is loaded again within the same run, so anything kept from the broken-off visit
    // would show here.
    Use<Scenes>().Load(kScene);
    driver->Wait(1);
    EXPECT_EQ(RunningStepName(), "EatingStage01");
    // The fruits chosen before leaving must be forgotten, or the next puree would start with part
    // of its choice made.
    EXPECT_EQ(EatingData()->pureeFruit, 0);
    driver->Play(GetParam().route);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
}

INSTANTIATE_TEST_SUITE_P(, EatingChain,
                         testing::Values(Visit{.route = "milk"}, Visit{.route = "baby-food"},
                                         Visit{.route = "apple+lemon"}, Visit{.route = "banana+avocado"}),
                         VisitName());

}  // namespace
