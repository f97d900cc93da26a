/*
 * Plays the reward room through the scripted driver and judges it by which boxes and toys are
 * visible, what is stored, and which sounds and animations were reported. A test starts with Open,
 * which writes saved integers and starts the scene, then acts by tapping boxes, holding babies or
 * letting time pass. Stored values outlive an Open within a test, so a later Open stands for a
 * restart of the game, while the reports are cleared and count from that Open on. Babies are
 * stopped and placed by hand where a test needs an exact position.
 */
#include "engine/render/frame_builder.h"
#include "engine/storage/preferences.h"
#include "framework/data/tendra_game_data.h"
#include "play_room/reward/baby_script.h"
#include "play_room/reward/object_manager.h"
#include "play_room/reward/reward_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One bit for each of the four babies, bit i letting baby i in: 0b1001 gives babies 0 and 3.
constexpr int kAllBabies = 0b1111;
// Nine bits from bit 9 up, 511 * 512 = 261632. Bit 9 + i says that object i has been opened and
// shows its toy, so 1 << 9 alone opens object 0, the horse.
constexpr int kAllOpened = 0b111111111 << 9;

class RewardRoomTest : public GameTest {
protected:
    // Keys that are not passed keep what an earlier Open in the same test left in them. The
    // problems are checked before Clear because Clear would throw away those of the run that is
    // ending, and a test that opens several times would then miss them.
    void Open(const std::map<std::string, int>& saved = {}) {
        EXPECT_THAT(reports.Problems(), IsEmpty());
        reports.Clear();
        Start(TendraGameData::Reward, [&saved] {
            for (const auto& [key, value] : saved) Use<Preferences>().SetInt(key, value);
        });
    }

    static RewardManager* Room() { return FindFirst<RewardManager>(); }
    // Looks the manager up at every call, so the answer belongs to the scene loaded now. An index
    // out of range throws from at().
    static const RewardObject& Object(int index) { return FindFirst<ObjectManager>()->objects.at(index); }
    static BabyScript* Baby(int index = 0) { return Room()->babys.at(index); }
    static float CameraX() { return Room()->cam->GetNode()->Position().x; }
    static int Stored(const std::string& key) { return Use<Preferences>().GetInt(key, 0); }

    /// The indices of the objects that show that part.
    template <class Part>
    static std::vector<int> Showing(Part part) {
        std::vector<int> shown;
        // kMaxRewardCount is the last index and not the number of objects, hence the <= here and
        // in the loops of the tests.
        for (int index = 0; index <= TendraGameData::kMaxRewardCount; ++index) {
            // The member pointer picks the box or the toy, so one loop serves both.
            // ActiveInHierarchy also counts a part as hidden when a parent of it is switched off.
            if ((Object(index).*part)->GetNode()->ActiveInHierarchy()) shown.push_back(index);
        }
        return shown;
    }
    static std::vector<int> Boxes() { return Showing(&RewardObject::box); }
    static std::vector<int> Toys() { return Showing(&RewardObject::toy); }

    int Heard(const std::string& key) const {
        return static_cast<int>(std::ranges::count(reports.Values("sound", "key"), key));
    }
    // The tap lands 1.4 units above the root, because the root's position is the foot of the
    // object.
    void TapBox(int index) { driver->Tap(ToPixel(Object(index).root->Position() + Vec2(0, 1.4f))); }

    /// Picks the baby up and holds it there.
    void Hold(const BabyScript* baby, Vec2 place) {
        driver->Press(ToPixel(baby->BodyCollider()->Center()));
        // A failed ASSERT leaves Hold but not the test that called it, so the test runs on with
        // the finger still down. On success the finger is down too, and the caller has to release
        // it.
        ASSERT_TRUE(baby->isClick);
        driver->Move(ToPixel(place), 0.1f);
        driver->Wait(1);
    }
};

// Runs the room once per gift on the same stored data. At gift 2 the room must show box 2 and the
// toys 0 and 1, which earlier rounds opened.
TEST_F(RewardRoomTest, EachGiftIsOpenedAndPlayedWithAndIsStillThereAfterARestart) {
    std::vector<int> opened;
    for (int gift = 0; gift <= TendraGameData::kMaxRewardCount; ++gift) {
        SCOPED_TRACE(gift);
        Open({{"RewardCount", gift}, {"RewardCamPos", gift}});
        EXPECT_THAT(Boxes(), ElementsAre(gift));
        EXPECT_EQ(Toys(), opened);

        driver->Wait(4);
        // The opening camera move has used up its request by now, so the next visit does not
        // repeat it.
        EXPECT_EQ(Stored("RewardCamPos"), 0);
        // The camera stops at 5.6 units to either side, so a box at x = 7 would leave it at 5.6
        // and not centre it.
        EXPECT_NEAR(CameraX(), std::clamp(Object(gift).root->Position().x, -5.6f, 5.6f), 0.1f);
        TapBox(gift);
        driver->Wait(2);
        const Ref<ObjectScript> toy = Object(gift).toy;
        driver->PlayUntil([&] { return toy->Baby() != nullptr; });
        ASSERT_TRUE(toy);
        EXPECT_EQ(toy->sk->AnimationName(), "tumo_baby");
        opened.push_back(gift);
    }
    // Nothing is passed, so what the room shows now comes from what the earlier rounds stored.
    Open();
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(Toys(), opened);
    EXPECT_EQ(Stored("RewardObjectsData"), kAllOpened);
}

