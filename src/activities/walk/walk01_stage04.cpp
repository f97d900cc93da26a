/*
 * Plays the run home: Vovud holds her place on the screen while the road and the obstacles come
 * towards her at `speed`. Update leads through `state`, from the run (0) to the wait for the house
 * (1) and the finish (2). Obstacles report to VovudEvent, which changes the bits of vovudState,
 * and SetVovudAni turns those bits into animation, music and speed. `timer` counts road covered,
 * not seconds, so a stop or a slow stretch also holds back the spawning and the gauge. Obstacles
 * are drawn from pools under enemyParent and are free again once they leave the road.
 */
#include "activities/walk/walk01_stage04.h"

#include "activities/hide/countdown.h"
#include "activities/walk/walk04_background.h"
#include "activities/walk/walk04_enemy.h"
#include "activities/walk/walk04_gauge.h"
#include "engine/render/camera.h"
#include "module/resolution/camera_auto_aspect.h"

using Vorla::Module::Resolution::CameraAutoAspect;

namespace {

constexpr const char* kTutorialKey = "Walk01Stage04";
constexpr float kArrivalX = -4.16f;
constexpr float kArrivalSeconds = 2;
constexpr float kLessonDelay = 2;
constexpr float kLaneSeconds = 0.3f;
constexpr float kLongLaneSeconds = 0.6f;
/// A lane change needs a move of more than this between two drag events a frame apart: a quick stroke.
constexpr float kDragStep = 0.1f;
/// Or this much of a slow stroke up or down, since the press or the last lane change.
constexpr float kLaneDrag = 0.5f;
// Spawning stops at timerMax, and the run goes on for 15 more units so that the last obstacles can
// pass: one at x 10 gets to -5 in that time.
constexpr float kFreeRoad = 15;
constexpr float kHouseStopX = 3.7f;
constexpr float kGaugeSlack = 3;
constexpr float kBoostSeconds = 5;
constexpr float kBoostSpeed = 6;
constexpr float kSlowSpeed = 1.5f;
constexpr float kWalkerExtra = 2;
constexpr float kZoomSize = 3.3f;
constexpr float kZoomX = -1.5f;
constexpr float kZoomSeconds = 0.333f;
constexpr float kReleaseX = -10;
constexpr float kSpawnAt = 10;
constexpr float kSpawnLull = 5;
constexpr float kLead = 1.1f;
constexpr float kTutorialBack = 5;
constexpr Vec2 kClashSpot{1, 0.5f};
constexpr Vec2 kCheerAbove{0, 2.5f};
constexpr Vec2 kStarsAbove{-6.5f, 3.5f};

// Gives 14, 24 and 34 for lanes 0 to 2, so that a lower lane is drawn over the one above it.
int Order(int lane) {
    return lane * 10 + 14;
}

}  // namespace

void Walk01Stage04::InitStep() {
    state = 0;
    vovudState = 0;
    angryTime = 0;
    isBackgroundCheck = true;
    vovudPosIndex = 1;
    speed = defaltSpeed;
    createEnemyX = 13;
    if (!cam) cam = Camera::Main();
    cameraSize = cam->orthographicSize;

    ChangeSkeletonSkin(vovud, TendraGameData::Instance()->GetBabyName());
    const std::string& hat = WalkData()->babyClothes[0];
    if (!hat.empty()) WalkData()->PutOnHat(vovud, "hat_0", hat);
    vovud->sortingOrder = Order(vovudPosIndex);
    SetAnimation(vovud, "run", true);

    MakeSchedule();
    isGame = false;
    tutorial = TendraGameData::Instance()->GetTutorial(kTutorialKey) == 0;

    PlaySound("bgm_walk_mini");
    vovud->onEvent.Add(Bind(&Walk01Stage04::HandleEvent));
    PlaySound("walk_9_stroller_appear");
    Tweens::LocalMoveX(vovud->GetNode(), kArrivalX, kArrivalSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this] {
            PlaySound("narr_babysitter_24");
            if (!tutorial) {
                StartCountDown();
                return;
            }
            // The road already scrolls before the game starts, so in the 2 seconds until the
            // lesson the peel comes 2 * 4.5 = 9 units nearer.
            CreateTutoEnemy();
            // A drag may already have ended the lesson; then the road goes on.
            DelayCallback(kLessonDelay, Bind([this] {
                              if (!tutorial) return;
                              speed = 0;
                              tutorialObj->SetActive(true);
                              input->SetEnabled(true);
                          }));
        }));
}

