/*
 * Covers how the babies and Vovud move in the lobby: wandering, falling, cuddling, following the
 * camera and being dropped on activities. Tests that need known positions first park the whole
 * cast in a row, then carry characters with the driver and read animation names, node activity and
 * logged sounds. The wandering tests instead let time run and sample the room at intervals.
 * Cuddles hide the baby's own node, so ActiveSelf tells whether a baby is in Vovud's arms or was
 * lost.
 */
#include "lobby_test.h"
#include "play_room/lobby/camera_move.h"

namespace {

class LobbyCharactersTest : public LobbyTest {
protected:
    /// Four babies and Vovud, all still, in a row across the view.
    void OpenWithEveryoneParked() {
        Open({{"BabyLock", kAllBabies}});
        for (int i = 0; i < TendraGameData::kBabyCount; ++i) {
            // With four babies x becomes -2.5, -0.5, 1.5 and 3.5, which leaves 5.8 free for Vovud
            // at the end of the row.
            Park(Baby(i), {-2.5f + 2 * static_cast<float>(i), -3.2f});
        }
        Park(Vovud(), {5.8f, -3.2f});
    }

    static LobbyVovud* Vovud() { return Room()->vovud; }
    // One unit above her position: a baby let go here starts a cuddle.
    static Vec2 VovudsLap() { return Vovud()->Position() + Vec2(0, 1); }
};

TEST_F(LobbyCharactersTest, LeftAloneTheyKeepMovingAndStayOnTheFloor) {
    Open({{"BabyLock", kAllBabies}});
    const std::vector<CommonCharDrag*> all = FindAll<CommonCharDrag>();
    // Four babies and Vovud.
    ASSERT_EQ(all.size(), 5);
    const Rect floor = Baby()->floor->Bounds();
    for (int spell = 0; spell < 6; ++spell) {
        // Starts afresh for each spell of twenty seconds, so a character that walks at first and
        // then stops for good fails in a later spell.
        std::vector<bool> walked(all.size());
        for (int second = 0; second < 20; ++second) {
            driver->Wait(1);
            for (std::size_t i = 0; i < all.size(); ++i) {
                walked[i] = walked[i] || all[i]->IsWalking();
                ASSERT_TRUE(floor.Contains(all[i]->Position()));
                ASSERT_GT(all[i]->Position().y, -3.31f);
            }
        }
        EXPECT_THAT(walked, testing::Each(true));
    }
}

TEST_F(LobbyCharactersTest, WishingBabiesCrawlAroundWithoutCoveringEachOthersBubbles) {
    Open({{"BabyLock", kAllBabies}});
    // With fewer wishing babies there would be too few pairs of bubbles for the samples to mean
    // anything.
    ASSERT_GE(std::ranges::count_if(Room()->baby, &LobbyBaby::IsWishing), 3);
    const auto bubble = [](int index) { return Baby(index)->Bubble()->Get<SpriteRenderer>()->Bounds(); };
    int crowded = 0;
    int samples = 0;
    // 360 looks a quarter of a second apart cover 90 seconds.
    for (; samples < 360; ++samples) {
        driver->Wait(0.25f);
        float worst = 0;
        for (int one = 0; one < TendraGameData::kBabyCount; ++one) {
            for (int other = one + 1; other < TendraGameData::kBabyCount; ++other) {
                if (!Baby(one)->IsWishing() || !Baby(other)->IsWishing()) continue;
                const Rect shared = bubble(one).Intersection(bubble(other));
                if (shared.Empty()) continue;
                // The overlap as a share of the first bubble's area. Bubbles of 1 by 1 sharing 0.5
                // by 0.4 give 0.2, which is still allowed; above 0.25 the look counts as crowded,
                // once, however many pairs overlap.
                worst = std::max(
                    worst, shared.Size().x * shared.Size().y / (bubble(one).Size().x * bubble(one).Size().y));
            }
        }
        crowded += worst > 0.25f ? 1 : 0;
    }
    EXPECT_EQ(crowded, 0) << "of " << samples << " looks at the room";
}

TEST_F(LobbyCharactersTest, WithNoFloorInReachABabyIdlesAndWalksAgainOnceThereIs) {
    Open();
    Baby()->floor->SetEnabled(false);
    driver->Wait(10);
    EXPECT_FALSE(Baby()->IsWalking());

    Baby()->floor->SetEnabled(true);
    const Vec2 before = Baby()->Position();
    driver->Wait(12);
    // Compares places and not IsWalking(), since the baby may be resting between two walks at the
    // moment of the look.
    EXPECT_NE(Baby()->Position(), before);
}

TEST_F(LobbyCharactersTest, DroppedInTheAirTheyFallToTheFloorAndLandOnce) {
    OpenWithEveryoneParked();
    const std::pair<CommonCharDrag*, const char*> rows[] = {{Baby(2), "contents_boy_land"},
                                                            {Vovud(), "contents_vovud_land"}};
    for (const auto& [character, sound] : rows) {
        Carry(character, {1.2f, 2});
        // Carry has let go by now and the character is still in the air; 0.9 seconds later it must
        // lie at the landing height.
        EXPECT_EQ(character->sk->AnimationName(), "float");
        driver->Wait(0.9f);
        EXPECT_NEAR(character->Position().y, -1.679f, 0.01f);
        EXPECT_EQ(Heard(sound), 1);
        // Clears the spot, because the next character is dropped at the same place.
        Park(character, {-10, -3});
    }
}

TEST_F(LobbyCharactersTest, EachBabyGetsItsCuddleAndBothWalkOnAfterwards) {
    OpenWithEveryoneParked();
    for (int i = 0; i < TendraGameData::kBabyCount; ++i) {
        SCOPED_TRACE(i);
        const Vec2 place = Baby(i)->Position();
        // Both ways into a cuddle are tried: babies 0 and 2 are carried to Vovud, while 1 and 3
        // stay put and she is carried to them.
        i % 2 == 0 ? Carry(Baby(i), VovudsLap()) : Carry(Vovud(), place + Vec2(0, 0.8f));
        const std::string cuddle = fmt::format("rub_{}", TendraGameData::babyName.at(i));
        EXPECT_EQ(Vovud()->sk->AnimationName(), cuddle);
        // During the cuddle Vovud's animation is the one playing and the baby's node is off.
        EXPECT_FALSE(Baby(i)->GetNode()->ActiveSelf());

        // A tenth of a second past the end of the animation, when both must be walking again.
        driver->Wait(Vovud()->sk->Duration(cuddle) + 0.1f);
        EXPECT_TRUE(Baby(i)->IsWalking());
        EXPECT_TRUE(Vovud()->IsWalking());
        // The cuddled baby goes out of reach and Vovud returns to her place, so each round starts
        // from the same arrangement.
        Park(Baby(i), {-10, -3});
        Park(Vovud(), {5.8f, -3.2f});
    }
}

TEST_F(LobbyCharactersTest, ASecondBabyDoesNotBreakIntoACuddle) {
    OpenWithEveryoneParked();
    Carry(Baby(0), VovudsLap());
    Carry(Baby(1), VovudsLap());
    EXPECT_EQ(Vovud()->sk->AnimationName(), "rub_tumo");
    // The baby that came too late stays visible, and the animation is still the one for baby 0.
    EXPECT_TRUE(Baby(1)->GetNode()->ActiveSelf());
}

TEST_F(LobbyCharactersTest, ABabyGivenToVovudAsSheFallsIsNotLost) {
    OpenWithEveryoneParked();
    Carry(Vovud(), {1.2f, 1.5f});
    // Quicker than any finger: the baby is let go in her arms before she has landed.
    Park(Baby(), VovudsLap());
    // Called directly, since a drag by the driver would take time and Vovud would have landed.
    Baby()->OnRelease();
    ASSERT_TRUE(Vovud()->IsCuddling());

    // Long enough for the fall and the cuddle to end, after which the baby's node must be back on.
    driver->Wait(6);
    EXPECT_TRUE(Baby()->GetNode()->ActiveSelf());
}

TEST_F(LobbyCharactersTest, AThrowStopsAtTheEndBouncesBackAndOneBabyFollows) {
    OpenWithEveryoneParked();
    const float end = Room()->camMove->MaxMoveDistance();
    EXPECT_FLOAT_EQ(end, 14.6f);

    driver->Press({1200, 5});
    // 300 pixels to the left move the camera 3 units to the right, which is 100 pixels to a unit.
    driver->Move({900, 5}, 0.3f);
    EXPECT_NEAR(CameraX(), Room()->startX + 3, 0.01f) << "the room follows the finger";
    // 500 pixels in 0.05 seconds, let go at once: this is the throw.
    driver->Move({400, 5}, 0.05f);
    driver->Release();
    float furthest = 0;
    // Stepped frame by frame because the camera touches the end just briefly; it then settles one
    // unit back, at 13.6.
    for (int frame = 0; frame < FramesIn(3); ++frame) {
        driver->Step();
        furthest = std::max(furthest, CameraX());
    }
    EXPECT_NEAR(furthest, end, 0.02f);
    EXPECT_FLOAT_EQ(CameraX(), end - 1);
    // The babies were parked between -2.5 and 3.5, far from where the camera rests, so the one in
    // view must have come after it.
    EXPECT_EQ(std::ranges::count_if(Room()->baby, [](const LobbyBaby* baby) { return baby->IsInView(0); }),
              1);
}

TEST_F(LobbyCharactersTest, AWiderWindowShowsNothingBeyondTheRoomsEnd) {
    OpenWithEveryoneParked();
    Room()->cam->GetNode()->SetX(Room()->camMove->RestDistance());
    Screen::SetSize(2340, 1080);
    // The camera stood at the rest position for the old width. One step after the resize the right
    // edge of the view must be at 21, the end of the room.
    driver->Step();
    EXPECT_NEAR(Room()->cam->WorldBounds().max.x, 21, 0.01f);
}

TEST_F(LobbyCharactersTest, EveryActivityTakesABabyLetGoOnTheMiddleHalfOfWhatIsDrawnAtEveryShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1560, 720}}) {
        // Set ahead of Open, so that the scene starts in this shape and is not resized afterwards.
        options.game.width = width;
        options.game.height = height;
        for (int game = 0; game < TendraGameData::kGameCount; ++game) {
            for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                Open();
                const Node* object = Room()->objects.at(game);
                CameraMove* camera = Room()->camMove;
                // Brings the object into view as far as the ends of the room allow. The camera is
                // placed directly and not dragged, so the position check is called by hand.
                Room()->cam->GetNode()->SetX(camera->ClampBackgroundX(object->Position().x));
                camera->CheckBackgroundPosition();
                driver->Wait(1.2f);
                const Skeleton* drawn = object->Get<Skeleton>();
                const Rect area = object->WorldTransform().Bounds(drawn->LocalBounds());
                // A quarter of the size from the centre each way: on an object 4 units wide the
                // spots lie 1 unit left and right of its middle, the corners of the middle half.
                const Vec2 spot = area.Center() + corner * area.Size() * 0.25f;
                SCOPED_TRACE(fmt::format("{} at {}x{}, let go at ({:.1f}, {:.1f})", object->Name(), width,
                                         height, spot.x, spot.y));
                // Starts the baby inside the view, where the driver's finger can take hold of it.
                Park(Baby(), {CameraX(), -3.2f});
                driver->Step();
                Carry(Baby(), spot);
                driver->Wait(1);
                EXPECT_EQ(Data()->RoomLeftBy(), game);
            }
        }
    }
}

}  // namespace
