/*
 * Runs the chase as two state machines, stepped by `Update`, by tween and animation callbacks and
 * by the `FindBaby` routine. Once the baby is in, `Move` scrolls the tiles and the course past it,
 * and the gauge, Vovud's calls and the end of the course all follow from where the course nodes
 * then stand. Touch sets `_hiding`, which together with `_seeker` stops or frees the scroll. Both
 * `MoveTo` overloads store the new state before its entry code runs, since that code reads it
 * back. `LayOutCourse` must come before `PlayBegins`, which measures the course, and that before
 * the first `Move`, which divides by its length.
 */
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
// Seconds taken off Vovud's walk by the end of the course: it shortens from 1.8 to 1.5.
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
    _lessonFinger.onPress.Wire(Bind(&HideStage02::OnLessonPress));
    _lessonFinger.onRelease.Wire(Bind(&HideStage02::OnLessonRelease));
    gaugeIcon->sprite = gaugeIcons.at(TendraGameData::Instance()->ChosenBaby());
    // Parented first, so that the offset is measured from the baby and the trail goes along with
    // it.
    tailEff->SetParent(BabyNode());
    tailEff->SetLocalPosition(kTrailOffset);
    LayOutCourse();

    PlaySound("narr_babysitter_33");
    // Read once and carried into the callback below. `PassLesson` stores 1 under the same key,
    // which makes this false.
    const bool lesson = TendraGameData::Instance()->GetTutorial(kLessonKey) == 0;

    SetAnimation(baby->baby, "02_hide/crawl_01", true);
    Tweens::LocalMoveX(BabyNode(), 0, kCrawlInSeconds).OnComplete(Bind([this, lesson] {
        PlayBegins(lesson);
    }));
}

// Shares 15 slots between 2 puddles and 13 objects, so `objs` must hold the 12 hiding places and
// the goal, in that order. The slots run upwards and a puddle moves down to one already visited,
// so it moves once at most: 7 to 6, or 11 to 10. No puddle reaches slot 0 or a slot above 11,
// which leaves the first slot to a hiding place and the last to the goal.
void HideStage02::LayOutCourse() {
    std::array<bool, kSlots> isPuddle{};
    for (const int slot : kPuddleSlots) isPuddle.at(slot) = true;
    for (int slot = 1; slot < kSlots; ++slot) {
        if (isPuddle.at(slot) && Random::Int(0, 2) == 0) {
            isPuddle.at(slot) = false;
            isPuddle.at(slot - 1) = true;
        }
    }
    int puddle = 0;
    int object = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        Node* node = isPuddle.at(slot) ? objParent02->Child(puddle++) : objs.at(object++).Get();
        // Slot 0 lies at x = 6, slot 1 at 20 and the goal's slot 14 at 14 * 14 + 6 = 202. The
        // height set in the scene is kept.
        node->SetPosition({kSlotWidth * static_cast<float>(slot) + kCourseStart, node->Position().y});
    }
}

void HideStage02::PlayBegins(bool lesson) {
    tailEff->SetActive(false);
    SetAnimation(baby->baby, "02_hide/idle", true);
    // Measured while the room still stands: the way the last hiding place has to scroll to reach
    // the baby is the length of the course, and the gauge's maximum.
    startPos = CourseX(kSweeps - 1);
    goalPos = BabyX();
    gauge->SetMax(startPos - goalPos);
    MoveTo(lesson ? Phase::LessonCrawl : Phase::CountDown);
}

void HideStage02::MoveTo(Phase next) {
    _phase = next;
    switch (next) {
        case Phase::CrawlingIn: break;
        case Phase::LessonCrawl:
            MoveTo(Seeker::WalkingIn);
            tailEff->SetActive(true);
            SetAnimation(baby->baby, "02_hide/crawl_02", true);
            break;
        case Phase::LessonWaits:
            // Let go: the reveal waits, and the hand shows how to go on.
            StopSound("hide_1_vovud_radar_tutorial");
            tutorialHand->SetActive(true);
            // Paused, not killed, so the next press resumes the reveal where the finger left it.
            _maskTween.SetPaused(true);
            break;
        case Phase::LessonHeld:
            _maskTween.SetPaused(false);
            tutorialHand->SetActive(false);
            break;
        case Phase::LessonPassed: PassLesson(); break;
        case Phase::CountDown:
            gauge->InGaugeVertical(kGaugeInSeconds, Bind([this] {
                                       countDown->StartCountDown(Bind([this] { MoveTo(Phase::Course); }));
                                   }));
            break;
        case Phase::Course:
            tailEff->SetActive(true);
            StartSequence();
            // Touch stays off through the lesson and the countdown; the lesson listens through
            // `_lessonFinger` instead.
            input->SetEnabled(true);
            SetAnimation(baby->baby, "02_hide/crawl_02", true);
            break;
        case Phase::HomeStretch: StopSequence(); break;
        case Phase::Finale:
            input->SetEnabled(false);
            StopSequence();
            StartRoutine(Finale());
            break;
    }
}