TEST_F(RewardRoomTest, EveryBabyPlaysWithEveryToyAndEndsOnTheFreeFloor) {
    Open({{"RewardObjectsData", kAllOpened}, {"BabyLock", kAllBabies}});
    for (int index = 0; index <= TendraGameData::kMaxRewardCount; ++index) {
        ObjectScript* toy = Object(index).toy;
        // Brings the toy into view but stays within the limits of the background.
        Room()->cam->GetNode()->SetX(Room()->ClampBackgroundX(toy->GetNode()->Position().x));
        for (BabyScript* baby : Room()->babys) {
            SCOPED_TRACE(baby->GetNode()->Name() + " " + toy->objName);
            // All babies are stopped, not just the one under test, so that none of them is on its
            // own way to the toy when this pair begins.
            for (BabyScript* each : Room()->babys) {
                each->Interrupt();
                each->sk->ClearTrack();
            }
            baby->TakeObject(toy);
            EXPECT_FALSE(baby->IsShown());
            // The toy's animation for a baby bears the name of the baby's node. The wait ends 0.02
            // s before its end, while the bone still shows where the baby hops off; the next 0.1 s
            // carries the test about 0.08 s past the end.
            driver->Wait(toy->sk->Duration(baby->GetNode()->Name()) - 0.02f);
            const Vec2 hoppedTo = toy->sk->BonePosition("baby");
            driver->Wait(0.1f);

            ASSERT_TRUE(baby->IsShown() && toy->IsFree());
            EXPECT_EQ(baby->sk->AnimationName(), "land");
            // The baby must reappear close to where the animation left it, or it would be seen to
            // jump.
            EXPECT_LT(glm::distance(baby->Position(), hoppedTo), 0.35f);
        }
        // The key holds the toy's name, so the count starts at zero for each toy. The four babies
        // share two voices, which makes two of each.
        EXPECT_EQ(Heard("reward_girl_" + toy->objName), 2);
        EXPECT_EQ(Heard("reward_boy_" + toy->objName), 2);
    }
}

TEST_F(RewardRoomTest, ABabyDroppedOnABoxOrOnABusyToyJustLands) {
    // Object 0 is open and object 1 is still a box, with babies 0 and 3 in the room.
    Open({{"RewardObjectsData", 1 << 9}, {"RewardCount", 1}, {"BabyLock", 0b1001}});
    const ObjectScript* horse = Object(0).toy;
    const Vec2 aboveHorse{0, 1};
    driver->Wait(0.2f);

    Hold(Baby(3), aboveHorse);
    // A free toy grows while a baby is held over it. The same hold further down leaves the scale
    // at 1, because the horse is taken by then.
    EXPECT_GT(horse->Body()->LocalScale().x, 1);
    driver->Release();
    driver->Wait(0.5f);
    ASSERT_EQ(horse->Baby(), Baby(3)->GetNode());

    Hold(Baby(), aboveHorse);
    EXPECT_EQ(horse->Body()->LocalScale().x, 1);
    driver->Release();
    driver->Wait(0.5f);
    EXPECT_EQ(horse->Baby(), Baby(3)->GetNode());
    // A baby that is turned away is set down exactly at the toy's end position, the first occupant
    // keeping its place.
    EXPECT_EQ(Baby()->Position(), horse->GetNode()->Position() + horse->endPosition);
    EXPECT_EQ(Heard("reward_girl_land"), 1);

    Hold(Baby(), Object(1).root->Position());
    driver->Release();
    driver->Wait(0.2f);
    EXPECT_EQ(Heard("reward_girl_land"), 2);
    EXPECT_THAT(Boxes(), ElementsAre(1));
}

TEST_F(RewardRoomTest, BabiesLeftAloneStayOnTheFloorAndFindTheToys) {
    Open({{"RewardObjectsData", kAllOpened}, {"BabyLock", kAllBabies}});
    const Rect room{{-12, -3.6f}, {12, -0.25f}};
    // Five minutes checked once a second, so a baby that strays for a while and comes back is
    // likely to be caught as well.
    for (int second = 0; second < 300; ++second) {
        driver->Wait(1);
        for (const BabyScript* baby : Room()->babys) ASSERT_TRUE(room.Contains(baby->Position())) << second;
    }
    // Toys play animations ending in _baby with a baby on them, so one such name proves that a
    // baby found a toy without help.
    EXPECT_THAT(reports.Values("animation", "name"), Contains(testing::EndsWith("_baby")));
}