void Walk01Stage04::HandleEvent(const std::string& event) {
    if (event == "footstep") PlaySound("walk_9_stroller_footstep");
}

void Walk01Stage04::StartCountDown() {
    // Input and isGame wait for the end of the count, so that neither a lane change nor the timer
    // starts early.
    countDown->StartCountDown(Bind([this] {
        input->SetEnabled(true);
        isGame = true;
        PlaySound("object_appear");
        Tweens::LocalMoveY(gauge->GetNode(), 0, 0.8f).SetEase(Ease::InOutBack);
    }));
}

void Walk01Stage04::OnClick(Node* /*sender*/) {
    tempTouchPos = GetMouseWorldPosition(cam);
    _pace.Begin();
    _stroke = 0;
}

void Walk01Stage04::OnDrag(Node* /*sender*/) {
    tempDragPos = GetMouseWorldPosition(cam);
    const float step = tempDragPos.y - tempTouchPos.y;
    // The stroke so far in one direction; a turn back starts it again.
    _stroke = step * _stroke < 0 ? step : _stroke + step;
    // With Frames() at 1, a single step of 0.11 is quick and changes the lane at once. Steps of
    // 0.09 are not, but the sixth brings the stroke to 0.54, past kLaneDrag.
    const bool quick = std::abs(step) > kDragStep * _pace.Frames();
    if (isMoving) {
        _stroke = 0;
    } else if (quick || std::abs(_stroke) > kLaneDrag) {
        if (_stroke > 0) {
            MoveVovudUp();
        } else {
            MoveVovudDown();
        }
        _stroke = 0;
        // The first lane change ends the lesson for good: the road moves again, and input stays
        // off until the countdown is over.
        if (tutorial) {
            TendraGameData::Instance()->SetTutorial(kTutorialKey, 1);
            tutorial = false;
            speed = defaltSpeed;
            input->SetEnabled(false);
            tutorialObj->SetActive(false);
            StartCountDown();
        }
    }
    tempTouchPos = tempDragPos;
}

void Walk01Stage04::MoveVovudUp() {
    if (vovudPosIndex == 0) return;
    MoveVovud(--vovudPosIndex, kLaneSeconds);
}

void Walk01Stage04::MoveVovudDown() {
    if (vovudPosIndex == 2) return;
    MoveVovud(++vovudPosIndex, kLaneSeconds);
}

void Walk01Stage04::MoveVovud(int index, float duration) {
    isMoving = true;
    PlaySound("walk_9_stroller_move");
    Tweens::MoveY(vovud->GetNode(), charPos[index]->Position().y, duration)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, index] {
            // The drawing order changes only on arrival; on the way she is drawn as in the lane
            // she left.
            vovud->sortingOrder = Order(index);
            isMoving = false;
        }));
}