void HideStage02::MoveTo(Seeker next) {
    const Seeker from = std::exchange(_seeker, next);
    switch (next) {
        case Seeker::Away:
            // Each return to `Away` closes one sweep, the lesson's included, so move here once per
            // sweep: at 12 `TakesTouch` turns false for good.
            ++_sweepsDone;
            // After the lesson she comes from `Standing` and is still laughing, so her animation
            // must not be replaced here.
            if (from == Seeker::Surprised || from == Seeker::Laughing) {
                PlaySound("hide_1_vovud_stop");
                SetAnimation(vovud, "02_hide/radar_stop", true);
            }
            break;
        case Seeker::WalkingIn: WalkIn(); break;
        case Seeker::Standing: break;
        case Seeker::LookingRound:
            vovud->SetTimeScale(1);
            SetSkeletonAnimation(vovud, "02_hide/look", false, false,
                                 Bind([this] { MoveTo(Seeker::Sweeping); }));
            break;
        case Seeker::Sweeping: StartSweep(); break;
        case Seeker::Watching: break;
        case Seeker::Surprised: Seen(); break;
        case Seeker::Laughing: Missed(); break;
    }
}

bool HideStage02::Sweeping() const {
    switch (_seeker) {
        case Seeker::Sweeping:
        case Seeker::Watching:
        case Seeker::Surprised:
        case Seeker::Laughing: return true;
        default: return LessonHolds();
    }
}

void HideStage02::Move() {
    const float step = speed * Time::Delta() * (onWater ? 0.5f : 1.f);
    for (Node* tile : backs) {
        float x = tile->Position().x - step;
        // Adding the width of the whole row keeps the overshoot, so no gap opens between tiles.
        // With three tiles that is 46.8: one at -15.7 goes to 31.1.
        if (x < -kTileWidth) x += kTileWidth * static_cast<float>(backs.size());
        tile->SetPosition({x, tile->Position().y});
    }
    // In the other states her place on the screen is her own: the walk-in tween moves her, and
    // then she keeps to her stand while the room passes.
    if (_seeker == Seeker::Away) {
        const Vec2 at = vovud->GetNode()->Position();
        vovud->GetNode()->SetPosition({std::clamp(at.x - step, kVovudMinX, kVovudMaxX), at.y});
    }
    for (Node* parent : {objParent.Get(), objParent02.Get()}) {
        parent->SetPosition(parent->Position() - Vec2(step, 0));
    }
    // Read back from the last hiding place, not summed up, so slow stretches through puddles count
    // rightly. Progress is 1 when that place reaches the baby and grows past it on the way to the
    // blanket, hence the clamps.
    const float covered = startPos - CourseX(kSweeps - 1);
    const float progress = covered / (startPos - goalPos);
    // Used from the next step on. At 40% of the course it is 2.4 + 0.72 * 0.5 = 2.76, and from 80%
    // on 3.12.
    speed = kSlowSpeed + kSpeedGain * std::clamp(progress / kFullSpeedAt, 0.f, 1.f);
    // Despite its name this is the length of the walk-in in seconds, so less is faster: 1.65
    // halfway along the course.
    vovudSpeed = kSlowestWalkIn - kWalkInGain * std::clamp(progress, 0.f, 1.f);
    gauge->SetCount(covered, kGaugeEasing);
}

void HideStage02::Update() {
    UpdateLesson();
    UpdateCourse();
}

