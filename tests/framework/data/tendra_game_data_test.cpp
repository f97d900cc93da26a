#include "framework/data/tendra_game_data.h"

#include "engine/storage/preferences.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class TendraGameDataTest : public WorldTest {
protected:
    TendraGameDataTest() { Reload(); }

    void Reload() {
        data.ClearGamePriority();
        data.GetGameCount();
    }

    Preferences& saved = Use<Preferences>();
    TendraGameData& data = *TendraGameData::Instance();
};

TEST_F(TendraGameDataTest, APlayedGameGoesToTheBackAndStaysThere) {
    EXPECT_THAT(data.gamePriority, ElementsAre(1, 0, 2, 3, 4, 5, 6, 7));
    data.SetGamePriority(1);
    Reload();
    EXPECT_THAT(data.gamePriority, ElementsAre(0, 2, 3, 4, 5, 6, 7, 1));
    EXPECT_EQ(saved.GetInt("GameCount1"), 1);
}

TEST_F(TendraGameDataTest, RanksByCountWithTiesAsTheExchangesLeaveThem) {
    data.gameCount = {1, 1, 0, 1, 1, 1, 1, 1};
    data.GetGameCountRank();
    EXPECT_THAT(data.tempCommand, ElementsAre(2, 0, 1, 3, 4, 5, 6, 7));
}

TEST_F(TendraGameDataTest, FillsTheWishes) {
    struct Case {
        int unlocked;
        int justPlayed;
        std::array<int, 4> before;
        std::array<int, 4> after;
    };
    const Case cases[] = {
        {0b0001, 0, {5, -1, -1, -1}, {1, -1, -1, -1}}, {0b0101, 0, {-1, 1, -1, -1}, {0, 1, -1, -1}},
        {0b0111, 2, {-1, -1, -1, -1}, {1, -1, 0, -1}}, {0b1111, 1, {-1, -1, -1, -1}, {1, 0, -1, 2}},
        {0b1111, -1, {-1, -1, -1, -1}, {1, 0, 2, -1}},
    };
    for (const Case& c : cases) {
        data.babyLock = c.unlocked;
        data.babyIndex = c.justPlayed;
        data.gameCommand = c.before;
        data.SetGameIcon();
        EXPECT_THAT(data.gameCommand, ElementsAreArray(c.after)) << c.unlocked;
    }
}

TEST_F(TendraGameDataTest, EarnsOnePendingPointUpToTheCap) {
    for (const auto& [before, after] : {std::pair{4, 5}, {30, 30}}) {
        data.saveExp = before;
        data.addExp = 1;
        data.AddExp();
        data.AddExp();
        EXPECT_EQ(saved.GetInt("ExpData"), after);
    }
}

TEST_F(TendraGameDataTest, ARewardIsEarnedAndThenRaised) {
    data.UpgradeRewardObject(2);
    EXPECT_EQ(data.rewardData, 5);
    data.UpgradeRewardObject(2);
    EXPECT_EQ(data.rewardData, 2049);
}

TEST_F(TendraGameDataTest, NonsenseInTheSaveNeverBecomesAnIndex) {
    saved.SetInt("ExpData", 99);
    saved.SetInt("RewardCount", -3);
    EXPECT_EQ(data.GetExpData(), 30);
    EXPECT_EQ(data.GetRewardCount(), 0);
    for (const int game : {42, 3}) {
        saved.SetInt("GamePriority0", game);
        Reload();
        EXPECT_THAT(data.gamePriority, ElementsAre(1, 0, 2, 3, 4, 5, 6, 7));
    }
}

TEST_F(TendraGameDataTest, CountsStopAtTheirLimitAndLocksKeepOnlyTheFourBabies) {
    constexpr int kMost = std::numeric_limits<int>::max();
    saved.SetInt("GameCount2", kMost);
    saved.SetInt("GameCount3", -5);
    Reload();
    EXPECT_EQ(data.gameCount[3], 0);
    data.SetGamePriority(2);
    EXPECT_EQ(data.gameCount[2], kMost);
    EXPECT_EQ(saved.GetInt("GameCount2"), kMost);

    for (const auto& [stored, babies] :
         std::vector<std::pair<int, int>>{{0b110101, 0b0101}, {-1, 1}, {16, 0}}) {
        saved.SetInt("BabyLock", stored);
        EXPECT_EQ(data.GetBabyLock(), babies) << stored;
        EXPECT_FALSE(data.CheckBabyLock(4));
    }
}

}  // namespace
