/*
 * Plays whole baths along the painting and fishing routes and checks the steps, sounds, analytics
 * and points reported for each. Steps that belong to every bath are checked together, and then the
 * ones particular to a route are matched against the route that was asked for.
 */
#include "support/visit.h"

#include "activities/bath/bath_test.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Adds the wish to a plain Visit. In BathCase{{3, "fishing"}, false} the inner braces fill the
// Visit and the last value is the wish, which is true when left out.
struct BathCase : Visit {
    bool wished = true;
};

class BathVisit : public BathTest, public testing::WithParamInterface<BathCase> {};

TEST_P(BathVisit, EndsInThePlayRoomWithAPointOnlyForAWish) {
    const BathCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter(visit.wished);
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_THAT(reports.Values("step", "name"),
                IsSupersetOf({"Bath01ToothBrush", "Bath01Towel", "Bath01ShowerBall", "Bath01ShowerHead",
                              "Bath01PopupFaucet", "Bath01Finish", "Bath04Popup", "Bath04Desper"}));
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_bath_" + visit.Name()));
    EXPECT_THAT(SoundsWith("narr_"), IsSupersetOf({"narr_babysitter_25", "narr_babysitter_26",
                                                   "narr_babysitter_27", "narr_babysitter_30"}));
    EXPECT_THAT(SoundsWith("_finish"), Contains("bath_5_" + visit.Name() + "_finish"));
    EXPECT_EQ(Points(), visit.wished ? 1 : 0);
    const std::vector<std::string> steps = reports.Values("step", "name");
    // Painting takes two passes, so a visit with a single one does not count as painted and fails
    // on the "paint" route.
    const bool painted = std::ranges::count(steps, "Bath02Paint") == 2;
    const bool fished = std::ranges::count(steps, "Bath03Stage") == 1;
    EXPECT_EQ(painted, visit.route == "paint");
    EXPECT_EQ(fished, visit.route == "fishing");
    if (painted) {
        EXPECT_THAT(reports.Values("sound", "key"), IsSupersetOf({"narr_babysitter_28", "paint_one_more"}));
    }
    if (fished) {
        EXPECT_THAT(SoundsWith("narr_"), Contains("narr_babysitter_29"));
    }
    EXPECT_THAT(reports.Problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BathVisit,
                         testing::Values(BathCase{{-1, "paint"}}, BathCase{{1, "fishing", 1024, 768}},
                                         BathCase{{2, "paint", 2340, 1080}}, BathCase{{3, "fishing"}, false}),
                         VisitName());

}  // namespace
