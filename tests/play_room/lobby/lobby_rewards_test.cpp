/*
 * Checks what points bring in the lobby: gifts, new babies, the gauge that counts towards them and
 * the album that shows them. Open sets the saved points, and ComeBack(true) returns from an
 * activity with one more, which starts the ceremony if a reward is due. Tests then wait out the
 * ceremony and compare saved values, the blocker and logged sounds. As the sound log runs on
 * through a whole test, repeated ceremonies are counted as differences.
 */
#include "lobby_test.h"
#include "play_room/lobby/lobby_gauge.h"
#include "play_room/lobby/lobby_popup.h"

using testing::ElementsAre;

namespace {

/// Longer than the longest ceremony, a new baby's.
constexpr float kCeremonySeconds = 13;

using LobbyRewardsTest = LobbyTest;

TEST_F(LobbyRewardsTest, EachOfTheTwelveRewardsIsHandedOutOnceAndOutlastsARestart) {
    // `experience` is the total after the point is earned, `gifts` the number of gifts so far, and
    // `babies` has one bit for each baby, the lowest for baby 0: 0b0101 means babies 0 and 2.
    struct Row {
        int experience;
        int gifts;
        int babies;
        const char* ceremony;
    };
    const Row rows[] = {
        {3, 1, 0b0001, "contents_gift_get"},  {5, 1, 0b0101, "contents_get_baby"},
        {8, 2, 0b0101, "contents_gift_get"},  {10, 2, 0b0111, "contents_get_baby"},
        {13, 3, 0b0111, "contents_gift_get"}, {15, 3, 0b1111, "contents_get_baby"},
        {18, 4, 0b1111, "contents_gift_get"}, {20, 5, 0b1111, "contents_gift_get"},
        {23, 6, 0b1111, "contents_gift_get"}, {25, 7, 0b1111, "contents_gift_get"},
        {28, 8, 0b1111, "contents_gift_get"}, {30, 8, 0b1111, "narr_babysitter_08_2"},
    };
    const auto expectOwned = [](const Row& row) {
        EXPECT_EQ(Points(), row.experience);
        EXPECT_EQ(Stored("RewardCount"), row.gifts);
        EXPECT_EQ(Data()->UnlockedBabies(), row.babies);
        for (int i = 0; i < TendraGameData::kBabyCount; ++i) {
            EXPECT_EQ(Baby(i)->GetNode()->ActiveSelf(), (row.babies >> i & 1) != 0) << "baby " << i;
        }
        // At 30 there is nothing left to earn and the gauge is gone.
        EXPECT_EQ(Room()->lobbyGauge->GetNode()->ActiveSelf(), row.experience < 30);
        EXPECT_FALSE(IsBlocked());
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.experience);
        // Several rows share a ceremony sound, so just the increase within this row is meaningful.
        const int heardBefore = Heard(row.ceremony);
        // One point below the reward, with the reward lesson marked as seen; otherwise the first
        // gift would leave the room blocked.
        Open({{"ExpData", row.experience - 1}, {"LobbyRewardTuto", 1}});
        ComeBack(true);
        driver->Wait(kCeremonySeconds);
        expectOwned(row);
        const int code = TendraGameData::expValue.at(row.experience);
        if (!Rewards::IsBaby(code)) {
            EXPECT_EQ(Stored("RewardCamPos"), code);
        }

        // Neither the next run nor a return in it shows the reward again. At 30 no point can be earned.
        Open();
        // Coming back with a point would move the total, 3 to 4 for instance, and spoil the
        // comparison. At 30 it is done on purpose, to show that the total stays.
        ComeBack(row.experience == 30);
        driver->Wait(6);
        expectOwned(row);
        EXPECT_EQ(Heard(row.ceremony), heardBefore + 1);
    }
    // One heart for each of the twelve points earned; the extra return at 30 adds none.
    EXPECT_EQ(Heard("contents_heart"), 12);
}

TEST_F(LobbyRewardsTest, WhatAQuitSwallowedIsGrantedWithoutCeremony) {
    // Ten points are worth three babies and two gifts, but the save holds one of each, as if the
    // game had ended before handing them out.
    Open({{"ExpData", 10}, {"BabyLock", 1}, {"RewardCount", 1}});

    EXPECT_EQ(Stored("BabyLock"), 0b0111);
    EXPECT_EQ(Stored("RewardCount"), 2);
    EXPECT_TRUE(Baby(1)->GetNode()->ActiveSelf());
    EXPECT_EQ(Heard("contents_get_baby") + Heard("contents_gift_get"), 0);
}

