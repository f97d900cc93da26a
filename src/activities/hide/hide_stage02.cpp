#include "activities/hide/hide_stage02.h"

#include "engine/render/camera.h"

namespace {

constexpr const char* kLessonKey = "HideStage02";
/// The slots that hold a puddle before the shuffle; each may move one slot down.
constexpr std::array kPuddleSlots{7, 11};
constexpr float kCourseStart = 6;
constexpr float kCrawlInSeconds = 4;
constexpr Vec2 kTrailOffset{-0.466f, 0.131f};

constexpr float kSlowSpeed = 2.4f;
constexpr float kSpeedGain = 0.72f;
/// The share of the course at which the crawl reaches its full speed.
constexpr float kFullSpeedAt = 0.8f;
constexpr float kSlowestWalkIn = 1.8f;
constexpr float kWalkInGain = 0.3f;
constexpr float kGaugeEasing = 0.15f;
constexpr float kVovudMinX = -10;
constexpr float kVovudMaxX = 20;

/// Vovud is called when the next hiding place comes this near.
constexpr float kCallX = 5;
constexpr float kVovudStandX = -0.2f;
constexpr float kVovudWalkScale = 1.5f;
constexpr float kRevealSeconds = 2;
/// From the start of a sweep to its watch, and the length of the watch.
constexpr float kWatchDelay = 1.3f;
constexpr float kWatchSeconds = 1;
constexpr Vec2 kUnseenEffectOffset{0.02f, 1.04f};

constexpr float kLessonHoldSeconds = 2.5f;
constexpr float kGaugeInSeconds = 0.8f;

constexpr float kHandGuideDelay = 6;
constexpr float kGuideShownSeconds = 2.2f;
/// Past this far beyond the last hiding place, the hand guide has no more to teach.
constexpr float kGuideReach = 1;

constexpr float kGaugeOutDelay = 1;
constexpr float kGaugeOutY = 6;
constexpr float kLiftSeconds = 1.666f;
constexpr Vec2 kFoundEffectOffset{0, 2};
constexpr float kFinaleEffectDelay = 2;
constexpr float kHappyDelay = 1;
constexpr float kPraiseSeconds = 4;

int RandomHidingPose() {
    return Random::Int(1, 4);
}

}  // namespace

void HideStage02::Begin() {
    baby->InitBaby();
    vovud->onEvent.Add(Bind(&HideStage02::HandleEvent));
    gaugeIcon->sprite = gaugeIcons.at(TendraGameData::Instance()->ChosenBaby());
    tailEff->SetParent(BabyNode());
    tailEff->SetLocalPosition(kTrailOffset);
    LayOutCourse();

    sequenceCheck = true;
    PlaySound("narr_babysitter_33");
    vovudOutCount = 0;
    tutorial = TendraGameData::Instance()->GetTutorial(kLessonKey) == 0;

    SetAnimation(baby->baby, "02_hide/crawl_01", true);
    Tweens::LocalMoveX(BabyNode(), 0, kCrawlInSeconds).OnComplete(Bind(&HideStage02::PlayBegins));
}

void HideStage02::LayOutCourse() {
    objectArr.fill(false);
    for (const int slot : kPuddleSlots) objectArr.at(slot) = true;
    for (int slot = 1; slot < kSlots; ++slot) {
        if (objectArr.at(slot) && Random::Int(0, 2) == 0) {
            objectArr.at(slot) = false;
            objectArr.at(slot - 1) = true;
        }
    }
    int puddle = 0;
    int object = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        Node* node = objectArr.at(slot) ? objParent02->Child(puddle++) : objs.at(object++).Get();
        node->SetPosition({kSlotWidth * static_cast<float>(slot) + kCourseStart, node->Position().y});
    }
}

void HideStage02::PlayBegins() {
    tailEff->SetActive(false);
    SetAnimation(baby->baby, "02_hide/idle", true);
    startPos = CourseX(kSweeps - 1);
    goalPos = BabyX();
    gauge->SetMax(startPos - goalPos);
    if (tutorial) {
        AppearanceVovud({});
        isRun = true;
        isInit = true;
        tailEff->SetActive(true);
        SetAnimation(baby->baby, "02_hide/crawl_02", true);
        return;
    }
    gauge->InGaugeVertical(kGaugeInSeconds,
                           Bind([this] { countDown->StartCountDown(Bind(&HideStage02::StartCrawling)); }));
}

void HideStage02::StartCrawling() {
    isRun = true;
    isInit = true;
    tutorial = false;
    tailEff->SetActive(true);
    StartSequence();
    input->SetEnabled(true);
    SetAnimation(baby->baby, "02_hide/crawl_02", true);
}