void Walk01Stage04::Update() {
    if (isGame) {
        const float dt = Time::Delta();
        // With timerMax at 200 the run ends past 215. In state 1 the timer stands still until the
        // house is near enough.
        if (state == 0 && timer > timerMax + kFreeRoad) {
            state = 1;
            background->isMoveHouse = true;
            input->SetEnabled(false);
            GoToOutSide(gauge->GetNode(), Side::Top, 10, 0.8f);
            PlaySound("object_disappear");
        } else if (state == 1) {
            if (house->Position().x < kHouseStopX) {
                // The run ends in the bottom lane. Two lanes take 0.6 seconds and one takes 0.3,
                // which keeps the pace even.
                MoveVovud(2, vovudPosIndex == 0 ? kLongLaneSeconds : kLaneSeconds);
                state = 2;
                Finish();
            }
        } else {
            // At the usual 4.5 units a second, 200 units take about 44 seconds; at the boost's 6
            // they would take about 33.
            timer += speed * dt;
            SpawnAlong();
        }
        if (angryTime > 0) {
            angryTime -= dt;
            if (angryTime <= 0) {
                SetBoostEffect(false);
                // The bit must go before SetVovudAni, where Boost outranks the rest. For example,
                // Boost | InMud is 3; clearing Boost leaves 2, and she drops to the slow speed of
                // mud.
                vovudState &= ~Boost;
                SetVovudAni();
            }
        }
        if (isBackgroundCheck && timer > timerMax * 0.5f) {
            background->isMoveMask = true;
            isBackgroundCheck = false;
        }
        gauge->SetCount(timer, timerMax + kGaugeSlack, false, Gauge::kDefaultSpeed);
    }
    // Outside the isGame check, because the road also scrolls during the arrival and the
    // countdown.
    MoveEnemy(speed);
    background->MoveBackground(speed);
}

void Walk01Stage04::VovudEvent(int index, Node* obj) {
    const bool boost = angryTime > 0;
    switch (index) {
        case WalkEvent::Can:
            if (boost) return FlyAway(obj);
            PlaySound("walk_9_stroller_stagger");
            // She stands still until the animation ends and SetVovudAni sets the speed again from
            // the bits.
            speed = 0;
            Tweens::MoveY(obj, 0.2f, 0.1f).SetRelative().SetLoops(2, LoopType::Yoyo);
            vovud->Play("stagger", false, Bind(&Walk01Stage04::SetVovudAni));
            return;
        case WalkEvent::Banana:
            if (boost) return FlyAway(obj);
            PlaySound("walk_9_stroller_slip");
            vovudState |= Slipping;
            // Called before the slip is played, since in mud or water it starts an animation of
            // its own. The Slipping bit stays until BananaOut, however long the slip animation
            // lasts.
            SetVovudAni();
            ObjectCommonAnimationWave(obj, 0.7f, 0.15f, 0);
            vovud->Play("slip", false, Bind([this] { vovud->Play("run", true); }));
            return;
        case WalkEvent::MudIn:
        case WalkEvent::WaterIn:
            // The bit is set even during a boost, though nothing slows her then. If she is still
            // in the mud when the boost runs out, Update calls SetVovudAni, which finds the bit.
            vovudState |= index == WalkEvent::MudIn ? InMud : InWater;
            if (!boost && speed <= defaltSpeed) {
                MoveInCam();
                SetVovudAni();
            }
            return;
        case WalkEvent::MudOut:
        case WalkEvent::WaterOut:
            vovudState &= index == WalkEvent::MudOut ? ~InMud : ~InWater;
            MoveOutCam();
            StopSound(index == WalkEvent::MudOut ? "walk_9_stroller_mud" : "walk_9_stroller_puddle");
            SetVovudAni();
            return;
        case WalkEvent::Item:
            // Set, not added: an item taken with 2 seconds left gives 5 seconds, not 7.
            angryTime = kBoostSeconds;
            PlaySound("walk_9_stroller_energy");
            PlaySound("bgm_walk_mini_fever");
            speed = kBoostSpeed;
            vovudState |= Boost;
            SetBoostEffect(true);
            vovud->ClearTrack();
            vovud->Play("energy", true);
            return;
        case WalkEvent::Walker: {
            obj->Get<BoxCollider>()->SetEnabled(false);
            Skeleton* walker = obj->Child(0)->Get<Skeleton>();
            if (boost) {
                walker->Play("surprise", false, walker->Bind([walker] { walker->Play("run", true); }));
                return;
            }
            PlayEffect(WalkEffect::Clash, vovud->GetNode()->Position() + kClashSpot);
            PlaySound("walk_9_stroller_clash");
            // The walkers share this value, so all of them lose their own pace until this one's
            // "pain" animation ends.
            moveEnemySpeed = 0;
            speed = 0;
            vovud->Play("clash", false, Bind(&Walk01Stage04::SetVovudAni));
            walker->Play("pain", false, Bind([this, walker = Ref(walker)] {
                             moveEnemySpeed = kWalkerExtra;
                             if (walker) walker->Play("run", true);
                         }));
            return;
        }
        case WalkEvent::BananaOut:
            vovudState &= ~Slipping;
            SetVovudAni();
            return;
        default: return;
    }
}