void HideStage02::UpdateLesson() {
    if (_phase == Phase::LessonCrawl) {
        if (CourseX(0) >= BabyX()) {
            Move();
        } else {
            StopForTheLesson();
        }
    }
    if (LessonHolds()) _lessonFinger.Hear();
    // The held time is never reset on release: after a hold of 1 second, a second one of just over
    // 1.5 passes the lesson.
    if (_phase == Phase::LessonHeld) tutorialTime += Time::Delta();
    if (LessonHolds() && tutorialTime > kLessonHoldSeconds) MoveTo(Phase::LessonPassed);
}

void HideStage02::StopForTheLesson() {
    // A finger that is down already counts, as if it had come down now.
    const bool held = _lessonFinger.TakeHeld();
    if (held) PlaySound("hide_1_vovud_radar_tutorial");
    _called = 1;
    tutorialBack->SetActive(true);
    // The first hiding place reaches the baby before she is there: she stops to search once she has come.
    if (_seeker != Seeker::WalkingIn) StandForTheLesson();
    mask->SetLocalScale({mask->LocalScale().x, 0});
    _maskTween = Tweens::ScaleY(mask, 1, kRevealSeconds);
    // Held back until the `MoveTo` at the end, which lets it run if the finger is down. That call
    // has to come after the tween is stored, as it acts on `_maskTween`.
    _maskTween.SetPaused(true);
    tailEff->SetActive(false);
    SetAnimation(baby->baby, fmt::format("02_hide/hide_0{}", RandomHidingPose()), true);
    MoveTo(held ? Phase::LessonHeld : Phase::LessonWaits);
}

void HideStage02::StandForTheLesson() {
    PlaySound("hide_1_vovud_stop");
    SetAnimation(vovud, "02_hide/radar_stop", true);
    vovud->SetTimeScale(1);
}

void HideStage02::OnLessonPress(Vec2 /*point*/) {
    if (_phase != Phase::LessonWaits) return;
    PlaySound("hide_1_vovud_radar_tutorial");
    MoveTo(Phase::LessonHeld);
}

void HideStage02::OnLessonRelease(bool /*lifted*/) {
    if (_phase == Phase::LessonHeld) MoveTo(Phase::LessonWaits);
}

void HideStage02::PassLesson() {
    // The hold has done its work; a release from here on is also turned away by the phase check in
    // `OnLessonRelease`.
    _lessonFinger.Drop();
    StopSound("hide_1_vovud_radar_tutorial");
    PlaySound(BabyKey("hide_1_{0}_happy"));
    PlaySound("hide_1_vovud_happy");
    SetAnimation(baby->baby, "02_hide/happy", true);
    SetSkeletonAnimation(vovud, "02_hide/laugh", false, false, Bind([this] {
                             PlaySound("hide_1_vovud_stop");
                             SetAnimation(vovud, "02_hide/radar_stop", true);
                             SetAnimation(baby->baby, "02_hide/idle", true);
                             // The room stands until the countdown is over, as neither
                             // `UpdateLesson` nor `UpdateCourse` scrolls it in between.
                             MoveTo(Phase::CountDown);
                         }));
    TendraGameData::Instance()->SetTutorial(kLessonKey, 1);
    tutorialBack->SetActive(false);
    tutorialHand->SetActive(false);
    HideMask();
    MoveTo(Seeker::Away);
    tailEff->SetActive(false);
}

void HideStage02::UpdateCourse() {
    // A hiding baby also holds back the next call and the end of the course, since both are looked
    // for only after a step of the room.
    if (!InCourse() || Stands()) return;
    Move();
    if (_called < kSweeps) {
        // `_called` is also the index of the next hiding place. Without the lesson the first one
        // starts at x = 6, so the call comes once the room has scrolled just over 1 unit. If Vovud
        // is still busy, the call is put off, not skipped.
        if (_seeker == Seeker::Away && CourseX(_called) < kCallX) {
            ++_called;
            MoveTo(Seeker::WalkingIn);
        }
        return;
    }
    if (_phase == Phase::Course && BabyX() > CourseX(kSweeps - 1) + kGuideReach) MoveTo(Phase::HomeStretch);
    if (_phase == Phase::HomeStretch && CourseX(kSweeps) < BabyX()) MoveTo(Phase::Finale);
}