void HideStage02::Move() {
    const float step = speed * Time::Delta() * (onWater ? 0.5f : 1.f);
    for (Node* tile : backs) {
        float x = tile->Position().x - step;
        if (x < -kTileWidth) x += kTileWidth * static_cast<float>(backs.size());
        tile->SetPosition({x, tile->Position().y});
    }
    if (!vovudWalk) {
        const Vec2 at = vovud->GetNode()->Position();
        vovud->GetNode()->SetPosition({std::clamp(at.x - step, kVovudMinX, kVovudMaxX), at.y});
    }
    for (Node* parent : {objParent.Get(), objParent02.Get()}) {
        parent->SetPosition(parent->Position() - Vec2(step, 0));
    }
    const float covered = startPos - CourseX(kSweeps - 1);
    const float progress = covered / (startPos - goalPos);
    speed = kSlowSpeed + kSpeedGain * std::clamp(progress / kFullSpeedAt, 0.f, 1.f);
    vovudSpeed = kSlowestWalkIn - kWalkInGain * std::clamp(progress, 0.f, 1.f);
    gauge->SetCount(covered, kGaugeEasing);
}

void HideStage02::Update() {
    if (tutorial) {
        UpdateLesson();
    } else {
        UpdatePlay();
    }
}

void HideStage02::UpdateLesson() {
    if (isRun && !_lessonSweep) {
        if (CourseX(0) >= BabyX()) {
            Move();
        } else {
            StartLessonSweep();
        }
    }
    if (LessonHolds() && !_lessonPassed) UpdateLessonHold();
}

void HideStage02::StartLessonSweep() {
    _lessonSweep = true;
    isRun = false;
    // A finger that is down already counts, as if it had come down now.
    tutorialTouch = Input::PointerHeld();
    if (tutorialTouch) PlaySound("hide_1_vovud_radar_tutorial");
    objectCount = 1;
    tutorialBack->SetActive(true);
    // The first hiding place reaches the baby before she is there: she stops to search once she has come.
    if (!_walkingIn) StandForTheLesson();
    vovudCheck = true;
    mask->SetLocalScale({mask->LocalScale().x, 0});
    _maskTween = Tweens::ScaleY(mask, 1, kRevealSeconds);
    _maskTween.SetPaused(true);
    tailEff->SetActive(false);
    SetAnimation(baby->baby, fmt::format("02_hide/hide_0{}", RandomHidingPose()), true);
}

void HideStage02::StandForTheLesson() {
    PlaySound("hide_1_vovud_stop");
    SetAnimation(vovud, "02_hide/radar_stop", true);
    vovud->SetTimeScale(1);
}

void HideStage02::UpdateLessonHold() {
    if (Input::PointerDown()) {
        PlaySound("hide_1_vovud_radar_tutorial");
        tutorialTouch = true;
    }
    const bool holding = tutorialTouch && Input::PointerHeld();
    if (holding) {
        _maskTween.SetPaused(false);
        tutorialTime += Time::Delta();
        tutorialHand->SetActive(false);
    } else if (tutorialTouch || !tutorialHand->ActiveSelf()) {
        // Let go: the reveal waits, and the hand shows how to go on.
        tutorialTouch = false;
        StopSound("hide_1_vovud_radar_tutorial");
        tutorialHand->SetActive(true);
        _maskTween.SetPaused(true);
    }
    if (tutorialTime > kLessonHoldSeconds) PassLesson();
}

void HideStage02::PassLesson() {
    _lessonPassed = true;
    StopSound("hide_1_vovud_radar_tutorial");
    PlaySound(BabyKey("hide_1_{0}_happy"));
    PlaySound("hide_1_vovud_happy");
    SetAnimation(baby->baby, "02_hide/happy", true);
    SetSkeletonAnimation(vovud, "02_hide/laugh", false, false, Bind([this] {
                             PlaySound("hide_1_vovud_stop");
                             SetAnimation(vovud, "02_hide/radar_stop", true);
                             SetAnimation(baby->baby, "02_hide/idle", true);
                             gauge->InGaugeVertical(
                                 kGaugeInSeconds, Bind([this] {
                                     countDown->StartCountDown(Bind(&HideStage02::StartCrawling));
                                 }));
                         }));
    TendraGameData::Instance()->SetTutorial(kLessonKey, 1);
    tutorialBack->SetActive(false);
    tutorialHand->SetActive(false);
    isInit = false;
    HideMask();
    vovudWalk = false;
    ++vovudOutCount;
    tailEff->SetActive(false);
    vovudCheck = false;
}