TEST_F(RewardRoomTest, ABabyWithNowhereToGoKeepsSitting) {
    Open();
    // A floor of 0.1 by 0.1 around the baby leaves it no spot worth crawling to.
    Baby()->floor->size = Vec2(0.1f);
    Baby()->floor->GetNode()->SetPosition(Baby()->Position());
    driver->Wait(30);
    const std::vector<std::string> played = reports.Values("animation", "name");
    EXPECT_THAT(played, testing::Not(Contains("crawl")));
    // More than ten animations in 30 seconds show that the baby is still alive to its
    // surroundings, so the missing crawl is not just a standstill.
    EXPECT_GT(played.size(), 10u);
}

TEST_F(RewardRoomTest, TheCameraFinishesItsMoveWhateverTheFingerDoes) {
    Open({{"RewardCount", 2}, {"RewardCamPos", 2}});
    // The finger is down on the room when the move begins.
    driver->Press(ToPixel({-3, 2}));
    driver->Wait(1);
    driver->Release();
    // Comes about a second into the opening, while the room is still blocked. Box 0 must therefore
    // remain in the list at the end.
    TapBox(0);
    driver->Wait(3);
    EXPECT_FALSE(Room()->block->ActiveSelf());
    EXPECT_NEAR(CameraX(), Object(2).root->Position().x, 0.1f);
    EXPECT_THAT(Boxes(), ElementsAre(0, 1, 2));
}

TEST_F(RewardRoomTest, WithNoBabyUnlockedTheRoomCanStillBeLookedAtAndLeft) {
    // Only bit 4 is set, one above the bits of the four babies, so the value is not zero and yet
    // lets none of them in.
    Open({{"BabyLock", 0b10000}, {"RewardCount", 3}});
    driver->Wait(2);
    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        EXPECT_FALSE(Baby(index)->GetNode()->ActiveInHierarchy()) << index;
    }
    driver->Play();
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
}

TEST_F(RewardRoomTest, TheRoomTurnsIntoTheGardenOnce) {
    const auto isGarden = [] { return Room()->backgrounds.at(RewardManager::kFinalLook)->ActiveSelf(); };
    Open({{"ExpData", 30}, {"RewardCamPos", 14}, {"BabyLock", kAllBabies}});
    driver->Wait(1.5f);
    // The tap and the back key both come during the change and must be ignored: two seconds later
    // the scene is the same and no gift has appeared.
    TapBox(0);
    driver->Back();
    driver->Wait(2);
    ASSERT_EQ(Scene(), TendraGameData::Reward);
    EXPECT_EQ(Heard("reward_gift_appear"), 0);
    // Polls in steps of 0.2 s for at most 20 s, so a change that never comes fails at the next
    // line instead of hanging.
    for (int step = 0; step < 100 && !isGarden(); ++step) driver->Wait(0.2f);
    ASSERT_TRUE(isGarden());
    driver->Wait(4);
    for (const BabyScript* baby : Room()->babys) EXPECT_EQ(baby->sk->AnimationName(), "laugh");
    EXPECT_EQ(Room()->background->LocalScale(), Vec2(1));
    EXPECT_EQ(CameraX(), 0);
    EXPECT_EQ(Stored("RewardCamPos"), 0);
    EXPECT_EQ(Heard("narr_babysitter_08"), 1);
    driver->Wait(7);
    EXPECT_THAT(reports.Values("animation", "name"), Contains("crawl"));

    // The stored progress is unchanged, so the garden must be there at once. Open cleared the
    // reports, and a sum of zero means that neither the narration nor the particles were repeated.
    Open();
    EXPECT_TRUE(isGarden());
    driver->Wait(12);
    EXPECT_EQ(Heard("narr_babysitter_08") + Heard("reward_particle"), 0);
}

TEST_F(RewardRoomTest, BabiesAreFoundWhereTheyWereLeft) {
    Open();
    driver->Wait(0.2f);
    Hold(Baby(), {3, -2});
    driver->Release();
    // Read straight after the release, before the baby can move on by itself.
    const Vec2 left = Baby()->Position();
    driver->Back();
    driver->Wait(3);
    ASSERT_EQ(Scene(), TendraGameData::Lobby);
    // Loads the scene in the running game instead of calling Open, which would be a restart.
    Use<Scenes>().Load(TendraGameData::Reward);
    driver->Wait(0.1f);
    EXPECT_EQ(Baby()->Position(), left);
}

