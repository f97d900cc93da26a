/*
 * Drives the ride by moving the scenery, the stops, the signs and the baby leftwards past a train
 * that stands still. Begin plays the opening and leads to StartGame; Update then scrolls by speed
 * and watches for the next stop still marked in obstacleCheck. There ChangeSpeed brakes and calls
 * Halt, which waits at a light or plays a task, and both ways lead back to StartGame. Once no
 * marked stop is left, the baby's position decides when Arrive ends the ride.
 */
#include "activities/train/train_stage03.h"

#include <numeric>

#include "activities/train/train03_obstacle.h"
#include "activities/train/train03_popup.h"
#include "module/input/user_input.h"

namespace {

constexpr float kCrawlSeconds = 2;
constexpr float kRollInSeconds = 2;
constexpr float kStopSpacing = 20;
constexpr float kFirstStopX = 10;
constexpr float kSignBeforeStop = 5;
/// The stops whose design each entry of the decoration belongs to.
constexpr std::array<int, 6> kDecoratedStops{0, 1, 2, 4, 5, 6};
constexpr std::array<int, 2> kLights{3, 7};

constexpr float kRideSpeed = 3;
constexpr float kStartSeconds = 2;
constexpr float kBoostSpeed = 5;
constexpr float kBoostSeconds = 1;
constexpr float kWindySpeed = 4;
constexpr float kHaltSeconds = 0.8f;
constexpr std::int64_t kSpeedTween = 1;
constexpr std::int64_t kWindTween = 2;

// Braking starts here. The stop slides on to the left while the speed falls to 0 over 0.8 seconds,
// further after a boost than at ride speed.
constexpr float kHaltX = 5.12f;
constexpr float kBabyHeardX = 8.5f;
constexpr float kArrivalX = 4.5f;
constexpr float kArrivedTrainX = 3.5f;
constexpr float kArrivingSeconds = 2.5f;
constexpr float kBabyBeyondLastStop = 20;
constexpr float kPanelWrapX = -16;

constexpr float kAlertSeconds = 1;
constexpr Vec2 kAlertAboveStop{0.4f, 3.6f};
constexpr float kZoom = 1.1f;
constexpr float kZoomedX = -4.42f;
constexpr float kZoomSeconds = 1;
constexpr float kRedSeconds = 3.5f;

constexpr float kLeverPull = -1.8f;
constexpr float kLeverHeldScale = 1.2f;
constexpr float kLeverBackSeconds = 0.8f;
constexpr float kLeverMoveSeconds = 1;

constexpr float kWindFast = 1.2f;
constexpr float kWindWrapX = -17.87f;
constexpr float kWindJump = 49.73f;
constexpr float kWindFadeSeconds = 0.5f;

}  // namespace

void TrainStage03::Begin() {
    const TrainStageManager* chosen = TrainStageManager::Instance();
    // Empty when the ride runs without the decorating before it; the wall then stands in its first
    // order.
    std::vector<int> order = chosen->objectIndex;
    if (order.empty()) {
        order.resize(scenery->objectParent->ChildCount());
        std::iota(order.begin(), order.end(), 0);
    }
    scenery->Lay(order);
    for (int car = 0; car < std::ssize(trains); ++car) {
        const std::string& skin = chosen->trainData[car];
        ChangeSkeletonSkin(trains[car], skin.empty() ? "red" : skin);
        const int doll = chosen->dollData[car];
        if (doll >= 0) SetSkeletonSlot(trains[car], "doll", fmt::format("doll_{}", doll));
    }
    ShowChosenBaby(sk);
    sk->onEvent.Add(Bind(&TrainStage03::HandleEvent));
    PlaceStops();

    SetAnimation(sk, "crawl", true);
    Tweens::LocalMoveX(babyParent, 0, kCrawlSeconds).SetEase(Ease::Linear).OnComplete(Bind([this] {
        TrainAni(true);
        PlaySound(BabyKey("train_2_{0}_sit_1"));
        SetAnimation(sk, "sit_01", true);
        PlaySound("train_2_train");
        Tweens::LocalMoveX(trainParent, 0, kRollInSeconds).OnComplete(Bind([this] {
            TrainAni(false);
            popup->PopupIn(Bind([this] {
                PlaySound(BabyKey("train_2_{0}_sit_2"));
                PlaySound("narr_babysitter_19");
                StartGame();
            }));
        }));
    }));
}

