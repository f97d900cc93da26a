/*
 * Follows a child through the lobby: the tutorials, the ways into an activity, the back key, the
 * room's fittings and random mashing. Start enters the scene with the tutorial flags a test sets,
 * while Open goes straight to a room ready for play. Most checks then read what the visit
 * recorded: CurrentVisit() for the baby, the activity and whether it was a wish, and RoomLeftBy()
 * for what led out of the room. Those records outlive the scene, so they can be read after it has
 * changed.
 */
#include "engine/core/settings.h"
#include "lobby_test.h"
#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "shell/popup/popup_base.h"

namespace {

// Activities go by number in the GameCount keys, the wishes and the room's list of objects.
constexpr int kEating = 0;
constexpr int kDiaper = 1;

class LobbyPlayTest : public LobbyTest {
protected:
    /// A saved game in which that one has been played least.
    static Saved Wishing(int game) {
        Saved counts;
        for (int other = 0; other < TendraGameData::kGameCount; ++other) {
            // Wishing(1) stores 0 for GameCount1 and 1 for the others, so there is no tie for the
            // least played.
            counts[fmt::format("GameCount{}", other)] = other == game ? 0 : 1;
        }
        return counts;
    }
};

TEST_F(LobbyPlayTest, BothTutorialsLeadToTheirActivitiesAndAreNotShownAgain) {
    // Nothing is marked as seen, so the first Play is led by the bubble lesson into Diaper.
    Start(TendraGameData::Lobby);
    driver->Play();
    ASSERT_EQ(Scene(), SceneOf(GameId::Diaper));
    driver->Play();
    ASSERT_EQ(Scene(), TendraGameData::Lobby);
    // Back from the first activity, the second lesson is due: dragging the baby.
    EXPECT_EQ(Room()->tutorials->Phase(), LobbyTutorials::EPhase::Drag);
    driver->Play();
    EXPECT_EQ(Scene(), SceneOf(GameId::Eating));
    // The point belongs to the first visit; the second activity has just been entered.
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Data()->CurrentVisit().wished);
    EXPECT_EQ(Heard("narr_babysitter_05"), 1);