TEST_F(RewardRoomTest, NoMashingStrandsAChild) {
    for (const int babies : {1, kAllBabies}) {
        SCOPED_TRACE(babies);
        // One round is a sparse room with one baby, the other has all four babies and the progress
        // that turns the room into the garden.
        Open({{"BabyLock", babies},
              {"ExpData", babies == 1 ? 3 : 30},
              {"RewardCount", babies == 1 ? 1 : 8},
              {"RewardCamPos", 1},
              {"RewardObjectsData", 1}});
        driver->Monkey(120);
        driver->Play();
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
    }
}

TEST_F(RewardRoomTest, OfTwoBabiesThatOverlapTheNearerIsPickedUp) {
    Open({{"BabyLock", 0b0101}});
    // The lower baby is the nearer one: -2.8 lies before -2.6. Swapping the two shows that the
    // height decides and not the index.
    for (const int nearer : {2, 0}) {
        for (const int index : {0, 2}) {
            Baby(index)->Interrupt();
            Baby(index)->sk->ClearTrack();
            Baby(index)->GetNode()->SetPosition({3, index == nearer ? -2.8f : -2.6f});
        }
        driver->Step();
        driver->Tap(ToPixel(Baby(nearer)->BodyCollider()->Center()));
        EXPECT_EQ(Baby(nearer)->sk->AnimationName(), "land");
    }
}

TEST_F(RewardRoomTest, AGiftOrToyIsDrawnOverABabyBehindItAndUnderOneBeforeIt) {
    // Box 3 stands in the front row, the horse (opened) in the back row.
    Open({{"RewardCount", 3}, {"RewardObjectsData", 1 << 9}, {"BabyLock", 0b0101}});
    driver->Wait(1.5f);
    // The list runs from back to front, so a later place means drawn on top. Both renderers have
    // to be in it, since find gives the end for one that is missing.
    const auto drawnOver = [](const Renderer* front, const Renderer* back) {
        const std::vector<Renderer*> order = FrameBuilder::SceneInDrawOrder();
        return std::ranges::find(order, front) > std::ranges::find(order, back);
    };
    for (const int gift : {3, 0}) {
        const Vec2 foot = Object(gift).root->Position();
        // The horse is already open, so its skeleton is compared; gift 3 is still closed and its
        // box is.
        const Renderer* drawn = gift == 0 ? Object(gift).toy->sk.Get() : Object(gift).box.Get();
        for (const int index : {0, 2}) {
            // Baby 0 stands 0.6 above the foot and so behind the object, baby 2 stands 0.6 below
            // it and so in front.
            const float depth = index == 0 ? 0.6f : -0.6f;
            Baby(index)->Interrupt();
            Baby(index)->sk->ClearTrack();
            Baby(index)->GetNode()->SetPosition(foot + Vec2(0.3f, depth));
        }
        driver->Step();
        SCOPED_TRACE(gift);
        EXPECT_TRUE(drawnOver(drawn, Baby(0)->sk)) << "the baby behind it";
        EXPECT_TRUE(drawnOver(Baby(2)->sk, drawn)) << "the baby before it";
    }
}

TEST_F(RewardRoomTest, EveryToyTakesABabyLetGoOnTheMiddleHalfOfWhatIsDrawnAtEveryShape) {
    // The ratios 16:9, 4:3 and 13:6. The size is set before Open, so that the room starts with it.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}}) {
        options.game.width = width;
        options.game.height = height;
        Open({{"RewardObjectsData", kAllOpened}});
        driver->Wait(1);
        for (int index = 0; index <= TendraGameData::kMaxRewardCount; ++index) {
            ObjectScript* toy = Object(index).toy;
            Room()->cam->GetNode()->SetX(Room()->ClampBackgroundX(toy->GetNode()->Position().x));
            Room()->CheckBackgroundPosition();
            driver->Wait(1.2f);
            const Rect drawn = toy->sk->GetNode()->WorldTransform().Bounds(toy->sk->LocalBounds());
            // The centre and the four corners of the middle half. For a toy drawn 4 wide, a
            // quarter of the size puts the corners 1 unit left and right of the centre.
            for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec2 spot = drawn.Center() + corner * drawn.Size() * 0.25f;
                SCOPED_TRACE(fmt::format("{} at {}x{}, let go at ({:.1f}, {:.1f})", toy->objName, width,
                                         height, spot.x, spot.y));
                Baby()->Interrupt();
                // The baby is brought under the camera first, or Hold could press at a point
                // outside the screen.
                Baby()->GetNode()->SetPosition({CameraX(), -3});
                driver->Step();
                Hold(Baby(), spot);
                driver->Release();
                driver->Wait(0.6f);
                EXPECT_EQ(toy->Baby(), Baby()->GetNode());
                // The toy has to be free and the baby visible again before the next spot is tried.
                driver->PlayUntil([&] { return toy->IsFree() && Baby()->IsShown(); });
            }
        }
    }
}

}  // namespace
