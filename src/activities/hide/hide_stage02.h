#pragma once

#include <array>
#include <vector>

#include "activities/hide/countdown.h"
#include "activities/hide/field_of_view.h"
#include "activities/hide/hide.h"
#include "activities/hide/hide_gauge.h"

/// The chase. The baby crawls on the spot while the room scrolls under it; each time a hiding place comes
/// near, Vovud walks in and sweeps her gaze. The child holds to make the baby hide and lets go to crawl on.
/// Being seen or not, the crawl goes on, until the baby reaches the blanket. On the first play a short lesson
/// teaches the hold.
///
/// Two machines run it, each moved on by its `MoveTo` alone. The chase's `Phase`:
///
///     CrawlingIn   -> LessonCrawl on the first play, else CountDown       the baby is in
///     LessonCrawl  -> LessonWaits, or LessonHeld if a finger is down      the first hiding place is here
///     LessonWaits <-> LessonHeld                                          a press, a release
///     LessonHeld   -> LessonPassed                                        held long enough
///     LessonPassed -> CountDown                                           the laugh is over
///     CountDown    -> Course                                              the countdown is over
///     Course       -> HomeStretch                                         past the last hiding place
///     HomeStretch  -> Finale                                              at the blanket
///
/// and Vovud's `Seeker`, who is `Away` but for her sweeps:
///
///     Away         -> WalkingIn                                 the lesson begins, or a hiding place is near
///     WalkingIn    -> Standing in the lesson; else LookingRound if the baby hides unseen, or Sweeping
///     Standing     -> Away                                      the lesson is passed
///     LookingRound -> Sweeping                                  the look is over, or the finger lifted
///     Sweeping     -> Watching                                  a moment after
///     Watching     -> Surprised if she sees the baby, else Laughing when the watch is over
///     Surprised, Laughing -> Away                               the reaction is over
///
/// The room scrolls while the baby crawls in the lesson or in the course, unless Vovud reacts. In the course
/// a press hides the baby, and a release (or the end of Vovud's reaction) lets it crawl on.
class HideStage02 : public CommonStage {
public:
    /// The sweeps in every play, one for each hiding place.
    static constexpr int kSweeps = 12;
    static constexpr int kSlots = 15;
    static constexpr float kSlotWidth = 14;
    static constexpr float kTileWidth = 15.6f;

    void OnClick(Node* sender);
    void OnRelease(Node* sender);
    /// The baby's trigger has entered or left a puddle.
    void InWater();
    void OutWater();

    void StartSequence() override;
    void StopSequence() override;

    // What the driver's player and the tests read.
    /// The lesson waits for the child to hold.
    bool LessonHolds() const { return _phase == Phase::LessonWaits || _phase == Phase::LessonHeld; }
    /// The child may press now, and the press counts.
    bool TakesTouch() const { return InCourse() && !Reacting() && _sweepsDone < kSweeps; }
    bool Hiding() const { return _hiding; }
    /// Vovud's gaze is out: from the start of her sweep to the end of her reaction, and in the lesson's hold.
    bool Sweeping() const;
    bool InPuddle() const { return onWater; }
    int SweepsDone() const { return _sweepsDone; }
    /// Vovud is on her way in, or stays for her sweep.
    bool VovudIsCalled() const { return _seeker != Seeker::Away; }
    Node* BabyNode() const { return baby->baby->GetNode(); }

