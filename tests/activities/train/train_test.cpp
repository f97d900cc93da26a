/*
 * Plays the train game from its stickers and dolls to the ride with its obstacles, partly by whole
 * routes and partly by touches made by hand. The Reach helpers each enter a fresh visit, play on
 * until a condition holds, wait a second and hand back the object under test. That object belongs
 * to the running visit, so loops fetch it again in each round. The reports gather sounds, steps
 * and scenes as the visit goes on, and tests that count from a certain moment clear them there.
 */
#include "activities/train/train02_scrollbar.h"
#include "activities/train/train03_obstacle.h"
#include "activities/train/train03_popup.h"
#include "activities/train/train_stage02.h"
#include "activities/train/train_stage03.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"
#include "support/visit.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TrainTest : public ActivityTest {
protected:
    void Enter(bool wished = true) { EnterActivity(SceneOf(GameId::Train), wished); }

    // Null while another stage runs, so conditions test the result before using it.
    static TrainStage02* Decorating() { return dynamic_cast<TrainStage02*>(BaseLifeCycle::Running()); }
    static TrainStage03* Ride() { return dynamic_cast<TrainStage03*>(BaseLifeCycle::Running()); }

    /// Plays the route until the ride has a task waiting for its first touch.
    template <class Task>
    Task* ReachTask(const std::string& route) {
        Enter();
        driver->PlayUntil(
            [] {
                // The stage must also have stopped moving, because the tests read world positions
                // next and press there; a tween would carry the target away from the finger.
                const TrainStage03* ride = Ride();
                return ride && dynamic_cast<Task*>(ride->CurrentTask()) &&
                       !InputManager::Instance()->Touchables().empty() && !Tweens::IsTweening(ride->stage);
            },
            route);
        driver->Wait(1);
        reports.Clear();
        return dynamic_cast<Task*>(Ride()->CurrentTask());
    }

    /// Plays until the departure lever waits.
    Train03Popup* ReachDepartureLever() {
        Enter();
        driver->PlayUntil([] {
            const TrainStage03* ride = Ride();
            return ride && ride->popup->IsActiveAndEnabled() && ride->popup->input->IsActiveAndEnabled();
        });
        driver->Wait(1);
        return Ride()->popup;
    }

    std::vector<std::string> Heard(const std::vector<std::string>& keys) const {
        // Filtering keeps order and repeats, so the result shows which obstacle came first and
        // whether one sounded twice.
        std::vector<std::string> heard = reports.Values("sound", "key");
        std::erase_if(heard,
                      [&](const std::string& key) { return std::ranges::find(keys, key) == keys.end(); });
        return heard;
    }

    /// Plays until the doll strip waits for its first doll, with the strip held still.
    TrainStage02* ReachDolls() {
        Enter();
        driver->PlayUntil([] {
            const TrainStage02* decorating = Decorating();
            return decorating && decorating->CurrentKind() == TrainStage02::kDollTray &&
                   !Tweens::IsTweening(decorating->bar) && decorating->strip->mask->Enabled();
        });
        driver->Wait(1);
        // A strip that moved by itself would carry a doll away between reading its position and
        // pressing it, and would spoil the drag distances.
        Decorating()->strip->speed = 0;
        reports.Clear();
        return Decorating();
    }

    /// A doll of the strip that lies well inside its window.
    static Node* DollInView(const TrainStage02* decorating) {
        const Rect window = decorating->strip->mask->Bounds();
        for (Node* holder : decorating->strip->objectParent->Children()) {
            // Holders are tested by their x alone, and the first within 1.5 of the window's middle
            // gives its doll; the result is null when none is that near.
            if (std::abs(holder->Position().x - window.Center().x) < 1.5f) return holder->Child(0);
        }
        return nullptr;
    }
};

struct TrainCase : Visit {
    /// The sounds of the cleared obstacles, in the order in which the ride meets them.
    std::vector<std::string> cleared;
};

