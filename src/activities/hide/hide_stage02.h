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
    bool InLesson() const { return tutorial; }
    /// The lesson waits for the child to hold.
    bool LessonHolds() const { return tutorial && isInit && !isRun && _lessonSweep; }
    /// The child may press now, and the press counts.
    bool TakesTouch() const { return canTouch && !tutorial && isRun && vovudOutCount < kSweeps; }
    bool Hiding() const { return !isTouch; }
    /// Vovud's gaze is out: from the start of her sweep to the end of its watch.
    bool Sweeping() const { return vovudCheck; }
    bool Watching() const { return _watching; }
    bool InPuddle() const { return onWater; }
    int SweepsDone() const { return vovudOutCount; }
    /// Vovud walks in or stands for her sweep.
    bool VovudIsCalled() const { return vovudWalk; }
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
    void Begin() override;
    void Update() override;

    void LayOutCourse();
    void PlayBegins();
    void StartCrawling();
    void Move();
    float BabyX() const { return BabyNode()->Position().x; }
    float CourseX(int index) const { return objs.at(index)->Position().x; }

    void UpdateLesson();
    void StartLessonSweep();
    void StandForTheLesson();
    void UpdateLessonHold();
    void PassLesson();
    void UpdatePlay();

    void AppearanceVovud(Action callback);
    void StartRadar();
    void SetRadar();
    Routine FindBaby();
    void Seen();
    void Missed();
    void DisappearanceVovud();
    void ChangeVovudAni();
    void ChangeBabyAni();
    void SetEffVovudEff(bool value);
    void HideMask();

    void BlanketScene();
    Routine Finale();
    Sequence SetTouchGuide01(float delay, int loop);
    void HandleEvent(const std::string& event);

    int objectCount = 0;
    float speed = 2.6f;
    bool isRun = false;
    bool isTouch = true;
    bool vovudCheck = false;
    float goalPos = 0;
    float startPos = 0;
    int vovudOutCount = 0;
    float vovudSpeed = 1.8f;
    bool onWater = false;
    bool isInit = false;
    bool tutorial = true;
    bool tutorialTouch = false;
    float tutorialTime = 0;
    bool canTouch = true;
    bool vovudWalk = false;
    bool sequenceCheck = true;
    std::array<bool, kSlots> objectArr{};

    /// The lesson's sweep has begun, and the lesson has been passed: each happens once.
    bool _lessonSweep = false;
    bool _lessonPassed = false;
    bool _atGoal = false;
    bool _watching = false;
    bool _walkingIn = false;
    Tween _maskTween;
    RoutineHandle _findBaby;
};