    // The same test starts the lobby again with both lessons done. Once the opening is over
    // nothing may hold the room blocked.
    Start(TendraGameData::Lobby);
    driver->Wait(kOpeningSeconds);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(LobbyPlayTest, APressDuringTheOpeningPanLeavesTheRoomFreeOnceTheCameraStops) {
    struct Screen {
        int width, height;
        Vec2 pixel;
    };
    // The room reaches past the blocker at the sides of a very wide window.
    for (const Screen& screen : {Screen{5120, 1440, {500, 700}}, Screen{8192, 64, {4000, 30}}}) {
        SCOPED_TRACE(screen.width);
        options.game.width = screen.width;
        options.game.height = screen.height;
        // With both lessons marked as seen, the opening pan is the one thing left that blocks the
        // room.
        Start(TendraGameData::Lobby, [] {
            Use<Preferences>().SetInt("LobbyTuto0", 1);
            Use<Preferences>().SetInt("LobbyTuto1", 1);
        });
        driver->Wait(0.6f);
        // Makes sure the press really falls within the pan; otherwise the test would pass without
        // trying anything.
        ASSERT_TRUE(IsBlocked());
        driver->Press(screen.pixel);
        driver->Wait(0.1f);
        driver->Release();
        driver->Wait(kOpeningSeconds);
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(LobbyPlayTest, ASlowTapOnACrawlingBabysBubbleStillEntersHerWish) {
    // A small child taps where the bubble was when she looked, a second and a half before: by then the baby
    // has crawled further than half the bubble's width.
    constexpr float kLookToTap = 1.5f;
    constexpr float kGoneFromUnderTheFinger = 0.85f;
    // Which baby is watched and how long the room runs first. Baby 1 comes twice, at 2 and at 12
    // seconds, to catch it in different places.
    for (const auto& [index, after] : std::vector<std::pair<int, float>>{{0, 0}, {1, 2}, {2, 5}, {1, 12}}) {
        SCOPED_TRACE(index);
        Open({{"BabyLock", kAllBabies}});
        driver->Wait(after);
        LobbyBaby* asker = Baby(index);
        bool tapped = false;
        // Up to 160 looks, 40 seconds of quarter-second waits plus 1.5 seconds for each attempt
        // given up.
        for (int look = 0; look < 160 && !tapped; ++look) {
            driver->Wait(0.25f);
            if (!asker->IsWishing() || asker->sk->AnimationName() != "crawl") continue;
            const Vec2 seen = asker->talk->GetNode()->Position();
            const int wish = asker->Wish();
            // Fixed at the moment of the look, so the tap lands where the bubble was and not where
            // it has gone.
            const Vec2 pixel = ToPixel(seen);
            driver->Wait(kLookToTap);
            // If the baby turned or stopped, the old spot is still under the bubble and a tap
            // there would prove nothing, so the watch goes on.
            if (glm::distance(asker->talk->GetNode()->Position(), seen) < kGoneFromUnderTheFinger) continue;
            driver->Tap(pixel);
            tapped = true;
            EXPECT_EQ(Data()->CurrentVisit().baby, index);
            EXPECT_EQ(Data()->CurrentVisit().game, wish);
            EXPECT_EQ(Data()->RoomLeftBy(), wish);
        }
        // Without this a baby that never qualified would skip all the checks above and pass.
        EXPECT_TRUE(tapped) << "she never crawled far enough";
    }
}

TEST_F(LobbyPlayTest, AWishingBabyBehindVovudIsDrawnBehindHerAndAFingerBesideTheBubbleTakesTheWish) {
    Open({{"BabyLock", kAllBabies}});
    LobbyBaby* asker = nullptr;
    // Waits up to 20 seconds for some baby to wish. If several do at once, the one with the
    // highest index is taken.
    for (int look = 0; look < 80 && !asker; ++look) {
        for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
            if (Baby(index)->IsWishing()) asker = Baby(index);
        }
        if (!asker) driver->Wait(0.25f);
    }
    ASSERT_NE(asker, nullptr);
    LobbyVovud* vovud = Room()->cast->vovud;
    Park(vovud, {CameraX(), -3.2f});
    // A higher y is farther back in the room: -2.6 is behind Vovud's -3.2, and 0.3 to the side
    // leaves the baby largely covered by her.
    Park(asker, {CameraX() + 0.3f, -2.6f});
    driver->Wait(0.1f);
    EXPECT_LT(asker->sk->sortingOrder, vovud->sk->sortingOrder) << "she is farther back";
    const SpriteRenderer* bubble = asker->Bubble()->Get<SpriteRenderer>();
    // The bubble does not share its baby's depth: it stays in front of Vovud even while the baby
    // is behind her.
    EXPECT_GT(bubble->sortingOrder, vovud->sk->sortingOrder);

    // Half a unit beside the round of the bubble, over the room behind it.
    const int wish = asker->Wish();
    const int index = asker->babyIndex;
    const Rect round = bubble->Bounds();
    driver->Tap(ToPixel({round.max.x + 0.4f, round.Center().y + 0.1f}));
    EXPECT_EQ(Data()->CurrentVisit().baby, index);
    EXPECT_EQ(Data()->CurrentVisit().game, wish);
    EXPECT_EQ(Data()->RoomLeftBy(), wish);
}

TEST_F(LobbyPlayTest, TheDragTutorialWaitsItsTurnAndLetsAShortDragBeTriedAgain) {
    // The first lesson counts as seen, so the lobby goes on to the drag lesson.
    Start(TendraGameData::Lobby, [] { Use<Preferences>().SetInt("LobbyTuto0", 1); });
    // Taken by the middle of the baby, as a child does, and moved up by `height`.
    const auto dragUp = [this](float height, bool lifted = true) {
        const Vec2 taken = Baby()->BodyCollider()->Center();
        driver->Press(ToPixel(taken));
        driver->Move(ToPixel(taken + Vec2(2, height)), 0.3f);
        EXPECT_FLOAT_EQ(Baby()->Position().x, DragTutorial::kBabySpot.x);
        EXPECT_NEAR(Baby()->Position().y, DragTutorial::kBabySpot.y + (lifted ? height : 0), 0.01f)
            << "it keeps under the finger";
        driver->Release();
        // Gives a baby let go too early the time to slide back before the next try.
        driver->Wait(2.5f);
    };
    // Too early: the lesson is not yet waiting for a press, so the baby stays down and makes no
    // sound.
    dragUp(3, false);
    driver->Wait(0.5f);
    EXPECT_EQ(Heard("contents_girl_float"), 0);

    // 1.4 units are too short for a drop while 1.6, used further down, are enough. The baby
    // returns to its spot and the hand shows the way again.
    dragUp(1.4f);
    EXPECT_EQ(Heard("contents_girl_float"), 1);
    EXPECT_EQ(Baby()->Position(), DragTutorial::kBabySpot);
    EXPECT_TRUE(Room()->tutorials->dragTutorial->hand->ActiveInHierarchy());

    // The back key lets go of a baby that is near enough to the object: that is no drop, and it slides back.
    const Vec2 taken = Baby()->BodyCollider()->Center();
    driver->Press(ToPixel(taken));
    driver->Move(ToPixel(taken + Vec2(0, 1.6f)), 0.3f);
    driver->Back();
    // The finger is still down after the back key; moving and lifting it must not turn into a drop
    // either.
    driver->Move(ToPixel(taken + Vec2(0, 2)), 0.3f);
    driver->Release();
    driver->Wait(2.5f);
    EXPECT_EQ(Baby()->Position(), DragTutorial::kBabySpot);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);

    dragUp(1.6f);
    driver->Wait(3);
    EXPECT_EQ(Scene(), SceneOf(GameId::Eating));
}

// The lesson's baby stands over the dim with its bubble, which a child who learnt the bubble last time taps;
// but only the baby takes a press meanwhile, or the lesson would be gone for good.
TEST_F(LobbyPlayTest, TheDragTutorialTakesNoTapOnItsBabysBubble) {
    Start(TendraGameData::Lobby, [] { Use<Preferences>().SetInt("LobbyTuto0", 1); });
    const auto waits = [] { return Room()->tutorials->dragTutorial->IsWaitingForPress(); };
    // By now the lesson has begun to wait for a press, which the two assertions confirm before the
    // bubble is tapped.
    driver->Wait(3.5f);
    ASSERT_TRUE(Baby()->IsWishing());
    ASSERT_TRUE(waits());
    Tap(Baby()->Bubble());
    driver->Wait(3);
    ASSERT_EQ(Scene(), TendraGameData::Lobby);
    // The tap must neither open the wish nor use up the lesson.
    EXPECT_TRUE(waits());
}

TEST_F(LobbyPlayTest, TheWayInDecidesThePointTheBabyAndTheWish) {
    // `wishLeft` is what baby 0 still wishes afterwards, with -1 for nothing; -1 as `baby` means
    // the visit belongs to no baby.
    struct Row {
        const char* route;
        bool wished;
        int baby;
        int wishLeft;
        int leftBy;
    };
    // The bubble and the drop use up the wish and leave by the activity's own number. Tapping the
    // object enters the same activity with no baby, so the wish remains and the room reports 102.
    const Row rows[] = {
        {"bubble", true, 0, -1, kDiaper}, {"drop", true, 0, -1, kDiaper}, {"tap", false, -1, kDiaper, 102}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.route);
        Open(Wishing(kDiaper));
        driver->Play(row.route);
        EXPECT_EQ(Scene(), SceneOf(GameId::Diaper));
        EXPECT_EQ(Data()->CurrentVisit().wished, row.wished);
        EXPECT_EQ(Data()->CurrentVisit().baby, row.baby);
        EXPECT_EQ(Data()->CurrentVisit().game, kDiaper);
        EXPECT_EQ(Data()->WishOf(0), row.wishLeft);
        EXPECT_EQ(Data()->RoomLeftBy(), row.leftBy);
        // The count starts at 0 and rises by one whichever way the activity was entered.
        EXPECT_EQ(Stored("GameCount1"), 1);
    }
}