void HideStage02::WalkIn() {
    SetEffVovudEff(true);
    Node* node = vovud->GetNode();
    // A positive x scale gives her the same facing for every walk.
    node->SetLocalScale({std::abs(node->LocalScale().x), node->LocalScale().y});
    SetAnimation(vovud, "02_hide/walk", true);
    // The faster playback lasts until someone resets it, so the states that follow set the time
    // scale themselves.
    vovud->SetTimeScale(kVovudWalkScale);
    Tweens::MoveX(node, kVovudStandX, vovudSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(Bind(&HideStage02::Arrive));
}

void HideStage02::Arrive() {
    SetEffVovudEff(false);
    if (InLesson()) {
        vovud->SetTimeScale(1);
        // If the room has stopped before she came, she stops to search now.
        if (_phase != Phase::LessonCrawl) StandForTheLesson();
        if (_seeker == Seeker::WalkingIn) MoveTo(Seeker::Standing);
    } else if (radars[0]->checkBaby || radars[1]->checkBaby || !_hiding) {
        MoveTo(Seeker::Sweeping);
    } else {
        MoveTo(Seeker::LookingRound);
    }
}

void HideStage02::StartSweep() {
    // Picks the sweeping pose only because `_seeker` is `Sweeping` by now.
    ChangeVovudAni();
    PlaySound("hide_1_vovud_radar");
    mask->SetLocalScale({mask->LocalScale().x, 0});
    _maskTween = Tweens::ScaleY(mask, 1, kRevealSeconds);
    StartRoutine(FindBaby());
}

// The watch runs from 1.3 to 2.3 seconds after the sweep begins, while the reveal takes 2. Only
// the radars decide, not `_hiding`, so a baby that hides within reach of a cone is still seen.
Routine HideStage02::FindBaby() {
    co_await After(kWatchDelay);
    MoveTo(Seeker::Watching);
    for (float left = kWatchSeconds;; co_await NextFrame()) {
        left -= Time::Delta();
        // Tested before the time runs out, so a sighting in the last frame of the watch still
        // counts.
        if (radars[0]->checkBaby || radars[1]->checkBaby) {
            MoveTo(Seeker::Surprised);
            co_return;
        }
        if (left <= 0) break;
    }
    MoveTo(Seeker::Laughing);
}

void HideStage02::Seen() {
    // The baby can be seen 1.3 seconds into the 2-second reveal, so the tween may still be
    // running.
    HideMask();
    StopSound("hide_1_vovud_radar");
    PlaySound("hide_1_vovud_surprise");
    SetAnimation(vovud, "02_hide/surprise", true);
    vovud->SetTimeScale(1);
    tailEff->SetActive(false);
    PlaySound(BabyKey("hide_1_{0}_surprise"));
    SetSkeletonAnimation(baby->baby, "02_hide/surpise", false, false, Bind([this] {
                             // `OnRelease` is ignored while Vovud reacts, so a finger lifted
                             // meanwhile leaves `_hiding` set. It is cleared here, and before
                             // `ChangeBabyAni`, which does nothing while the baby hides.
                             _hiding = false;
                             MoveTo(Seeker::Away);
                             ChangeBabyAni();
                         }));
}

void HideStage02::Missed() {
    tailEff->SetActive(false);
    PlayEffect(HideEffect::Unseen, BabyNode()->Position() + kUnseenEffectOffset);
    SetAnimation(baby->baby, "02_hide/happy", true);
    PlaySound(BabyKey("hide_1_{0}_happy"));
    HideMask();
    vovud->SetTimeScale(1);
    PlaySound("hide_1_vovud_happy");
    SetSkeletonAnimation(vovud, "02_hide/laugh", false, false, Bind([this] {
                             _hiding = false;
                             ChangeBabyAni();
                             MoveTo(Seeker::Away);
                             // The press that hid the baby stopped the hand guide, so its wait
                             // starts afresh.
                             StartSequence();
                         }));
}

// Matches Vovud's legs to the room: she walks on the spot while it scrolls and stands while the
// baby hides. Call it after `_hiding` has changed.
void HideStage02::ChangeVovudAni() {
    if (Sweeping()) {
        if (!_hiding) {
            SetAnimation(vovud, "02_hide/radar_walk", true);
            vovud->SetTimeScale(kVovudWalkScale);
        } else {
            PlaySound("hide_1_vovud_stop");
            SetAnimation(vovud, "02_hide/radar_stop", true);
            vovud->SetTimeScale(1);
        }
    } else if (_seeker == Seeker::LookingRound) {
        // The finger was lifted during the look, so the sweep starts at once. `StartSweep` calls
        // back into this method, which then takes the branch above.
        MoveTo(Seeker::Sweeping);
    }
}

void HideStage02::ChangeBabyAni() {
    if (_hiding) return;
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
    // A running tween would go on writing the scale and open the mask again.
    _maskTween.Kill();
    mask->SetLocalScale({mask->LocalScale().x, 0});
}

void HideStage02::OnClick(Node* /*sender*/) {
    if (!TakesTouch()) return;
    StopSequence();
    _hiding = true;
    // Drawn once, so that the sound and the animation show the same pose.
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
    // Cleared first, as the calls below read it to choose the crawl and Vovud's walk.
    _hiding = false;
    StartSequence();
    ChangeBabyAni();
    ChangeVovudAni();
}

// The room's last step is felt in the next frame, when the baby may hide or Vovud react already: the baby
// keeps to that, and the end of her surprise, which waits for its animation, still comes. It splashes on, or
// crawls, once it crawls again (`ChangeBabyAni`).
void HideStage02::InWater() {
    onWater = true;
    if (Stands()) return;
    PlaySound(BabyKey("hide_1_{0}_puddle"));
    SetAnimation(baby->baby, "02_hide/puddle", true);
}

void HideStage02::OutWater() {
    onWater = false;
    StopSound(BabyKey("hide_1_{0}_puddle"));
    // A hiding or startled baby keeps its pose; only the splash and its sound end.
    if (!Stands()) SetAnimation(baby->baby, "02_hide/crawl_02", true);
    waterEff->SetActive(false);
}

Routine HideStage02::Finale() {
    // Fetched at the start and called as the last step, after the praise.
    const Action leave = StageManager::Instance()->Complete();
    DelayCallback(kGaugeOutDelay, Bind([this] { gauge->OutGauge(Side::Top, kGaugeOutY); }));
    Node* seeker = vovud->GetNode();
    seeker->SetLocalScale({std::abs(seeker->LocalScale().x), seeker->LocalScale().y});
    // `UpdateCourse` no longer runs in this phase, so nothing scrolls her away from here or works
    // against her walk below.
    seeker->SetPosition(vovudPos[0]->Position());
    SetSkeletonAnimation(blanket, "hide_04");
    tailEff->SetActive(false);
    PlaySound("hide_1_blanket");
    const Signal under;
    SetSkeletonAnimation(baby->baby, "02_hide/hide_04", false, false, under);
    // The lift waits until the baby's animation has ended and the blanket covers it.
    co_await under;

    PlaySound("hide_1_vovud_raise");
    SetSkeletonAnimation(vovud, "02_hide/raise-02_hide/happy", true);
    vovud->SetTimeScale(1);
    SetSkeletonAnimation(blanket, "raise");
    SetSkeletonAnimation(baby->baby, "02_hide/raise");
    co_await Tweens::MoveX(seeker, vovudPos[1]->Position().x, kLiftSeconds);

    PlayEffect(HideEffect::Found, BabyNode()->Position() + kFoundEffectOffset);
    // Timed from the end of the lift: the baby is happy after 1 second, this effect comes after 2,
    // and the stage is left after 4.
    DelayCallback(kFinaleEffectDelay, Bind([] {
                      PlayEffect(HideEffect::Finale, Camera::Main()->ViewportToWorld({0.5f, 0}));
                  }));
    DelayCallback(kHappyDelay, Bind([this] { SetAnimation(baby->baby, "02_hide/happy", true); }));
    PlaySound("hide_narr_praise");
    co_await After(kPraiseSeconds);
    leave();
}

void HideStage02::StartSequence() {
    // The hand guide is the course's; the lesson shows its hand while it waits.
    if (!InCourse()) return;
    // Ends the guide that may be running, so two never blink the same hand.
    StopSequence();
    if (BabyX() < CourseX(kSweeps - 1) + kGuideReach) SetGuide(SetTouchGuide01(kHandGuideDelay, kForever));
}

void HideStage02::StopSequence() {
    // The guide may be cut off between showing the hand and hiding it, which would leave the hand
    // on the screen.
    tutorialHand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

// One round lasts 6 + 2.2 = 8.2 seconds: the hand shows at 6, goes at 8.2 and is back at 14.2.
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