// Each sound marks a task as done, once its value reaches 1: kCrank for Train03Obstacle00, kCrane
// for Train03Obstacle01 and kLever for Train03Obstacle02.
const std::string kCrank = "train_4_door_down";
const std::string kCrane = "train_6_crane_end";
const std::string kLever = "train_5_door_down";

class TrainVisit : public TrainTest, public testing::WithParamInterface<TrainCase> {};

TEST_P(TrainVisit, RidesToTheBabyAndEndsInThePlayRoomWithOnePoint) {
    const TrainCase& visit = GetParam();
    visit.ApplyTo(options);
    Enter();
    driver->Play(visit.route);

    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_THAT(reports.Values("step", "name"), ElementsAre("TrainStage01", "TrainStage02", "TrainStage03"));
    EXPECT_THAT(reports.Values("analytics", "name"), Contains("contents_click_train_" + visit.Name()));
    EXPECT_EQ(Heard({kCrank, kCrane, kLever}), visit.cleared);
    EXPECT_EQ(TimesHeard("train_5_green_light"), 2);
    EXPECT_EQ(TimesHeard("train_3_" + visit.Name() + "_love_01"), 1);
    EXPECT_EQ(TimesHeard("train_2_lever_hold"), 1) << "only a real pull starts the train";
    EXPECT_EQ(Points(), 1);
}

// The three paired routes put each obstacle once first and once second, while clumsy and boost
// both meet the crank and then the crane.
INSTANTIATE_TEST_SUITE_P(, TrainVisit,
                         testing::Values(TrainCase{{-1, "crank+crane"}, {kCrank, kCrane}},
                                         TrainCase{{1, "crane+lever", 2340, 1080}, {kCrane, kLever}},
                                         TrainCase{{2, "lever+crank", 1024, 768}, {kLever, kCrank}},
                                         TrainCase{{3, "clumsy", 2340, 1080}, {kCrank, kCrane}},
                                         TrainCase{{0, "boost", 1024, 768}, {kCrank, kCrane}}),
                         VisitName());

TEST_F(TrainTest, AVisitThatWasNoWishEarnsNothing) {
    Enter(false);
    driver->Play();
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 0);
}

TEST_F(TrainTest, MashingStrandsNobodyInAnyStage) {
    const std::vector<std::function<bool()>> moments{
        [] { return RunningStepName() == "TrainStage01"; },
        [] { return Decorating() && Decorating()->curIndex == 4; },
        [] { return Decorating() && Decorating()->CurrentKind() == TrainStage02::kDollTray; },
        [] { return Ride() && Ride()->popup->IsActiveAndEnabled(); },
        [] { return Ride() && Ride()->CurrentTask(); },
        [] { return Ride() && Ride()->isRun && !Ride()->CurrentTask(); },
    };
    for (int moment = 0; moment < std::ssize(moments); ++moment) {
        SCOPED_TRACE(moment);
        ++options.seed;
        Enter();
        driver->PlayUntil(moments[moment]);
        // Mashing goes in bursts of 5 s, up to 40 s in all, so that it stops soon after the train
        // scene is left.
        for (int seconds = 0; seconds < 40 && Scene() == SceneOf(GameId::Train); seconds += 5)
            driver->Monkey(5);
        if (Scene() == SceneOf(GameId::Train)) driver->Play();
        // Checked in the log instead of by Scene(), since the rest of a burst can fall in the
        // lobby and lead on from there. The Clear below keeps one round's lobby from counting for
        // the next.
        EXPECT_THAT(reports.Values("scene", "name"), Contains(TendraGameData::Lobby));
        EXPECT_THAT(reports.Problems(), IsEmpty());
        reports.Clear();
    }
}

TEST_F(TrainTest, LeavingInTheMiddleEarnsNothing) {
    const std::vector<std::function<bool()>> moments{
        [] { return Decorating() && Tweens::IsTweening(Decorating()->bar); },
        [] { return Ride() && Ride()->CurrentTask(); },
    };
    for (const auto& moment : moments) {
        Enter();
        driver->PlayUntil(moment);
        driver->Back();
        driver->Wait(3);
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_EQ(Points(), 0);
    }
}