void HideStage02::UpdatePlay() {
    if (!isRun || !isTouch || _atGoal) return;
    Move();
    if (objectCount < kSweeps) {
        if (!vovudWalk && CourseX(objectCount) < kCallX) {
            ++objectCount;
            AppearanceVovud(Bind(&HideStage02::StartRadar));
        }
        return;
    }
    if (sequenceCheck && BabyX() > CourseX(kSweeps - 1) + kGuideReach) {
        sequenceCheck = false;
        StopSequence();
    }
    if (CourseX(kSweeps) < BabyX()) BlanketScene();
}

void HideStage02::AppearanceVovud(Action callback) {
    SetEffVovudEff(true);
    vovudWalk = true;
    Node* node = vovud->GetNode();
    node->SetLocalScale({std::abs(node->LocalScale().x), node->LocalScale().y});
    SetAnimation(vovud, "02_hide/walk", true);
    vovud->SetTimeScale(kVovudWalkScale);
    _walkingIn = true;
    Tweens::MoveX(node, kVovudStandX, vovudSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, callback = std::move(callback)] {
            _walkingIn = false;
            SetEffVovudEff(false);
            if (tutorial) {
                vovud->SetTimeScale(1);
                if (_lessonSweep) StandForTheLesson();
            } else if (callback) {
                callback();
            }
        }));
}

void HideStage02::StartRadar() {
    if (radars[0]->checkBaby || radars[1]->checkBaby || isTouch) {
        SetRadar();
        return;
    }
    vovud->SetTimeScale(1);
    SetSkeletonAnimation(vovud, "02_hide/look", false, false, Bind(&HideStage02::SetRadar));
}

void HideStage02::SetRadar() {
    vovudCheck = true;
    ChangeVovudAni();
    PlaySound("hide_1_vovud_radar");
    mask->SetLocalScale({mask->LocalScale().x, 0});
    _maskTween = Tweens::ScaleY(mask, 1, kRevealSeconds);
    _findBaby = StartRoutine(FindBaby());
}

Routine HideStage02::FindBaby() {
    co_await After(kWatchDelay);
    _watching = true;
    for (float left = kWatchSeconds;; co_await NextFrame()) {
        left -= Time::Delta();
        if (radars[0]->checkBaby || radars[1]->checkBaby) {
            _watching = false;
            Seen();
            co_return;
        }
        if (left <= 0) break;
    }
    _watching = false;
    Missed();
}

void HideStage02::Seen() {
    HideMask();
    isRun = false;
    StopSound("hide_1_vovud_radar");
    PlaySound("hide_1_vovud_surprise");
    SetAnimation(vovud, "02_hide/surprise", true);
    vovud->SetTimeScale(1);
    tailEff->SetActive(false);
    PlaySound(BabyKey("hide_1_{0}_surprise"));
    SetSkeletonAnimation(baby->baby, "02_hide/surpise", false, false, Bind([this] {
                             vovudCheck = false;
                             isRun = true;
                             isTouch = true;
                             DisappearanceVovud();
                             ChangeBabyAni();
                         }));
}

void HideStage02::Missed() {
    isRun = false;
    canTouch = false;
    tailEff->SetActive(false);
    PlayEffect(HideEffect::Unseen, BabyNode()->Position() + kUnseenEffectOffset);
    SetAnimation(baby->baby, "02_hide/happy", true);
    PlaySound(BabyKey("hide_1_{0}_happy"));
    HideMask();
    vovud->SetTimeScale(1);
    PlaySound("hide_1_vovud_happy");
    SetSkeletonAnimation(vovud, "02_hide/laugh", false, false, Bind([this] {
                             vovudCheck = false;
                             isRun = true;
                             isTouch = true;
                             canTouch = true;
                             ChangeBabyAni();
                             DisappearanceVovud();
                             StartSequence();
                         }));
}

void HideStage02::DisappearanceVovud() {
    vovudWalk = false;
    ++vovudOutCount;
    PlaySound("hide_1_vovud_stop");
    SetAnimation(vovud, "02_hide/radar_stop", true);
}

void HideStage02::ChangeVovudAni() {
    if (vovudCheck) {
        if (isTouch) {
            SetAnimation(vovud, "02_hide/radar_walk", true);
            vovud->SetTimeScale(kVovudWalkScale);
        } else {
            PlaySound("hide_1_vovud_stop");
            SetAnimation(vovud, "02_hide/radar_stop", true);
            vovud->SetTimeScale(1);
        }
    } else if (vovud->AnimationName() == "02_hide/look") {
        SetRadar();
    }
}

