/*
 * Checks the rules that turn saved numbers into play order, wishes, points, rewards and unlocked
 * babies. Tests write raw keys to the shared Preferences and then ask the game data, or act on the
 * data and look at the keys. That covers both directions, including stored values out of range,
 * which must be corrected on reading.
 */
#include "framework/data/tendra_game_data.h"

#include <bit>

#include "engine/storage/preferences.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class TendraGameDataTest : public WorldTest {
protected:
    Preferences& saved = Use<Preferences>();
    TendraGameData& data = *TendraGameData::Instance();
};

TEST_F(TendraGameDataTest, APlayedGameGoesToTheBackAndStaysThere) {
    EXPECT_THAT(data.PlayOrder(), ElementsAre(1, 0, 2, 3, 4, 5, 6, 7));
    data.CountPlay(1);
    EXPECT_THAT(data.PlayOrder(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 1));
    // The key's number is the place and its value the game: game 1 now stands at place 7.
    EXPECT_EQ(saved.GetInt("GamePriority7"), 1);
    EXPECT_EQ(saved.GetInt("GameCount1"), 1);
}

TEST_F(TendraGameDataTest, RanksByCountWithTiesAsTheExchangesLeaveThem) {
    // Fewest plays come first. Game 2, with none, changes places with game 1 at the front, which
    // gives 2, 0, 1; a stable sort would give 2, 1, 0.
    EXPECT_THAT(TendraGameData::RankByPlays({1, 0, 2, 3, 4, 5, 6, 7}, {1, 1, 0, 1, 1, 1, 1, 1}),
                ElementsAre(2, 0, 1, 3, 4, 5, 6, 7));
    saved.SetInt("GameCount1", 2);
    EXPECT_THAT(data.GamesByPlays(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 1));
}

TEST_F(TendraGameDataTest, FillsTheWishes) {
    struct Case {
        int unlocked;
        int justPlayed;
        TendraGameData::Wishes before;
        TendraGameData::Wishes after;
    };
    // Slots and babies are numbered differently: baby 1 has slot 2 and baby 2 slot 1. With baby 2
    // just played, the third case leaves slot 1 at -1; with baby 1, the fourth leaves slot 2. A
    // valid wish is kept and not given twice, so the second case adds game 0 beside game 1.
    const Case cases[] = {
        {0b0001, 0, {5, -1, -1, -1}, {1, -1, -1, -1}}, {0b0101, 0, {-1, 1, -1, -1}, {0, 1, -1, -1}},
        {0b0111, 2, {-1, -1, -1, -1}, {1, -1, 0, -1}}, {0b1111, 1, {-1, -1, -1, -1}, {1, 0, -1, 2}},
        {0b1111, -1, {-1, -1, -1, -1}, {1, 0, 2, -1}},
    };
    for (const Case& c : cases) {
        // Only the number of unlocked babies goes in: 0b0101 counts as 2 and fills slots 0 and 1.
        EXPECT_THAT(TendraGameData::FilledWishes(c.before, std::popcount(static_cast<unsigned>(c.unlocked)),
                                                 c.justPlayed, data.GamesByPlays()),
                    ElementsAreArray(c.after))
            << c.unlocked;
    }

    // The game's own: the unlocked babies, and the baby of the last visit resting. The wishes are by slot.
    saved.SetInt("BabyLock", 0b0111);
    // The chosen baby is the one of the last visit, so it must be set before the wishes are
    // filled.
    data.ChooseBaby(2);
    data.FillWishes();
    EXPECT_EQ(data.WishOf(0), 1);
    EXPECT_EQ(data.WishOf(1), 0);
    EXPECT_EQ(data.WishOf(2), TendraGameData::kNone);
    data.ChooseBaby(1);
    // Spends the wish of the chosen baby alone; baby 0 keeps its own.
    data.UseUpWish();
    EXPECT_EQ(data.WishOf(1), TendraGameData::kNone);
    EXPECT_EQ(data.WishOf(0), 1);
}