void Walk01Stage04::FlyAway(Node* obj) {
    PlaySound("walk_9_fly_away");
    Tweens::MoveX(obj, 13, 1).SetRelative().SetEase(Ease::Linear);
    Tweens::MoveY(obj, 8, 1).SetRelative().SetEase(Ease::OutQuad).OnComplete(Bind([this, obj = Ref(obj)] {
        if (obj) RemoveEnemy(obj->Get<Walk04EnemyCommon>());
    }));
}

// Callers change the bits first, then call this to bring the rest in line. With several bits set,
// boost wins over mud, mud over water and water over a slip. A slip alone changes the speed but
// not the animation, so that "slip" can play on.
void Walk01Stage04::SetVovudAni() {
    if (vovudState & Boost) {
        PlaySound("bgm_walk_mini_fever");
        SetAnimation(vovud, "energy", true);
        speed = kBoostSpeed;
    } else if (vovudState & InMud) {
        PlaySound("walk_9_stroller_mud");
        PlaySound("bgm_walk_mini");
        SetAnimation(vovud, "puddle", true);
        speed = kSlowSpeed;
    } else if (vovudState & InWater) {
        PlaySound("walk_9_stroller_puddle");
        PlaySound("bgm_walk_mini");
        SetAnimation(vovud, "mud", true);
        speed = kSlowSpeed;
    } else {
        PlaySound("bgm_walk_mini");
        if (vovudState & Slipping) {
            speed = kSlowSpeed;
        } else {
            SetAnimation(vovud, "run", true);
            speed = defaltSpeed;
        }
    }
}

void Walk01Stage04::SetBoostEffect(bool value) {
    for (Node* effect : boostEff) effect->SetActive(value);
}

// While the camera zooms, it holds its size against the screen's.
void Walk01Stage04::MoveInCam() {
    cam->GetNode()->Get<CameraAutoAspect>()->isRefreshPerUpdate = false;
    Tweens::Field(cam.Get(), cam->orthographicSize, kZoomSize, kZoomSeconds);
    Tweens::MoveX(cam->GetNode(), kZoomX, kZoomSeconds);
}

void Walk01Stage04::MoveOutCam() {
    Tweens::Field(cam.Get(), cam->orthographicSize, cameraSize, kZoomSeconds);
    Tweens::MoveX(cam->GetNode(), 0, kZoomSeconds).OnComplete(Bind([this] {
        cam->GetNode()->Get<CameraAutoAspect>()->isRefreshPerUpdate = true;
    }));
}

void Walk01Stage04::Finish() {
    // Fetched now but run last: 1 second of slowing down, 1 of cheering and 2 of the home effect
    // pass before the stage is left.
    const Action leave = StageManager::Instance()->Complete();
    Tweens::Field(this, speed, 0.f, 1).OnComplete(Bind([this, leave] {
        SetParticleEmission(particle, false);
        background->isResetBackground = false;
        PlayEffect(WalkEffect::Cheer, vovud->GetNode()->Position() + kCheerAbove);
        PlayEffect(WalkEffect::HouseStars, house->Position() + kStarsAbove);
        PlaySound("walk_9_tumo_great");
        PlaySound("walk_9_stroller_success");
        vovud->Play("success", true);
        DelayCallback(1, Bind([leave] {
                          PlayEffect(WalkEffect::Home, Vec2(0));
                          DelayCallback(2, leave);
                      }));
    }));
}

// The road

