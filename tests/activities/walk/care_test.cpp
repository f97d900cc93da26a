#include "activities/walk/walk03_mosquito.h"
#include "activities/walk/walk_test.h"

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

}  // namespace