TEST_F(LobbyPlayTest, ADropOnAnotherObjectEarnsNothingAndTheRoomIsFoundAsItWasLeft) {
    Open();
    // Vovud gets a fixed place, so that where she happens to wander cannot decide where the baby
    // ends up.
    Park(Room()->cast->vovud, {8, -3});
    const Vec2 chair = Room()->objects[kEating]->Position();
    Carry(Baby(), chair + Vec2(0.8f, 0));
    driver->Wait(5);
    ASSERT_EQ(Scene(), SceneOf(GameId::Eating));
    // A baby in a freshly opened room wishes for Diaper, so Eating is not its wish.
    EXPECT_FALSE(Data()->CurrentVisit().wished);

    Use<Scenes>().Load(TendraGameData::Lobby);
    driver->Step();
    EXPECT_NEAR(CameraX(), chair.x, 0.01f);
    // The baby was dropped 0.8 to the side, but is found on the floor right below the object, in
    // the middle of the view.
    EXPECT_LT(glm::distance(Baby()->Position(), {chair.x, -1.679f}), 0.05f);
    EXPECT_TRUE(Room()->cast->vovud->IsInView(0));
}

TEST_F(LobbyPlayTest, ABabyCanBeCarriedToEveryObject) {
    for (int game = 0; game < TendraGameData::kGameCount; ++game) {
        Open(Wishing(game));
        // Stops once the room is blocked, the sign that the drop was accepted, and does not play
        // on into the activity.
        driver->PlayUntil(IsBlocked, "drop");
        driver->Wait(1);
        EXPECT_EQ(Data()->RoomLeftBy(), game);
        EXPECT_TRUE(Data()->CurrentVisit().wished);
    }
}