TEST_F(LobbyRewardsTest, ANewBabyJoinsWithAWishAndTheGaugeStartsTheNextLevel) {
    // The next point makes 5, which unlocks baby 2.
    Open({{"ExpData", 4}});
    ComeBack(true);
    driver->Wait(6);
    // Six seconds in, the ceremony is still running: the room is blocked and its sounds are held
    // back.
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(Room()->AbleSound());

    driver->Wait(kCeremonySeconds - 6);
    EXPECT_TRUE(Room()->AbleSound());
    EXPECT_EQ(Baby(2)->talk->sprite, Room()->iconSprites.at(Baby(2)->Wish()));
    EXPECT_GE(Baby(2)->Bubble()->LocalScale().x, 1);
    const LobbyGauge* gauge = Room()->lobbyGauge;
    // The count begins again at zero, although the total is 5.
    EXPECT_EQ(gauge->count, 0);
    EXPECT_EQ(gauge->redHearts[0]->color.a, 0);
    EXPECT_EQ(gauge->iconHeart->LocalScale(), Vec2(1));
    // The next two goals after 5 points: the gift at 8 and baby 1 at 10.
    EXPECT_EQ(gauge->icons[0].picture->sprite.Name(), "lobby/gift@1");
    EXPECT_EQ(gauge->icons[1].picture->sprite.Name(), "cast/portrait@mipa");
    EXPECT_TRUE(gauge->icons[0].lock->GetNode()->ActiveSelf()) << "the gift still to be earned is locked";
    EXPECT_FALSE(gauge->icons[1].lock->GetNode()->ActiveSelf()) << "a baby is not";
}

TEST_F(LobbyRewardsTest, TheFirstGiftKeepsTheRoomBlockedUntilTheDoorIsUsed) {
    // The third point brings the first gift, and here the reward lesson has not been seen.
    Open({{"ExpData", 2}});
    const SpriteRenderer* lock = Room()->lobbyGauge->icons[0].lock;
    EXPECT_TRUE(lock->GetNode()->ActiveInHierarchy() && lock->color.a == 1) << "locked until it is earned";
    ComeBack(true);
    driver->Wait(kCeremonySeconds);
    EXPECT_EQ(Room()->lobbyGauge->icons[0].lock->color.a, 0) << "earned, it lost its lock on the way";
    // The ceremony is over, yet the room stays blocked: the reward button is the way on.
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(Heard("narr_babysitter_07"), 1);
    EXPECT_EQ(Stored("LobbyRewardTuto"), 1);

    Tap(Room()->rewardButton);
    EXPECT_EQ(Data()->RoomLeftBy(), 11);
}

TEST_F(LobbyRewardsTest, AQuitBeforeTheRewardTutorialDoesNotBlockALaterReturn) {
    // The gift at 3 points is already granted on opening, but its lesson was never shown. A return
    // without a point must not start a block.
    Open({{"ExpData", 3}});
    ComeBack(false);
    driver->Wait(1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(LobbyRewardsTest, TheAlbumUncoversEachNewBabyOnce) {
    Open({{"ExpData", 10}});
    const LobbyPopup* album = Room()->popup;
    // Baby 0 is left out, being owned from the start. An alpha of 1 means still covered.
    const auto covers = [album] {
        return std::array{album->babys[1].cover->color.a, album->babys[2].cover->color.a,
                          album->babys[3].cover->color.a};
    };
    Tap(Room()->selectButton);
    // Names are spoken one after another: at this moment the first has begun and the second has
    // not.
    driver->Wait(0.75f);
    EXPECT_EQ(Heard("narr_name_1"), 1);
    EXPECT_EQ(Heard("narr_name_2"), 0);
    driver->Wait(1);
    // Ten points unlock babies 1 and 2, so the cover of baby 3 stays.
    EXPECT_THAT(covers(), ElementsAre(0, 0, 1));
    EXPECT_FALSE(Room()->AbleSound());

    // The back key closes the album, not the room, however often it is pressed meanwhile.
    driver->Back();
    // The second press comes while the album is closing and must neither leave the lobby nor sound
    // again.
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Heard("contents_popup_x"), 1);
    EXPECT_TRUE(Room()->AbleSound());

    Tap(Room()->selectButton);
    driver->Wait(2);
    // A tap near the corner of the window closes the album too, without the closing sound of the
    // back key.
    driver->Tap({20, 20});
    driver->Wait(1);
    EXPECT_FALSE(album->GetNode()->ActiveSelf());
    // Still two names in all: the second opening uncovered nobody again.
    EXPECT_EQ(Heard("narr_name_1") + Heard("narr_name_2") + Heard("narr_name_3"), 2);
    EXPECT_EQ(Heard("contents_popup_x"), 1);
}

}  // namespace