void Walk01Stage04::MakeSchedule() {
    // These times are amounts of `timer`. With timerMax at 200, half is 100 and unit about 16.7,
    // so items fall due near 16.7, 50, 116.7 and 150, and walkers near 33.3, 66.7, 133.3 and
    // 166.7. The random shift of up to 1 either way is too small to change that order.
    const float half = timerMax * 0.5f;
    const float unit = half / 6;
    const auto r = [] { return Random::Range(-1.f, 1.f); };
    birdTime = {Random::Range(0, half - 2), Random::Range(half, timerMax)};
    itemTime = {unit + r(), 3 * unit + r(), half + unit + r(), half + 3 * unit + r()};
    enemyTime = {2 * unit + r(), 4 * unit + r(), half + 2 * unit + r(), half + 4 * unit + r()};
    birdCreate = {};
    itemCreate = {};
    enemyCreate = {};
    enemyCount = 0;
    enemyIndex.Init(4);
}

void Walk01Stage04::SpawnAlong() {
    const float half = timerMax * 0.5f;
    // With timerMax at 200, nothing is placed from 95 to 105 or from 200 on. createEnemyX stands
    // still in the lull too, so placing resumes where it stopped.
    if (timer >= timerMax || std::abs(timer - half) <= kSpawnLull) return;
    // createEnemyX is where the next obstacle goes, and it moves left with the road. From 13 at
    // speed 4.5 it reaches 10 after 3 / 4.5, about 0.67 seconds.
    createEnemyX -= speed * Time::Delta();
    if (createEnemyX < kSpawnAt) {
        CreateEnemy();
        SetCreateEnemyX();
    }
}

void Walk01Stage04::SetCreateEnemyX() {
    // The gap is 4 in 50% of cases, 6 in 30% (60% of the other half) and 9 in 20%, or 5.6 on
    // average.
    if (GetProbability(50)) {
        createEnemyX += 4;
    } else {
        createEnemyX += GetProbability(60) ? 6 : 9;
    }
}

void Walk01Stage04::CreateEnemy() {
    RandArr lanes;
    lanes.Init(3);
    const int p0 = lanes.index[0];
    const int p1 = lanes.index[1];
    const int p2 = lanes.index[2];
    const int a = Random::Int(0, 100);
    const int g = Random::Int(0, 2);

    // Slots that have come due. A flag is set even if no child was free, so that slot is not tried
    // again. For one i, at most one thing comes per call; another that is due waits for the next.
    for (int i = 0; i < 4; ++i) {
        if (itemTime[i] < timer && !itemCreate[i]) {
            itemCreate[i] = true;
            createEnemyX += InitEnemy(Items, p1);
        } else if (enemyTime[i] < timer && !enemyCreate[i]) {
            enemyCreate[i] = true;
            createEnemyX += InitMoveEnemy(Walkers, p1);
        } else if (i < 2 && birdTime[i] < timer && !birdCreate[i]) {
            birdCreate[i] = true;
            createEnemyX += InitEnemy(Birds, p2);
        }
    }

    // InitEnemy itself moves createEnemyX on before it returns. The right side of += is evaluated
    // first since C++17, so its change and the returned extent both count.
    const auto place = [this, p0](int group) { createEnemyX += InitEnemy(group, p0); };
    // Five equal chances: one, two or three of group g (Cans or Peels), one of g + 2 (Mud or
    // Water), or one of each kind in either order. They all share lane p0.
    if (a < 20) {
        place(g);
    } else if (a < 40) {
        for (int i = 0; i < 2; ++i) place(g);
    } else if (a < 60) {
        for (int i = 0; i < 3; ++i) place(g);
    } else if (a < 80) {
        place(g + 2);
    } else if (GetProbability(50)) {
        place(Mud + Random::Int(0, 2));
        place(g);
    } else {
        place(g);
        place(Mud + Random::Int(0, 2));
    }
}

Walk04EnemyCommon* Walk01Stage04::Pooled(int group, int child) const {
    return enemyParent->Child(group)->Child(child)->Get<Walk04EnemyCommon>();
}

