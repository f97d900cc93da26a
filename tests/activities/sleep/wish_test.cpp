/*
 * Follows a wish from the lobby through the bedtime game and back, and counts the point it earns.
 */
#include "play_room/lobby/lobby_test.h"

namespace {

constexpr int kSleep = 7;

class SleepWishTest : public LobbyTest {};

TEST_F(SleepWishTest, AWishedVisitFromThePlayRoomEarnsExactlyOnePoint) {
    Saved wishing;
    // Game 7 alone has a count of 0, so the wish falls on it.
    for (int game = 0; game < TendraGameData::kGameCount; ++game) {
        wishing[fmt::format("GameCount{}", game)] = game == kSleep ? 0 : 1;
    }
    Open(wishing);
    driver->Play("bubble");
    ASSERT_EQ(Scene(), SceneOf(GameId::Sleep));
    driver->Play();
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 1);
}

}  // namespace