    /// The hiding places in course order, and last the goal.
    std::vector<Ref<Node>> objs;
    Ref<Node> objParent;
    /// The two puddles.
    Ref<Node> objParent02;
    std::array<Ref<Node>, 3> backs;
    std::array<Ref<FieldOfView>, 2> radars;
    Ref<SelectBaby> baby;
    Ref<Skeleton> vovud;
    Ref<Skeleton> blanket;
    Ref<HideCountDown> countDown;
    /// Reveals the cones as its y scale grows from 0 to 1.
    Ref<Node> mask;
    /// Where Vovud stands for the blanket, and where she walks to lift it.
    std::array<Ref<Node>, 2> vovudPos;
    Ref<HideGauge> gauge;
    /// The trail behind the crawling baby.
    Ref<Node> tailEff;
    Ref<Node> tutorialBack;
    Ref<Node> tutorialHand;
    Ref<SpriteRenderer> gaugeIcon;
    std::array<Sprite, TendraGameData::kBabyCount> gaugeIcons;
    Ref<Node> vovudEff;
    /// The splash of a baby who hides in a puddle.
    Ref<Node> waterEff;
    /// Covers the screen; starts switched off.
    Ref<UserInput> input;

private:
    enum class Phase {
        /// The baby crawls onto the screen; nothing else moves yet.
        CrawlingIn,
        /// The lesson: the room scrolls up to the first hiding place while Vovud walks in.
        LessonCrawl,
        /// The room stands; the reveal of Vovud's gaze waits for the finger, and the hand shows the hold.
        LessonWaits,
        /// The finger is down: the gaze spreads and the held time counts.
        LessonHeld,
        /// Baby and Vovud laugh, and the lesson is remembered as done.
        LessonPassed,
        /// The gauge comes in and the countdown runs.
        CountDown,
        /// The hiding places come by, each with its sweep.
        Course,
        /// Past the last hiding place: the guide has no more to teach, and the blanket comes.
        HomeStretch,
        /// Under the blanket, until Vovud lifts it.
        Finale,
    };

    enum class Seeker {
        /// Off to the side, scrolling by with the room.
        Away,
        /// Called, she sings on her way to her stand.
        WalkingIn,
        /// At her stand in the lesson, her gaze revealed only by the hold.
        Standing,
        /// The baby hides behind something: she looks round before her sweep.
        LookingRound,
        /// Her gaze spreads.
        Sweeping,
        /// Her gaze finds whatever it reaches.
        Watching,
        /// She has seen the baby.
        Surprised,
        /// She has missed it.
        Laughing,
    };

    void Begin() override;
    void Update() override;

    /// The one way from phase to phase, doing what the new one starts with.
    void MoveTo(Phase next);
    void MoveTo(Seeker next);
    bool InLesson() const { return _phase >= Phase::LessonCrawl && _phase <= Phase::LessonPassed; }
    bool InCourse() const { return _phase == Phase::Course || _phase == Phase::HomeStretch; }
    /// Vovud reacts to her sweep, and the room stands.
    bool Reacting() const { return _seeker == Seeker::Surprised || _seeker == Seeker::Laughing; }
    /// The baby hides, or Vovud reacts: the room stands, and the baby keeps to what it does.
    bool Stands() const { return _hiding || Reacting(); }

    void LayOutCourse();
    void PlayBegins(bool lesson);
    void Move();
    float BabyX() const { return BabyNode()->Position().x; }
    float CourseX(int index) const { return objs.at(index)->Position().x; }

    void UpdateLesson();
    void StopForTheLesson();
    void StandForTheLesson();
    void OnLessonPress(Vec2 point);
    void OnLessonRelease(bool lifted);
    void PassLesson();
    void UpdateCourse();

    void WalkIn();
    void Arrive();
    void StartSweep();
    Routine FindBaby();
    void Seen();
    void Missed();
    void ChangeVovudAni();
    void ChangeBabyAni();
    void SetEffVovudEff(bool value);
    void HideMask();

    Routine Finale();
    Sequence SetTouchGuide01(float delay, int loop);
    void HandleEvent(const std::string& event);

    /// The lesson's hold, anywhere on the screen; heard while the lesson waits for it.
    Finger _lessonFinger{this};
    Phase _phase = Phase::CrawlingIn;
    Seeker _seeker = Seeker::Away;
    /// The finger holds the baby hidden.
    bool _hiding = false;
    bool onWater = false;
    /// The hiding places at which Vovud has been called, and the sweeps that are over; the lesson's stop at
    /// the first hiding place counts as its sweep.
    int _called = 0;
    int _sweepsDone = 0;
    float speed = 2.6f;
    float vovudSpeed = 1.8f;
    float goalPos = 0;
    float startPos = 0;
    /// How long the lesson has been held.
    float tutorialTime = 0;
    Tween _maskTween;
};
