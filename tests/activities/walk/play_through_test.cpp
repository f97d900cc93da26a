/*
 * Plays the whole walk from entry to lobby along several routes, then disturbs it with random
 * input and with leaving early. The parameterised test stops at Walk03Paci to compare the baby's
 * look with the stored clothes, then lets the same route finish and checks the collected reports.
 * The two plain tests enter the walk afresh for each step they name and share one fixture across
 * those passes.
 */
#include "activities/walk/walk01_stage03.h"
#include "activities/walk/walk_test.h"
#include "support/visit.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

struct WalkCase : Visit {
    // When true, the lesson is already marked as done on entry; when false, the visit itself must
    // set that mark, since both kinds expect it to be 1 at the end.
    bool lessonDone = false;
};

class WalkVisit : public WalkTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(WalkVisit, EndsInThePlayRoomWithOnePoint) {
    const WalkCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter([&visit] {
        if (visit.lessonDone) TendraGameData::Instance()->SetTutorial("Walk01Stage04", 1);
    });
    // The care stage's baby keeps on what it was dressed in.
    driver->PlayUntil([] { return RunningStepName() == "Walk03Paci"; }, visit.route);
    const auto* baby = FindFirst<Walk01Stage03>()->baby.Get();
    // Index 0 is the hat and index 1 the skin. An empty skin means the baby still wears its
    // default one, which bears the visit's name.
    const std::array<std::string, 2> worn = WalkData()->babyClothes;
    EXPECT_EQ(baby->AttachmentName("hat"), worn[0]);
    EXPECT_EQ(baby->Skin(), worn[1].empty() ? visit.Name() : worn[1]);
    EXPECT_EQ(worn[0].empty(), visit.route == "bitten");
    EXPECT_EQ(worn[1].empty(), visit.route == "clumsy");
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_THAT(reports.Values("step", "name"),
                IsSupersetOf({"Walk01Stage01", "Walk01Stage02", "Walk03Snack", "Walk03Water", "Walk03Bubble",
                              "Walk03Mosquito", "Walk03Ointment", "Walk03Paci", "Walk01Stage04"}));
    EXPECT_EQ(TendraGameData::Instance()->GetTutorial("Walk01Stage04"), 1);
    EXPECT_EQ(SoundsWith("narr_babysitter_24").size(), 1);
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_walk_" + visit.Name()));
    EXPECT_THAT(SoundsWith("walk_1_" + visit.Name()), IsSupersetOf({"walk_1_" + visit.Name() + "_joy"}));
    EXPECT_EQ(SoundsWith("_reject").size(), visit.route == "clumsy" ? 2 : 0);
    const int propsPlayed = visit.route == "wardrobe" ? 1 : 0;
    EXPECT_EQ(TimesHeard("walk_3_box"), propsPlayed);
    EXPECT_EQ(TimesHeard("walk_3_ice_box"), propsPlayed);
    EXPECT_EQ(Points(), 1);
}

INSTANTIATE_TEST_SUITE_P(, WalkVisit,
                         testing::Values(WalkCase{{-1, "neat"}}, WalkCase{{1, "clumsy", 1024, 768}, true},
                                         WalkCase{{2, "bitten", 2340, 1080}},
                                         WalkCase{{3, "wardrobe", 1024, 768}, true}),
                         VisitName());

TEST_F(WalkTest, MashingStrandsNobodyInAnyStage) {
    for (const std::string step :
         {"Walk01Stage01", "Walk01Stage02", "Walk03Bubble", "Walk03Mosquito", "Walk03Paci"}) {
        SCOPED_TRACE(step);
        ++options.seed;
        Enter();
        driver->PlayUntil([&] { return RunningStepName() == step; });
        // At most eight bursts of five seconds, ending early once the mashing has finished the
        // walk. If it has not, ordinary play must still reach the lobby.
        for (int seconds = 0; seconds < 40 && Scene() == "104Walk"; seconds += 5) driver->Monkey(5);
        if (Scene() == "104Walk") driver->Play();
        EXPECT_THAT(reports.Values("scene", "name"), Contains("05.Lobby"));
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        // Without this, a lobby report from one pass would satisfy the check in the next.
        reports.Clear();
    }
}

TEST_F(WalkTest, LeavingInMidStepEarnsNothing) {
    for (const std::string step : {"Walk01Stage01", "Walk03Mosquito", "Walk03Ointment", "Walk01Stage04"}) {
        SCOPED_TRACE(step);
        Enter();
        driver->PlayUntil([&] { return RunningStepName() == step; }, "bitten");
        driver->Wait(1);
        driver->Back();
        driver->Wait(2);
        EXPECT_EQ(Scene(), "05.Lobby");
        EXPECT_EQ(Points(), 0);
    }
}

}  // namespace