// In the close-ups of the tasks the view reaches far to the right of the track's middle.
TEST_F(TrainTest, TheTrackRunsPastBothEdgesOfAWideScreenInATasksCloseUp) {
    // The size has to be in the options before ReachTask enters the scene.
    options.game.width = 2340;
    options.game.height = 1080;
    ReachTask<Train03Obstacle00>("crank+crane");
    const Rect view = Camera::Main()->WorldBounds();
    Rect track = view;
    // The x range shrinks to 0 and then grows with each rail, so rails from -20 to 5 and from 5 to
    // 30 give -20 to 30. The y range stays that of the view and is not compared.
    track.min.x = track.max.x = 0;
    for (const Node* rail : Ride()->scenery->railParent->Children()) {
        const Rect bounds = rail->Get<SpriteRenderer>()->Bounds();
        track.min.x = std::min(track.min.x, bounds.min.x);
        track.max.x = std::max(track.max.x, bounds.max.x);
    }
    EXPECT_LT(track.min.x, view.min.x);
    EXPECT_GT(track.max.x, view.max.x);
}

TEST_F(TrainTest, EachCarStandsClearOfTheOneInFrontAndOfTheLocomotive) {
    // The condition runs first and plays up to the lever, so Ride() is called when the ride
    // exists.
    const TrainStage03* ride = ReachDepartureLever()->GetNode() ? Ride() : nullptr;
    const auto along = [](const Skeleton* skeleton) {
        const Rect bounds = skeleton->LocalBounds();
        const float x = skeleton->GetNode()->LocalPosition().x;
        return std::pair(bounds.min.x + x, bounds.max.x + x);
    };
    // The train faces right, so the locomotive's left edge is the first limit. If that is 0 and
    // the first car spans -5 to -1, the car passes and the next one must end below -5. This relies
    // on trains being listed from front to back.
    float front = along(ride->engine).first;
    for (const Skeleton* car : ride->trains) {
        const auto [back, nose] = along(car);
        EXPECT_LT(nose, front);
        front = back;
    }
}

// The back key lets go of the finger's press on its way out of the scene.
TEST_F(TrainTest, LeavingWithAFingerOnAStickerOrADollPlacesNothing) {
    for (const bool doll : {false, true}) {
        SCOPED_TRACE(doll ? "doll" : "sticker");
        Node* item = nullptr;
        Vec2 target{0};
        if (doll) {
            const TrainStage02* decorating = ReachDolls();
            item = DollInView(decorating);
            target = decorating->targets[TrainStage02::kFirstSeat]->Center();
        } else {
            Enter();
            driver->PlayUntil([] {
                const TrainStage02* decorating = Decorating();
                return decorating && decorating->curIndex == 0 &&
                       decorating->barObject[0]->Child(0)->Child(0)->Get<UserInput>()->IsActiveAndEnabled();
            });
            reports.Clear();
            item = Decorating()->barObject[0]->Child(0)->Child(0);
            target = Decorating()->targets[0]->Center();
        }
        Press(item->Position());
        // The finger goes up, then across, and is still down over the target when the back key
        // comes, at the point where an ordinary release would place the item.
        MoveTo(item->Position() + Vec2(0, 0.6f), 0.2f);
        MoveTo(target, 0.4f);
        driver->Back();
        driver->Wait(3);
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        // The stick sounds of stickers and dolls both start with train_1_, so an empty list means
        // that neither was placed.
        EXPECT_THAT(SoundsWith("train_1_"), IsEmpty());
        reports.Clear();
    }
}

