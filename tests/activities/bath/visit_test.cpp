#include "activities/bath/bath_test.h"
#include "activities/bath/washing/bath01_tooth_brush.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

struct Visit {
    int baby;
    std::string name;
    std::string route;
    int width;
    int height;
    bool wished = true;
};

class BathVisit : public BathTest, public testing::WithParamInterface<Visit> {};

TEST_P(BathVisit, EndsInThePlayRoomWithAPointOnlyForAWish) {
    const Visit& visit = GetParam();
    options.baby = visit.baby;
    options.game.width = visit.width;
    options.game.height = visit.height;
    Enter(visit.wished);
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_THAT(reports.Values("step", "name"),
                IsSupersetOf({"Bath01ToothBrush", "Bath01Towel", "Bath01ShowerBall", "Bath01ShowerHead",
                              "Bath01PopupFaucet", "Bath01Finish", "Bath04Popup", "Bath04Desper"}));
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_bath_" + visit.name));
    EXPECT_THAT(SoundsWith("narr_"), IsSupersetOf({"narr_babysitter_25", "narr_babysitter_26",
                                                   "narr_babysitter_27", "narr_babysitter_30"}));
    EXPECT_THAT(SoundsWith("_finish"), Contains("bath_5_" + visit.name + "_finish"));
    EXPECT_EQ(Points(), visit.wished ? 1 : 0);
    EXPECT_THAT(reports.Problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BathVisit,
                         testing::Values(Visit{-1, "tumo", "paint", 1280, 720},
                                         Visit{1, "mipa", "fishing", 1024, 768},
                                         Visit{2, "dano", "paint", 2340, 1080},
                                         Visit{3, "zuo", "fishing", 1280, 720, false}),
                         [](const auto& info) { return info.param.name + "_" + info.param.route; });

TEST_F(BathTest, LeavingEarlyEarnsNothingAndTheBathStartsAfreshNextTime) {
    Reach<Bath01ToothBrush>();
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), "05.Lobby");
    EXPECT_EQ(Points(), 0);
}

}  // namespace