void HideStage02::ChangeBabyAni() {
    if (!isTouch) return;
    tailEff->SetActive(true);
    if (onWater) {
        PlaySound(BabyKey("hide_1_{0}_puddle"));
        SetAnimation(baby->baby, "02_hide/puddle", true);
        waterEff->SetActive(false);
    } else {
        StopSound(BabyKey("hide_1_{0}_puddle"));
        SetAnimation(baby->baby, "02_hide/crawl_02", true);
    }
}

void HideStage02::SetEffVovudEff(bool value) {
    if (value) {
        PlaySound("hide_1_vovud_sing");
    } else {
        StopSound("hide_1_vovud_sing");
    }
    vovudEff->SetActive(value);
}

void HideStage02::HideMask() {
    _maskTween.Kill();
    mask->SetLocalScale({mask->LocalScale().x, 0});
}

void HideStage02::OnClick(Node* /*sender*/) {
    if (!TakesTouch()) return;
    StopSequence();
    isTouch = false;
    const int pose = RandomHidingPose();
    tailEff->SetActive(false);
    PlaySound(fmt::format("hide_1_{}_hide_0{}", TendraGameData::Instance()->GetBabyName(), pose));
    SetAnimation(baby->baby, fmt::format("02_hide/hide_0{}", pose), true);
    ChangeVovudAni();
    if (onWater) {
        StopSound(BabyKey("hide_1_{0}_puddle"));
        waterEff->SetActive(true);
    }
}

void HideStage02::OnRelease(Node* /*sender*/) {
    if (!TakesTouch()) return;
    isTouch = true;
    StartSequence();
    ChangeBabyAni();
    ChangeVovudAni();
}

void HideStage02::InWater() {
    onWater = true;
    PlaySound(BabyKey("hide_1_{0}_puddle"));
    SetAnimation(baby->baby, "02_hide/puddle", true);
}

void HideStage02::OutWater() {
    onWater = false;
    StopSound(BabyKey("hide_1_{0}_puddle"));
    SetAnimation(baby->baby, "02_hide/crawl_02", true);
    waterEff->SetActive(false);
}

void HideStage02::BlanketScene() {
    _atGoal = true;
    input->SetEnabled(false);
    StopSequence();
    StartRoutine(Finale());
}

Routine HideStage02::Finale() {
    const Action leave = StageManager::Instance()->Complete();
    DelayCallback(kGaugeOutDelay, Bind([this] { gauge->OutGauge(Side::Top, kGaugeOutY); }));
    isRun = false;
    Node* seeker = vovud->GetNode();
    seeker->SetLocalScale({std::abs(seeker->LocalScale().x), seeker->LocalScale().y});
    seeker->SetPosition(vovudPos[0]->Position());
    SetSkeletonAnimation(blanket, "hide_04");
    tailEff->SetActive(false);
    PlaySound("hide_1_blanket");
    const Signal under;
    SetSkeletonAnimation(baby->baby, "02_hide/hide_04", false, false, under);
    co_await under;

    PlaySound("hide_1_vovud_raise");
    SetSkeletonAnimation(vovud, "02_hide/raise-02_hide/happy", true);
    vovud->SetTimeScale(1);
    SetSkeletonAnimation(blanket, "raise");
    SetSkeletonAnimation(baby->baby, "02_hide/raise");
    co_await Tweens::MoveX(seeker, vovudPos[1]->Position().x, kLiftSeconds);

    PlayEffect(HideEffect::Found, BabyNode()->Position() + kFoundEffectOffset);
    DelayCallback(kFinaleEffectDelay, Bind([] {
                      PlayEffect(HideEffect::Finale, Camera::Main()->ViewportToWorld({0.5f, 0}));
                  }));
    DelayCallback(kHappyDelay, Bind([this] { SetAnimation(baby->baby, "02_hide/happy", true); }));
    PlaySound("hide_narr_praise");
    co_await After(kPraiseSeconds);
    leave();
}

void HideStage02::StartSequence() {
    StopSequence();
    if (BabyX() < CourseX(kSweeps - 1) + kGuideReach) SetGuide(SetTouchGuide01(kHandGuideDelay, kForever));
}

void HideStage02::StopSequence() {
    tutorialHand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

Sequence HideStage02::SetTouchGuide01(float delay, int loop) {
    Sequence guide(this);
    guide.AppendInterval(delay)
        .AppendCallback(Bind([this] { tutorialHand->SetActive(true); }))
        .AppendInterval(kGuideShownSeconds)
        .AppendCallback(Bind([this] { tutorialHand->SetActive(false); }));
    guide.SetLoops(loop, LoopType::Restart);
    return guide;
}

void HideStage02::HandleEvent(const std::string& event) {
    if (event == "footstep") PlaySound("hide_1_vovud_footstep");
}