// A finger held on the strip's background keeps the strip's own guide still.
// A child lays the big sticker or car it carries over the blinking place, wherever its finger holds it: the
// middle and the corners of the middle half of that place all take it, one turn each.
TEST_F(TrainTest, AChoiceLaidOverItsBlinkingPlaceIsTaken) {
    Enter();
    int taken = 0;
    for (const Vec2 corner :
         {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0), Vec2(-1, -1), Vec2(1, 1)}) {
        const auto offered = [] {
            const TrainStage02* decorating = Decorating();
            return decorating && !Tweens::IsTweening(decorating->bar) &&
                   decorating->Items(decorating->CurrentKind())
                       .front()
                       ->Get<UserInput>()
                       ->IsActiveAndEnabled();
        };
        // Waits up to 10 s in steps of 0.1 s and without PlayUntil, which would go on playing and
        // lay the item itself.
        for (int tenth = 0; tenth < 100 && !offered(); ++tenth) driver->Wait(0.1f);
        TrainStage02* stage = Decorating();
        ASSERT_LT(stage->CurrentKind(), TrainStage02::kDollTray);
        Node* item = stage->Items(stage->CurrentKind()).front();
        SCOPED_TRACE(testing::Message()
                     << "turn " << stage->curIndex << " at " << corner.x << ", " << corner.y);
        Press(item->Get<UserInput>()->touchCollider->Center());
        MoveTo(Pointer() + Vec2(0, 0.5f), 0.1f);
        // grip is the finger's offset from the centre of the picture it carries. Adding it to the
        // goal puts the picture, not the finger, on the chosen point: held 0.2 right of its
        // centre, the finger stops 0.2 right of that point.
        const Vec2 grip = Pointer() - item->GetInChildren<SpriteRenderer>()->Bounds().Center();
        const Rect place = stage->targets[stage->CurrentKind()]->GetNode()->Get<SpriteRenderer>()->Bounds();
        MoveTo(place.Center() + corner * place.Size() * 0.25f + grip);
        driver->Release();
        driver->Wait(0.1f);
        // The count runs over all turns, and each drop must add one. A refused drop ends the test,
        // as the turns after it would be out of step.
        ASSERT_EQ(TimesHeard("train_1_sticker_stick"), ++taken);
    }
}

TEST_F(TrainTest, TheDoneButtonsGuidePulsesWithoutASound) {
    const TrainStage02* decorating = ReachDolls();
    const Node* doll = DollInView(decorating);
    Press(doll->Position());
    MoveTo(doll->Position() + Vec2(0, 0.6f), 0.2f);
    MoveTo(decorating->targets[TrainStage02::kFirstSeat]->Center(), 0.4f);
    driver->Release();
    ASSERT_EQ(TimesHeard("train_1_doll_stick"), 1);
    // The finger stays on the strip's background for the whole 10 s, which leaves the done
    // button's guide as the one under test.
    Press(decorating->strip->mask->Bounds().min + Vec2(0.3f));
    reports.Clear();
    driver->Wait(10);
    driver->Release();
    EXPECT_EQ(TimesHeard("object_guide"), 0);
}

TEST_F(TrainTest, TheDollStripCanBeDraggedByItsBackground) {
    const TrainStage02* decorating = ReachDolls();
    const float stripX = decorating->strip->objectParent->Position().x;
    const Vec2 corner = decorating->strip->mask->Bounds().min + Vec2(0.3f);
    Press(corner);
    MoveTo(corner + Vec2(2, 0), 0.5f);
    driver->Release();
    EXPECT_NEAR(decorating->strip->objectParent->Position().x, stripX + 2, 0.05f);
}

// The finger is far above the strip at its first drag event.
TEST_F(TrainTest, AQuickFlickPullsADollOutOfTheStripIntoACar) {
    const TrainStage02* decorating = ReachDolls();
    const Node* doll = DollInView(decorating);
    const float stripX = decorating->strip->objectParent->Position().x;
    Press(doll->Position());
    // The whole way takes 0.02 s, so the drag has no small first movement from which to tell
    // pulling a doll from sliding the strip.
    MoveTo(decorating->targets[TrainStage02::kFirstSeat + 1]->Center(), 0.02f);
    driver->Release();
    driver->Wait(1);
    EXPECT_EQ(TimesHeard("train_1_doll_stick"), 1);
    EXPECT_NEAR(decorating->strip->objectParent->Position().x, stripX, 0.5f) << "the strip hardly moved";
}