// Stops stand at 10, 30, 50 and so on up to 150, with the signs at 5 and 85. Design entry 3
// belongs to stop 4, because stop 3 is a light and takes no design.
void TrainStage03::PlaceStops() {
    for (int i = 0; i < kStops; ++i) Stop(i)->SetX(kStopSpacing * static_cast<float>(i) + kFirstStopX);
    const auto& designs = TrainStageManager::Instance()->objectData;
    for (int entry = 0; entry < std::ssize(designs); ++entry) {
        // A ride without the decorating shows each stop's first design.
        const int design = std::max(designs[entry], 0);
        Node* stop = Stop(kDecoratedStops[entry]);
        for (int d = 0; d < stop->ChildCount(); ++d) stop->Child(d)->SetActive(d == design);
    }
    signObject[0]->SetX(Stop(0)->Position().x - kSignBeforeStop);
    signObject[1]->SetX(Stop(4)->Position().x - kSignBeforeStop);
}

void TrainStage03::HandleEvent(const std::string& event) {
    if (event == "footstep") PlaySound("train_0_footstep");
}

void TrainStage03::StartGame() {
    isRun = true;
    SetAnimation(sk, "sit_02", true);
    ChangeSpeed(kRideSpeed, kStartSeconds);
    LeverIn();
    TrainAni(true);
}

// The wind shows for target speeds above 4, so for the boost at 5 but not for the ride at 3. With
// an empty act, nothing follows the change.
void TrainStage03::ChangeSpeed(float speedValue, float duration, Action act) {
    wind->ChangeAlpha(speedValue > kWindySpeed ? 1 : 0);
    if (speedValue != 0) {
        SetParticleEmission(eff, true);
        PlaySound("train_3_train");
    } else {
        SetParticleEmission(eff, false);
        PlaySound("train_3_train_stop");
        StopSound("train_3_train");
    }
    // A boost left running would bring the speed back to 3 when it ended, even in the middle of a
    // halt.
    Tweens::KillId(kSpeedTween);
    Tweens::Field(this, speed, speedValue, duration).SetId(kSpeedTween).OnComplete(std::move(act));
}

void TrainStage03::Update() {
    if (isRun) MoveBackground(-speed * Time::Delta());
    // isFinish is true until Arrive clears it; from then on Update does no more than scroll.
    if (!isFinish) return;
    for (int i = 0; i < kStops; ++i) {
        if (!obstacleCheck[i] || Stop(i)->Position().x >= kHaltX) continue;
        obstacleCheck[i] = false;
        // The lever goes before the braking starts: another pull would replace the speed tween,
        // and Halt would not be called.
        LeverOut();
        ChangeSpeed(0, kHaltSeconds, Bind([this, i] { Halt(i); }));
        break;
    }
    // The baby's position does not count before the last marked stop has been reached, since
    // SetBaby puts the baby at the end of the track only during the second task stop.
    if (std::ranges::any_of(obstacleCheck, [](bool check) { return check; })) return;
    const float babyX = babyParent->Position().x;
    if (soundCheck && babyX < kBabyHeardX) {
        PlaySound("train_3_tumo_exited_02");
        PlaySound(BabyKey("train_3_{0}_idle"));
        soundCheck = false;
    }
    if (babyX < kArrivalX) Arrive();
}

void TrainStage03::Arrive() {
    // Complete hands back an action, which is kept and run once the love_01 animation has ended.
    _leave = StageManager::Instance()->Complete();
    // Cleared at once, or the next Update would arrive again.
    isFinish = false;
    Tweens::LocalMoveX(trainParent, kArrivedTrainX, kArrivingSeconds).OnComplete(Bind([this] {
        TrainAni(false);
        PlaySound(BabyKey("train_3_{0}_love_01"));
        SetSkeletonAnimation(sk, "love_01", false, false, Bind([this] {
                                 _leave();
                                 PlaySound(BabyKey("train_3_{0}_love_02"));
                                 SetAnimation(sk, "love_02", true);
                             }));
    }));
    LeverOut();
    ChangeSpeed(0, kHaltSeconds, Bind([] { PlayEffect(TrainEffect::Arrival); }));
}

void TrainStage03::Halt(int stop) {
    TrainAni(false);
    if (std::ranges::find(kLights, stop) != kLights.end()) {
        PlaySound("train_5_red_light");
        DelayCallback(kRedSeconds, Bind([this, stop] {
                          PlaySound("train_5_green_light");
                          SetAnimation(Stop(stop)->Get<Skeleton>(), "green", true);
                          StartGame();
                      }));
        return;
    }
    PlaySound("train_3_alarm");
    PlaySound("train_3_tumo_surprise");
    bang->SetPosition(Stop(stop)->Position() + kAlertAboveStop);
    bang->SetActive(true);
    Tweens::Scale(bang, 1, kAlertSeconds).From(0.f).SetEase(Ease::OutBack).OnComplete(Bind([this, stop] {
        Tweens::Scale(stage, kZoom, kZoomSeconds);
        Tweens::LocalMoveX(stage, kZoomedX, kZoomSeconds).OnComplete(Bind([this, stop] {
            Tweens::Scale(bang, 0, kAlertSeconds).SetEase(Ease::InBack);
            const auto& designs = TrainStageManager::Instance()->objectData;
            const bool first = stop == kFirstTaskStop;
            // Entry 2 holds the design of stop 2 and entry 5 that of stop 6, so design 1 at stop 6
            // picks controller 4. Designs must lie from 0 to 2, as each of the two stops has three
            // tasks; a missing choice of -1 becomes 0.
            const int design = std::max(designs[first ? 2 : 5], 0);
            curController = obstacleController[first ? design : design + 3];
            if (!first) SetBaby();
            curController->Init(Bind(&TrainStage03::StartTrain));
        }));
    }));
}

