#include "activities/art/art_test.h"

namespace {

using Names = std::vector<std::string>;

const Names kWreathSteps{"ArtStage01", "Art02Discriminate", "Art02Spray", "Art02Trimming", "ArtStage06"};

struct Visit {
    std::string route;
    int baby;
    int width;
    int height;
    std::string content;
    Names steps;
};

class ArtVisit : public ArtTest, public testing::WithParamInterface<Visit> {};

TEST_P(ArtVisit, MakesItAndEarnsOnePoint) {
    const Visit& visit = GetParam();
    options.baby = visit.baby;
    options.game.width = visit.width;
    options.game.height = visit.height;
    Enter();
    driver->Play(visit.route);

    const std::string baby = TendraGameData::babyName.at(visit.baby);
    EXPECT_EQ(reports.Values("step", "name"), visit.steps);
    EXPECT_THAT(reports.Values("analytics", "name"),
                testing::Contains(fmt::format("contents_click_making_{}_{}", visit.content, baby)));
    EXPECT_EQ(TimesHeard(fmt::format("art_{}_finish", baby)), 1);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Experience(), 1);
}

INSTANTIATE_TEST_SUITE_P(, ArtVisit,
                         testing::Values(Visit{"wreath", 0, 1280, 720, "flower", kWreathSteps},
                                         Visit{"wreath", 3, 1024, 768, "flower", kWreathSteps},
                                         Visit{"wreath", 2, 2340, 1080, "flower", kWreathSteps}),
                         [](const auto& info) {
                             std::string name = info.param.route + "_" + std::to_string(info.param.width);
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ArtTest, MashingStrandsNobodyInAnyStep) {
    for (const std::string step : {"Art02Discriminate", "Art02Spray", "Art02Trimming"}) {
        SCOPED_TRACE(step);
        ++options.seed;
        Enter();
        driver->PlayUntil([&] { return RunningStepName() == step; });
        for (int seconds = 0; seconds < 40 && Scene() == TendraGameData::Art; seconds += 5) driver->Monkey(5);
        if (Scene() == TendraGameData::Art) driver->Play();
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        reports.Clear();
    }
}

TEST_F(ArtTest, LeavingInTheMiddleEarnsNothing) {
    Enter("1 1");
    driver->PlayUntil([] { return RunningStepName() == "Art02Spray"; });
    driver->Wait(3);
    driver->Back();
    driver->Wait(3);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Experience(), 0);
}

}  // namespace
