/*
 * Runs the three tasks that clear the track: a crank, a held button and a lever. Init stores the
 * callback, zeroes `value` and opens the touches; from then on `value` goes towards 1 and is used
 * as the time of the skeletons' "move" animation, so the picture follows the input. The crank does
 * this on drag events, the crane and the lever in Update while they are pressed. At 1 the touches
 * are shut off before Complete, which waits a little before it calls back.
 */
#include "activities/train/train03_obstacle.h"

#include "framework/toolbox/curves.h"
#include "module/input/user_input.h"

namespace {

constexpr float kSecondsToCallback = 2;
constexpr float kPressedScale = 1.1f;

// The crank.
constexpr float kCrankNudge = 10;

// The crane.
constexpr float kHoldSeconds = 4;
constexpr float kGrowSeconds = 1;
constexpr float kSwingDegrees = -2;
constexpr float kSwingSeconds = 3;
constexpr Vec2 kPickEffectBelowHook{0, -0.6f};

// The lever.
constexpr float kLeverNudge = -5;
constexpr float kFollowShare = 0.05f;

// fmod keeps the sign, so -160 has to be raised to 200. The lever's default limits, 108 and 252,
// lie in this range; an angle left at -160 would be clamped to the minimum and end the task at
// once.
float Angle360(float degrees) {
    const float angle = std::fmod(degrees, 360.f);
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace

void Train03ObstacleCommon::Init(Action act) {
    callback = std::move(act);
    // Matters for a second run: a `value` left at 1 would make the crank ignore its drags and the
    // crane's release return early.
    value = 0;
}

void Train03ObstacleCommon::Complete(const std::string& sound, Vec2 effectAt) {
    PlaySound(sound);
    PlayEffect(TrainEffect::WayCleared, effectAt);
    DelayCallback(kSecondsToCallback, Bind([this] {
                      callback();
                      PlaySound("train_3_tumo_praise");
                  }));
}

void Train03ObstacleCommon::ShowProgress(const std::vector<Skeleton*>& skeletons) const {
    for (Skeleton* skeleton : skeletons) SetSkeletonAnimationTime(skeleton, "move", value);
}

// The crank

void Train03Obstacle00::Init(Action act) {
    Train03ObstacleCommon::Init(std::move(act));
    // Rebuilt here so that it takes the current `sumAngleMax`; the member's initialiser ran when
    // the component was made.
    _crank = Crank(sumAngleMax, Crank::Way::CounterClockwise, Crank::Back::Unwinds);
    SetUserTouch(stick, true);
    SetTouchGuide(kGuideSound, 0, 1);
    StartIdle();
}

// The hand's circle starts at the handle, and the hand itself stays upright.
Sequence Train03Obstacle00::SetTouchGuide(const std::string& soundId, float delay, int loop) const {
    const float handle = center->LocalRotation();
    hand->GetNode()->SetLocalRotation(handle);
    hand->handle->SetLocalRotation(-handle);
    return ShowingHand(arrows->CrankGuide(center, kCrankNudge, soundId, delay, loop), hand->GetNode());
}

void Train03Obstacle00::StartIdle() {
    // A guide still running is ended first, so that `_sequence` never loses hold of one.
    StopIdle();
    _sequence = SetTouchGuide(kGuideSound, kGuideDelay, kForever);
}

void Train03Obstacle00::StopIdle() {
    _sequence.RewindAndKill();
    hand->GetNode()->SetActive(false);
}

void Train03Obstacle00::OnClick() {
    PlaySound("object_select");
    StopIdle();
    SetScale(center, kPressedScale);
    _crank.Grip();
}

void Train03Obstacle00::OnDrag() {
    if (value >= 1 || _crank.Wind(center) == Crank::Step::Ignored) return;
    PlaySound("train_4_lever");
    value = _crank.Progress();
    ShowProgress({sk[0], sk[1]});
    if (value < 1) return;
    SetUserTouch(stick, false);
    StopIdle();
    SetScale(center, 1);
    Complete("train_4_door_down", sk[0]->GetNode()->Position());
}

void Train03Obstacle00::OnRelease() {
    StartIdle();
    SetScale(center, 1);
}

// The crane

void Train03Obstacle01::Init(Action act) {
    Train03ObstacleCommon::Init(std::move(act));
    timer = 0;
    GetNode()->SetActive(true);
    _checkSound = true;
    PlaySound("object_appear_02");
    // The guide's pulse swells from the size the crane grows to, so it is made before the crane shrinks.
    SetScale(GetNode(), 1);
    _sequence = SetTouchGuide(kGuideSound);
    Tweens::Scale(GetNode(), 1, kGrowSeconds).From(0.f).SetEase(Ease::OutBack).OnComplete(Bind([this] {
        SetUserTouch(GetNode(), true);
    }));
    sk->onEvent.Add(Bind(&Train03Obstacle01::HandleEvent));
    // Must be found before StartSwing, whose tween writes through it.
    _bone = FindBone(sk, "line");
    StartSwing();
}

void Train03Obstacle01::Disable() {
    // The pulse scales this same node, so it ends before the shrinking starts.
    StopGuide();
    Tweens::Scale(GetNode(), 0, kGrowSeconds).SetEase(Ease::InBack).OnComplete(Bind([this] {
        GetNode()->SetActive(false);
    }));
}

void Train03Obstacle01::StartSwing() {
    _swing.Kill();
    _swing = Tweens::Float(0, kSwingDegrees, kSwingSeconds,
                           Bind([this](float degrees) { _bone->rotation = degrees; }))
                 .SetEase(Curves::Arch())
                 .SetLoops(kForever);
}

Sequence Train03Obstacle01::SetTouchGuide(const std::string& soundId) const {
    return ShowingHand(ObjectTouchGuideWaitScaleWave(GetNode(), soundId), hand->GetNode());
}

void Train03Obstacle01::StopGuide() {
    _sequence.RewindAndKill();
    hand->GetNode()->SetActive(false);
}

void Train03Obstacle01::SetButton(int shown) const {
    for (int i = 0; i < std::ssize(spriteObject); ++i) spriteObject[i]->SetActive(i == shown);
}

void Train03Obstacle01::OnClick() {
    StopGuide();
    PlaySound("object_select");
    PlaySound("train_6_crane");
    // Killed before the bone is levelled, or its next step would tilt it again.
    _swing.Kill();
    _bone->rotation = 0;
    _isClick = true;
    SetButton(0);
}

void Train03Obstacle01::Update() {
    if (!_isClick) return;
    // Counts only while the button is held and keeps its sum over a release: 1.5 seconds and later
    // 2.5 make up the four.
    timer += Time::Delta();
    value = std::clamp(timer / kHoldSeconds, 0.f, 1.f);
    ShowProgress({sk});
    if (value < 1) return;
    _isClick = false;
    StopGuide();
    StopSound("train_6_crane");
    SetUserTouch(GetNode(), false);
    SetButton(1);
    Complete("train_6_crane_end", Vec2(0));
}

void Train03Obstacle01::OnRelease() {
    if (value >= 1) return;
    StopGuide();
    _sequence = SetTouchGuide(kGuideSound);
    StopSound("train_6_crane");
    StartSwing();
    _isClick = false;
    SetButton(1);
}

void Train03Obstacle01::HandleEvent(const std::string& event) {
    // The name is tested first, so other events leave the flag set; the first "pick" clears it,
    // and later ones in the same run do nothing.
    if (event != "pick" || !std::exchange(_checkSound, false)) return;
    PlaySound("train_6_crane_hold");
    PlayEffect(TrainEffect::DollSeated, sk->BonePosition("hook") + kPickEffectBelowHook);
}

// The lever

void Train03Obstacle02::Init(Action act) {
    Train03ObstacleCommon::Init(std::move(act));
    // Rewinding puts the lever back where the old guide found it, since the new one turns it
    // relative to its present angle.
    _sequence.RewindAndKill();
    _sequence = SetTouchGuide(kGuideSound);
    input->SetEnabled(true);
}

Sequence Train03Obstacle02::SetTouchGuide(const std::string& soundId) const {
    return NewGuide(this, soundId, kGuideDelay, kForever)
        .Append(Tweens::LocalRotate(center, kLeverNudge, 1).SetRelative().SetEase(Curves::Twice()));
}

void Train03Obstacle02::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    _isClick = true;
    SetScale(center, kPressedScale);
    _sequence.RewindAndKill();
}

void Train03Obstacle02::OnDrag(Node* /*sender*/) {
    // Only aims the unseen pivot; Update brings the real one after it.
    tempCenter->SetLocalRotation(GetAngle(center->Position(), GetMouseWorldPosition()));
}

void Train03Obstacle02::Update() {
    if (!_isClick) return;
    const float a = Angle360(center->LocalRotation());
    const float b = Angle360(tempCenter->LocalRotation());
    // Goes 5% of the way each frame: from 252 towards 108 the first step is 144 * 0.05 = 7.2, to
    // 244.8, and `value` becomes 0.05. The steps shrink near the goal, so a finger past the end
    // and the clamp finish it: at 108.3 with the finger at 100, the step leads to 107.885 and is
    // held at 108.
    center->SetLocalRotation(std::clamp(a + (b - a) * kFollowShare, min, max));
    value = 1 - (center->LocalRotation() - min) / (max - min);
    PlaySoundNow("train_5_lever");
    ShowProgress({sk[0], sk[1]});
    if (center->LocalRotation() > min) return;
    _isClick = false;
    input->SetEnabled(false);
    SetScale(center, 1);
    Complete("train_5_door_down", Vec2(0));
}

void Train03Obstacle02::OnRelease(Node* /*sender*/) {
    // Once the lever is down, the guide must not start again.
    if (value >= 1) return;
    _isClick = false;
    SetScale(center, 1);
    _sequence.RewindAndKill();
    _sequence = SetTouchGuide(kGuideSound);
}