// Handed to the task's Init as its callback. curController is kept until the stage has zoomed
// back, so CurrentTask stays set until the ride resumes.
void TrainStage03::StartTrain() {
    curController->Disable();
    Tweens::Scale(stage, 1, kZoomSeconds);
    Tweens::LocalMoveX(stage, 0, kZoomSeconds).OnComplete(Bind([this] {
        curController = nullptr;
        StartGame();
    }));
}

void TrainStage03::SetBaby() {
    babyParent->SetActive(true);
    // Measured from the last light, so it does not matter how far the scenery has scrolled. The
    // baby must still be right of 8.5 when that light halts the train, or it would be heard and
    // reached too early.
    babyParent->SetX(Stop(kLights.back())->Position().x + kBabyBeyondLastStop);
    sk->GetNode()->SetLocalScale({-1, 1});
    SetAnimation(sk, "idle", true);
}

void TrainStage03::MoveBackground(float dx) {
    scenery->Scroll(dx, kPanelWrapX,
                    static_cast<float>(scenery->backgroundParent->ChildCount()) * TrainPlace::kPanelWidth);
    const auto move = [dx](Node* node) {
        if (node->ActiveSelf()) node->SetX(node->Position().x + dx);
    };
    for (Node* stop : obstacleParent->Children()) move(stop);
    for (Node* sign : signObject) move(sign);
    move(babyParent);
}

void TrainStage03::TrainAni(bool on) {
    for (Skeleton* car : trains) SetAnimation(car, on ? "idle" : "", true);
    SetAnimation(engine, on ? "idle" : "", true);
}

void TrainStage03::OnClick(Node* sender) {
    PlaySound("object_select");
    // Ends the lever's way back from the last release, which would pull against the finger.
    Tweens::Kill(sender);
    SetScale(sender->Child(0), kLeverHeldScale);
}

void TrainStage03::OnDrag(Node* sender) {
    sender->SetLocalY(std::clamp(sender->LocalPosition().y, kLeverPull, 0.f));
    // One hold gives one boost: the first drag starts it, up to 5 and back to 3 in a second each,
    // and later drags just move the lever until OnRelease sets leverCheck again.
    if (!leverCheck) return;
    ChangeSpeed(kBoostSpeed, kBoostSeconds, Bind([this] { ChangeSpeed(kRideSpeed, kBoostSeconds); }));
    PlaySound("train_3_horn");
    leverCheck = false;
}

void TrainStage03::OnRelease(Node* sender) {
    leverCheck = true;
    SetScale(sender->Child(0), 1);
    Tweens::LocalMoveY(sender, 0, kLeverBackSeconds).SetEase(Ease::OutBack);
}

void TrainStage03::LeverIn() {
    // A stop may have taken the lever out of a hand that still held it, with no release to follow.
    leverCheck = true;
    SetScale(lever->Child(0), 1);
    PlaySound("object_appear");
    Tweens::LocalMoveY(lever, 0, kLeverMoveSeconds).SetEase(Ease::OutBack);
    SetUserTouch(lever, true);
}

void TrainStage03::LeverOut() {
    SetUserTouch(lever, false);
    SetScale(lever->Child(0), 1);
    PlaySound("object_disappear");
    Tweens::LocalMoveY(lever, TrainPlace::kLeverAwayY, kLeverMoveSeconds).SetEase(Ease::InBack);
}

void TrainStage03Wind::ChangeAlpha(float alpha) {
    Tweens::KillId(kWindTween);
    Tweens::Field(this, _alpha, alpha, kWindFadeSeconds).SetId(kWindTween);
}

void TrainStage03Wind::Update() {
    for (SpriteRenderer* streak : wind) {
        Node* node = streak->GetNode();
        // Streaks with a scale other than 1 run 1.2 times as fast: 12 units a second against 10.
        const float fast = node->LocalScale().x != 1 ? kWindFast : 1;
        node->SetX(node->Position().x - fast * speed * Time::Delta());
        // The jump is added to the position instead of setting a fixed one, so the streaks keep
        // their spacing: -18 becomes 31.73.
        if (node->Position().x < kWindWrapX) node->SetX(node->Position().x + kWindJump);
        streak->color.a = _alpha;
    }
}