// A child that is still on the road's list, like an item just taken, is not free yet.
float Walk01Stage04::InitEnemy(int index, int pos) {
    const Node* group = enemyParent->Child(index);
    for (int i = 0; i < group->ChildCount(); ++i) {
        Walk04EnemyCommon* obstacle = Pooled(index, i);
        if (obstacle->GetNode()->ActiveSelf() ||
            std::ranges::find(enemyList, Ref(obstacle)) != enemyList.end()) {
            continue;
        }
        obstacle->GetNode()->SetActive(true);
        const float extent = obstacle->box->Bounds().Size().x / 2;
        // Half the width goes in before the obstacle, with a tenth of it as a gap, and the caller
        // adds the other half. With extent 1 and createEnemyX at 10, Init gets 11.1 and the next
        // place starts from 12.1.
        createEnemyX += kLead * extent;
        obstacle->Init(createEnemyX, pos, Bind(&Walk01Stage04::VovudEvent));
        enemyList.push_back(obstacle);
        return extent;
    }
    return 0;
}

float Walk01Stage04::InitMoveEnemy(int index, int pos) {
    // Each walker comes once per schedule, because enemyCount does not go down when one leaves.
    // After the last, 0 keeps the caller's place unchanged.
    if (enemyCount >= std::ssize(enemyIndex.index)) return 0;
    auto* walker = static_cast<Walk04EnemyMoveEnemy*>(Pooled(index, enemyIndex.index[enemyCount]));
    walker->GetNode()->SetActive(true);
    const float extent = walker->box->Bounds().Size().x / 2;
    walker->Init(createEnemyX, pos, Bind(&Walk01Stage04::VovudEvent));
    moveEnemyList.push_back(walker);
    ++enemyCount;
    return extent;
}

void Walk01Stage04::CreateTutoEnemy() {
    Walk04EnemyCommon* peel = Pooled(Peels, 0);
    peel->GetNode()->SetActive(true);
    // Lane 1 is where Vovud starts, so the peel lies in her way and the child has to change lanes.
    peel->Init(createEnemyX, 1, Bind(&Walk01Stage04::VovudEvent));
    peel->GetNode()->SetX(peel->GetNode()->Position().x - kTutorialBack);
    enemyList.push_back(peel);
}

void Walk01Stage04::MoveEnemy(float roadSpeed) {
    const float d = roadSpeed * Time::Delta();
    for (Walk04EnemyCommon* obstacle : enemyList) {
        Node* node = obstacle->GetNode();
        node->SetX(node->Position().x - d);
    }
    for (Walk04EnemyMoveEnemy* walker : moveEnemyList) {
        Node* node = walker->GetNode();
        // Walkers add their own pace to the road's: 4.5 + 2 = 6.5 units a second. They keep coming
        // at 2 while she stands still at a can.
        node->SetX(node->Position().x - d - moveEnemySpeed * Time::Delta());
    }
    // Collected first, because RemoveEnemy erases from enemyList, which must not happen inside a
    // loop over that list.
    std::vector<Walk04EnemyCommon*> gone;
    for (Walk04EnemyCommon* obstacle : enemyList) {
        if (obstacle->GetNode()->Position().x < kReleaseX) gone.push_back(obstacle);
    }
    for (Walk04EnemyCommon* obstacle : gone) RemoveEnemy(obstacle);
    std::vector<Walk04EnemyMoveEnemy*> walkersGone;
    for (Walk04EnemyMoveEnemy* walker : moveEnemyList) {
        if (walker->GetNode()->Position().x < kReleaseX) walkersGone.push_back(walker);
    }
    for (Walk04EnemyMoveEnemy* walker : walkersGone) RemoveMoveEnemy(walker);
}

void Walk01Stage04::RemoveEnemy(Walk04EnemyCommon* obstacle) {
    if (!obstacle) return;
    // InitEnemy reuses a child only when it is both inactive and off the list, so both have to be
    // done here.
    obstacle->GetNode()->SetActive(false);
    obstacle->SetTrigger(true);
    std::erase_if(enemyList,
                  [obstacle](const Ref<Walk04EnemyCommon>& each) { return each.Get() == obstacle; });
}

void Walk01Stage04::RemoveMoveEnemy(Walk04EnemyMoveEnemy* walker) {
    walker->GetNode()->SetActive(false);
    walker->SetTrigger(true);
    std::erase_if(moveEnemyList,
                  [walker](const Ref<Walk04EnemyMoveEnemy>& each) { return each.Get() == walker; });
}