// The panels stand 15.55 apart and overlap by a pixel, whose column each of them draws.
TEST_F(TrainTest, TheWallpaperRunsOnAcrossTheJoinOfTwoPanels) {
    Enter();
    const TexturePtr panel = Sprite::Find("train/panel").ReadPixels();
    // The panel's width in world units times 100 gives the pixel column where the next panel
    // begins: 15.55 becomes 1555. Rounding matters, because the float product can land just below
    // the whole number.
    const int last = static_cast<int>(std::lround(TrainPlace::kPanelWidth * 100));
    ASSERT_LT(last, panel->Width());
    int differing = 0;
    for (int y = 0; y < panel->Height(); ++y) {
        const Pixel left = panel->At(0, y);
        const Pixel right = panel->At(last, y);
        // The colours are compared by their largest difference, so one channel off by 13 is enough
        // to count the row; alpha is left out.
        if (std::max({std::abs(left.r - right.r), std::abs(left.g - right.g), std::abs(left.b - right.b)}) >
            12)
            ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// share is how far the finger goes from pos[0] to pos[1], between 0 and 1; notch is where the
// popup's temp must come to rest.
struct Release {
    float share;
    float notch;
};

TEST_F(TrainTest, TheDepartureLeverSettlesInTheNearestNotchAndStartsFromTheSecond) {
    // The notches stand at 0, 1/3, 2/3 and 1, with borders halfway between. 0.17 is just past 1/6
    // and goes up to 1/3, 0.45 is short of 1/2 and goes back to 1/3, and 0.6 goes up to 2/3.
    for (const Release release : {Release{0.1f, 0}, Release{0.17f, 1.f / 3}, Release{0.45f, 1.f / 3},
                                  Release{0.6f, 2.f / 3}, Release{1, 1}}) {
        SCOPED_TRACE(release.share);
        Train03Popup* popup = ReachDepartureLever();
        const Vec2 from = popup->pos[0]->Position();
        const Vec2 to = popup->pos[1]->Position();
        Press(popup->stickFake->Position());
        MoveTo({Lerp(from.x, to.x, release.share), popup->stickFake->Position().y}, 0.5f);
        // The lever trails behind the finger, so it gets 2 s to catch up; let go at once, it would
        // settle in an earlier notch.
        driver->Wait(2);
        driver->Release();
        driver->Wait(1);
        EXPECT_NEAR(popup->temp, release.notch, 1e-4);
        driver->Wait(1);
        // In the notch at 0 the popup stays and can be tried again; the other notches start the
        // train and close it.
        EXPECT_EQ(popup->IsActiveAndEnabled(), release.notch == 0);
        EXPECT_EQ(popup->input->IsActiveAndEnabled(), release.notch == 0);
    }
}

TEST_F(TrainTest, AFlickOfTheLeverFallsShortAndSpringsBack) {
    Train03Popup* popup = ReachDepartureLever();
    Press(popup->stickFake->Position());
    // The finger is at the far end at once, yet the release goes by how far the lever has got, and
    // that is still nearest to 0.
    MoveTo({popup->pos[1]->Position().x, popup->stickFake->Position().y}, 0);
    driver->Release();
    driver->Wait(2);
    EXPECT_FLOAT_EQ(popup->temp, 0);
    EXPECT_TRUE(popup->input->IsActiveAndEnabled());
    EXPECT_EQ(TimesHeard("train_2_lever_hold"), 0);
}

TEST_F(TrainTest, TheCrankCountsOnlyCounterClockwiseTurnsNearTheHandle) {
    Train03Obstacle00* crank = ReachTask<Train03Obstacle00>("crank+crane");
    const Vec2 hub = crank->center->Position();
    Press(crank->stick->Position());
    Turn(hub, crank->stick->Position(), -90);
    EXPECT_FLOAT_EQ(crank->value, 0) << "clockwise from the start";
    // Three full turns, 1080 degrees, wind the gate up: 540 gives 0.5, and going back 180 leaves
    // 360 / 1080 = 1/3.
    Turn(hub, crank->stick->Position(), 540);
    EXPECT_NEAR(crank->value, 0.5f, 0.02f);
    Turn(hub, crank->stick->Position(), -180);
    EXPECT_NEAR(crank->value, 1.f / 3, 0.02f) << "turning back winds the gate down";
    const float before = crank->value;
    // Here the finger covers the 90 degrees in one step, and the value must not move. The release
    // and new press below bring it back to the handle before winding on.
    Turn(hub, crank->stick->Position(), 90, 90);
    EXPECT_FLOAT_EQ(crank->value, before) << "a jump of the finger";
    driver->Release();
    Press(crank->stick->Position());
    // From 1/3 there are 720 degrees left; 760 overshoots by 40 and the value still stops at 1.
    Turn(hub, crank->stick->Position(), 760);
    driver->Release();
    EXPECT_FLOAT_EQ(crank->value, 1);
    EXPECT_EQ(TimesHeard(kCrank), 1);
    driver->Wait(2.5f);
    EXPECT_EQ(TimesHeard("train_3_tumo_praise"), 1);
    driver->Wait(1);
    EXPECT_EQ(Ride()->CurrentTask(), nullptr) << "the ride went on";
}

// After a part of a turn the guide's hand starts at the handle, wherever that is, and goes the right way.
TEST_F(TrainTest, TheCranksGuideTakesAHandRoundFromTheHandleTheWayItTurns) {
    Train03Obstacle00* crank = ReachTask<Train03Obstacle00>("crank+crane");
    const Vec2 hub = crank->center->Position();
    Press(crank->stick->Position());
    // A turn of 100 degrees takes the handle away from its first place, so a guide that still
    // began there would fail the distance check.
    Turn(hub, crank->stick->Position(), 100);
    driver->Release();
    const Node* hand = crank->hand->GetNode();
    EXPECT_FALSE(hand->ActiveSelf());
    const auto angleOf = [hub](Vec2 point) { return Degrees(std::atan2(point.y - hub.y, point.x - hub.x)); };
    for (int tenth = 0; tenth < 60 && !hand->ActiveSelf(); ++tenth) driver->Wait(0.1f);
    const Node* finger = crank->hand->handle;
    EXPECT_LT(glm::distance(finger->Position(), crank->stick->Position()), 0.2f);
    const float start = angleOf(finger->Position());
    driver->Wait(0.3f);
    // A plain subtraction would break where atan2 jumps at 180 degrees: from 170 to -160 is a turn
    // of 30, while subtracting gives -330.
    EXPECT_GT(DeltaAngle(start, angleOf(finger->Position())), 20) << "counter-clockwise";
    Press(crank->stick->Position());
    EXPECT_FALSE(hand->ActiveSelf());
    driver->Release();
}

// The button swells as the hand holds it down, and never shrinks away from under it.
TEST_F(TrainTest, TheCranesGuideHoldsTheButtonDown) {
    Train03Obstacle01* crane = ReachTask<Train03Obstacle01>("crane+lever");
    const Node* hand = crane->hand->GetNode();
    float smallest = 1;
    for (int frame = 0; frame < FramesIn(6) && !hand->ActiveSelf(); ++frame) driver->Wait(Time::kStep);
    // Looks at each frame for a second, since a brief dip could fall between coarser looks.
    // smallest starts at 1, so the check passes if no sample was lower.
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        smallest = std::min(smallest, crane->GetNode()->LocalScale().x);
        driver->Wait(Time::kStep);
    }
    EXPECT_GE(smallest, 1);
    EXPECT_LT(glm::distance(hand->Position(), crane->GetNode()->Position()), 0.6f);
    Press(crane->GetNode()->Position());
    EXPECT_FALSE(hand->ActiveSelf());
    driver->Release();
}

TEST_F(TrainTest, TheCraneCountsTheSecondsHeldOverSeveralPresses) {
    Train03Obstacle01* crane = ReachTask<Train03Obstacle01>("crane+lever");
    const Vec2 button = crane->GetNode()->Position();
    Press(button);
    driver->Wait(2.5f);
    driver->Release();
    driver->Wait(3);
    // A full lift takes 4 s of holding: 2.5 / 4 = 0.625, and the 3 s pause takes nothing away.
    // Another 1.6 s makes 4.1 s in all, so the value ends at 1.
    EXPECT_NEAR(crane->value, 0.625f, 0.02f);
    Press(button);
    driver->Wait(1.6f);
    driver->Release();
    EXPECT_FLOAT_EQ(crane->value, 1);
    EXPECT_EQ(TimesHeard("train_6_crane_hold"), 1) << "the hook picks the block up once";
    EXPECT_EQ(TimesHeard(kCrane), 1);
}

TEST_F(TrainTest, TheCraneStaysInViewFromItsStandToTheTopOfItsSwing) {
    Train03Obstacle01* crane = ReachTask<Train03Obstacle01>("crane+lever");
    const Rect view = Camera::Main()->WorldBounds();
    for (const SpriteRenderer* picture : crane->GetNode()->GetAllInChildren<SpriteRenderer>()) {
        EXPECT_GT(picture->Bounds().min.y, view.min.y) << picture->sprite.Name();
    }
    // Holding for 4.5 s outlasts the 4 s of a full lift, so the crane is measured at the end of
    // its swing.
    Press(crane->GetNode()->Position());
    driver->Wait(4.5f);
    driver->Release();
    ASSERT_FLOAT_EQ(crane->value, 1);
    const Node* node = crane->sk->GetNode();
    EXPECT_LT(node->WorldTransform().Bounds(crane->sk->LocalBounds()).max.y, view.max.y);
}

// On the tallest screen too, in a task's close-up, where the lever waits nearest to the top edge.
TEST_F(TrainTest, TheBoostLeverIsOutOfViewWhileTheTrainStands) {
    options.game.width = 1024;
    options.game.height = 768;
    ReachTask<Train03Obstacle01>("crane+lever");
    const Rect view = Camera::Main()->WorldBounds();
    EXPECT_GT(Ride()->lever->GetInChildren<SpriteRenderer>()->Bounds().min.y, view.max.y);
}

TEST_F(TrainTest, TheLeverFollowsTheFingerSlowlyAndStopsAtTheEndOfItsArc) {
    Train03Obstacle02* lever = ReachTask<Train03Obstacle02>("lever+crank");
    const Vec2 pivot = lever->center->Position();
    const Node* grip = lever->input->GetNode();
    Press(grip->Position());
    MoveTo(pivot + Vec2(-1.4f, 0), 0.1f);
    EXPECT_GT(lever->center->LocalRotation(), 200) << "it lags behind the finger";
    // The finger no longer moves, but the lever goes on turning until min stops it with the value
    // at 1.
    driver->Wait(3);
    EXPECT_FLOAT_EQ(lever->center->LocalRotation(), lever->min);
    EXPECT_FLOAT_EQ(lever->value, 1);
    EXPECT_EQ(TimesHeard(kLever), 1);
}

TEST_F(TrainTest, ALeverHeldIntoAStopStillBoostsOnTheNextLeg) {
    Enter();
    // A speed above 2.9 means the train has gathered way before the pull; the last check asks for
    // more than 3.5, which shows the boost.
    driver->PlayUntil([] { return Ride() && Ride()->isRun && Ride()->speed > 2.9f; });
    const Node* lever = Ride()->lever;
    Press(lever->Position());
    MoveTo(lever->Position() - Vec2(0, 1.5f));
    EXPECT_EQ(TimesHeard("train_3_horn"), 1);
    // The finger is not lifted after the pull: the lever is held until it stops taking touches.
    // The next leg then has to accept a new pull.
    driver->PlayUntil([lever] { return !lever->Get<UserInput>()->IsActiveAndEnabled(); });
    driver->PlayUntil([] { return Ride()->isRun && Ride()->speed > 2.9f && !Ride()->CurrentTask(); });
    driver->Wait(1.5f);
    Press(Ride()->lever->Position());
    MoveTo(Ride()->lever->Position() - Vec2(0, 1.5f));
    driver->Release();
    driver->Wait(0.8f);
    EXPECT_EQ(TimesHeard("train_3_horn"), 2);
    EXPECT_GT(Ride()->speed, 3.5f);
}

}  // namespace