TEST_F(TendraGameDataTest, AWishedVisitEarnsOnePointUpToTheCap) {
    for (const auto& [before, wished, after] : {std::tuple{4, true, 5}, {30, true, 30}, {4, false, 4}}) {
        saved.SetInt("ExpData", before);
        data.BeginVisit({1, 2, wished});
        // Called twice because a visit may earn one point at most: 4 becomes 5, not 6, and 30
        // stays at the cap.
        data.EarnVisitPoint();
        data.EarnVisitPoint();
        EXPECT_EQ(saved.GetInt("ExpData"), after);
        EXPECT_EQ(data.ChosenBaby(), 1);
    }
    data.BeginVisit({3, 0, true});
    data.EndVisit();
    // The visit is over, so even a wished one earns nothing and the 4 from the last row remains.
    data.EarnVisitPoint();
    EXPECT_EQ(saved.GetInt("ExpData"), 4);
    EXPECT_EQ(data.ChosenBaby(), 3);
}

TEST_F(TendraGameDataTest, ARewardIsEarnedAndThenRaisedAndSavedWhenSaid) {
    data.LoadRewardObjects();
    data.UpgradeRewardObject(2);
    // 5 is 1 + 4, so earning reward 2 sets bit 2. Raising it clears that bit and sets bit 11: 1 +
    // 2048 = 2049.
    EXPECT_EQ(data.RewardObjects(), 5);
    data.UpgradeRewardObject(2);
    EXPECT_EQ(data.RewardObjects(), 2049);
    // The stored value is untouched until the save below is asked for.
    EXPECT_EQ(saved.GetInt("RewardObjectsData", 1), 1);
    data.SaveRewardObjects();
    EXPECT_EQ(saved.GetInt("RewardObjectsData"), 2049);
}

TEST_F(TendraGameDataTest, NonsenseInTheSaveNeverBecomesAnIndex) {
    saved.SetInt("ExpData", 99);
    saved.SetInt("RewardCount", -3);
    EXPECT_EQ(data.Points(), 30);
    EXPECT_EQ(data.RewardCount(), 0);
    // 42 is no game at all. 3 is one, but it already stands at place 3, so the list would hold it
    // twice; both fall back to the default order.
    for (const int game : {42, 3}) {
        saved.SetInt("GamePriority0", game);
        EXPECT_THAT(data.PlayOrder(), ElementsAre(1, 0, 2, 3, 4, 5, 6, 7));
    }
}

TEST_F(TendraGameDataTest, CountsStopAtTheirLimitAndLocksKeepOnlyTheFourBabies) {
    constexpr int kMost = std::numeric_limits<int>::max();
    saved.SetInt("GameCount2", kMost);
    saved.SetInt("GameCount3", -5);
    EXPECT_EQ(data.PlayCount(3), 0);
    // One more play at the largest int must not overflow into a negative count.
    data.CountPlay(2);
    EXPECT_EQ(data.PlayCount(2), kMost);
    EXPECT_EQ(saved.GetInt("GameCount2"), kMost);

    // Bits above the lowest four are masked off, so 0b110101 reads as 0b0101 and 16 as no baby. A
    // negative number is not taken as a set of bits and gives baby 0 alone.
    for (const auto& [stored, babies] :
         std::vector<std::pair<int, int>>{{0b110101, 0b0101}, {-1, 1}, {16, 0}}) {
        saved.SetInt("BabyLock", stored);
        EXPECT_EQ(data.UnlockedBabies(), babies) << stored;
        EXPECT_FALSE(data.IsUnlocked(4));
    }
    saved.SetInt("BabyLock", 0b110101);
    data.Unlock(1);
    // The new baby is added to the cleaned value, 0b0101 | 0b0010, so the stray bits are gone from
    // the save as well.
    EXPECT_EQ(saved.GetInt("BabyLock"), 0b0111);
}

}  // namespace