TEST_F(LobbyPlayTest, TheBackKeyLeavesForTheTitleButNotOnceAnActivityIsOpening) {
    Open();
    Tap(Baby()->Bubble());
    // The activity is already opening, so this press must not send the child to the title.
    driver->Back();
    driver->Wait(5);
    EXPECT_EQ(Scene(), SceneOf(GameId::Diaper));

    Open();
    driver->Back();
    driver->Wait(2);
    EXPECT_EQ(Scene(), TendraGameData::Home);
}

TEST_F(LobbyPlayTest, WithoutANetworkAWishIsVisited) {
    Open();
    Use<Settings>().Set("network_reachable", "false");
    Tap(Baby()->Bubble());
    driver->Wait(5);
    EXPECT_EQ(Scene(), SceneOf(GameId::Diaper));
    // Being offline must change neither the way in nor the credit for the wish.
    EXPECT_TRUE(Data()->CurrentVisit().wished);
}

TEST_F(LobbyPlayTest, TheClockTheLampAndTheWindowAnswerATap) {
    struct Fitting {
        std::string name;
        const char* sound;
        /// Or else it switches its picture.
        bool swells;
    };
    const Fitting fittings[] = {{"clock", "contents_clock", true},
                                {"lamp", "contents_light", true},
                                {"window", "contents_window", false}};
    Open();
    for (const Fitting& each : fittings) {
        const std::vector<UserInput*> touches = FindAll<UserInput>();
        // Fittings are looked up by node name among all touch inputs; a missing one stops the test
        // before it is used.
        const auto found = std::ranges::find(touches, each.name,
                                             [](const UserInput* touch) { return touch->GetNode()->Name(); });
        ASSERT_NE(found, touches.end()) << each.name;
        const Node* fitting = (*found)->GetNode();
        // A fitting may lie outside the view, where a tap could not reach it. Clamping keeps the
        // camera inside the room.
        Room()->cam->GetNode()->SetX(Room()->camMove->ClampBackgroundX(fitting->Position().x));
        driver->Wait(0.1f);
        Tap(fitting);
        EXPECT_EQ(Heard(each.sound), 1) << each.name;
        if (each.swells) {
            // Checked right after the tap, while the fitting is still enlarged.
            EXPECT_GT(fitting->LocalScale().x, 1) << each.name;
        } else {
            EXPECT_EQ(fitting->Get<Skeleton>()->AnimationName(), "off") << each.name;
        }
    }
}

TEST_F(LobbyPlayTest, NoMashingStrandsAChild) {
    // Both lessons open, only the drag lesson open, no points at all, and 17 points, one short of
    // the reward at 18.
    const Saved games[] = {
        {{"LobbyTuto0", 0}, {"LobbyTuto1", 0}}, {{"LobbyTuto1", 0}}, {{"ExpData", 0}}, {{"ExpData", 17}}};
    for (const Saved& saved : games) {
        // Another seed for each saved game, raised before Open so that the room starts with it.
        ++options.seed;
        Open(saved);
        // A monkey that drops a baby on an object leaves the room, and is put back in.
        while (Time::UnscaledNow() < 120) {
            // Mashing goes in slices of ten seconds, so a room that was left is noticed and
            // entered again soon.
            driver->Monkey(10);
            // The return earns a point once more than one baby is unlocked, so mashing also meets
            // the ceremonies.
            if (Scene() != TendraGameData::Lobby) ComeBack(Data()->UnlockedCount() > 1);
        }
        const int loads = Use<Scenes>().LoadCount();
        driver->Play();
        // Ordinary play must still bring about another scene load. Scene names would not tell, as
        // play may end in the lobby it began in.
        EXPECT_GT(Use<Scenes>().LoadCount(), loads);
    }
}

}  // namespace
