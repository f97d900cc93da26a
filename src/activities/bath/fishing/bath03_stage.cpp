/*
 * Runs the fishing from the first toys to the fade into the ending. `Update` steers the swimmers,
 * while the net's touch events lead through `Scoop` to either `PutFish` for the wished toy or
 * `PutBack` for another. `count` is both the number of correct catches and the index of the
 * present wish in `randArr`. `state` and `getFish` mark a held catch, which `MoveFish` then leaves
 * alone. The net's touch is switched off on release and comes back only when a miss, a return or a
 * catch has been dealt with.
 */
#include "activities/bath/fishing/bath03_stage.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "framework/toolbox/prefs.h"

namespace {

constexpr int kBathBomb = 10;
constexpr int kSwimmingOrder = 5;
constexpr int kObstacleOrder = 16;
constexpr int kCaughtOrder = 51;
constexpr int kNetOrder = 50;
constexpr int kFlyingOrder = 25;
constexpr float kSlideSeconds = 1;
constexpr float kTutorialArrival = 2;
constexpr Vec2 kTutorialStart{8, 0};
constexpr float kGoalX = 6.33f;
constexpr float kGoalY = 3.5f;
// Bounds the search in `SetFishGoal`; if every try fails, the last candidate is used as it is.
constexpr int kGoalAttempts = 10000;
constexpr float kBombGoalX = 13;
constexpr float kArrived = 0.2f;
constexpr float kFacing = 10;
constexpr float kFastOutside = 1.5f;
constexpr float kPressedScale = 0.8f;
constexpr float kScoopTimeScale = 2;
constexpr float kReturnAfterMiss = 0.5f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kBasketReturnSeconds = 0.5f;
constexpr float kCatchSwell = 1.1f;
constexpr float kCatchSeconds = 0.13f;
constexpr float kPutBackAfter = 0.3f;
constexpr float kIntoBasketAfter = 0.5f;
constexpr float kSplashAfter = 0.4f;
constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kAboveTheBasket{0, 1};
constexpr float kCellSeconds = 0.5f;
constexpr float kTalkSeconds = 0.5f;
constexpr float kTalkPulse = 1.1f;
constexpr float kTalkPulseSeconds = 1.2f;
constexpr Vec2 kHandOffset{1.5f, -1};
constexpr float kWinAfter = 1;
constexpr float kLeaveDistance = 10;
constexpr float kBasketEndScale = 1.2f;
constexpr float kFadeAfter = 3;
// Compared with `count` before it is raised, so 3 means the fourth correct catch and 6, for the
// boat, the seventh.
constexpr int kBombCatch = 3;
constexpr int kBoatCatch = 6;
constexpr int kBoat = 1;

bool InView(Vec2 viewport) {
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

void Bath03Stage::SetStage(int index) {
    for (int i = 0; i < 2; ++i) stage[i]->SetActive(i == index);
}

// The copies of a kind sit side by side: kind 4 has slots 8 and 9. Gives the first active one, or
// null when neither is in the water.
Bath03StageFish* Bath03Stage::GetIndexFish(int kind) const {
    for (int copy = 0; copy < 2; ++copy) {
        Bath03StageFish* fish = fishs[2 * kind + copy];
        if (fish->GetNode()->ActiveSelf()) return fish;
    }
    return nullptr;
}

// Resets the counters, puts the first three kinds of `randArr` in the water and then either starts
// the play or slides in the lesson's toy. `fishCount` starts at 3 to match, so the first catch
// brings in `index[3]`.
void Bath03Stage::InitStep() {
    count = fishCount = state = basketObjCount = 0;
    finish = tutorialMove = false;
    SetStage(0);
    randArr.Init(kKinds);
    for (int k = 0; k < 3; ++k) CreateFish(randArr.index[k], -1);
    fishCount = 3;
    PlaySound("bgm_fishing");
    PlaySound("narr_babysitter_29");
    tutorial = TendraGameData::Instance()->GetTutorial(kTutorialKey) == 0;
    if (!tutorial) {
        StartGame();
        return;
    }
    tutoParent->SetActive(true);
    // The lesson uses the first wish, so the toy caught in it passes the test in `Scoop` while
    // `count` is 0.
    tutoFish = GetIndexFish(randArr.index[0]);
    Node* stop = tutoParent->Child(0);
    tutoFish->GetNode()->SetPosition(stop->Position() + kTutorialStart);
    tutoFish->GetNode()->SetRotation(0);
    Tweens::MoveX(tutoFish->GetNode(), stop->Position().x, kTutorialArrival)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this] {
            PlaySound("object_appear");
            Tweens::LocalMoveY(basketPos, 0, kSlideSeconds).SetEase(Ease::OutBack);
            Tweens::LocalMoveX(netSk->GetNode(), 0, kSlideSeconds)
                .SetEase(Ease::OutBack)
                .OnComplete(Bind([this] {
                    // Until now the tween alone moved the toy. From here on `Update` lets it swim,
                    // and the child can take the net.
                    tutorialMove = true;
                    SetUserTouch(netSk->GetNode(), true);
                    tutoParent->Child(1)->SetActive(true);
                }));
        }));
}

// Reached straight from `InitStep` when the lesson is already done, or from `PutFish` after the
// lesson's catch, when `count` is already 1. Clearing `tutorial` first lets `Update` move all the
// toys. The net opens to touch only once the basket has arrived.
void Bath03Stage::StartGame() {
    tutorial = false;
    StopSequence();
    PlaySound("object_appear");
    Tweens::LocalMoveY(basketPos, 0, kSlideSeconds).SetEase(Ease::OutBack).OnComplete(Bind([this] {
        StartSequence();
        SetUserTouch(netSk->GetNode(), true);
        SetTalk(randArr.index[count]);
    }));
    Tweens::LocalMoveX(netSk->GetNode(), 0, kSlideSeconds).SetEase(Ease::OutBack);
    Tweens::MoveY(gaugeParent, gaugePos->Position().y, kSlideSeconds).SetEase(Ease::OutBack);
}

// Wakes the first sleeping copy of the kind. When both copies are already swimming, nothing is
// added.
void Bath03Stage::CreateFish(int kind, float angle) {
    Bath03StageFish* fish = nullptr;
    for (int copy = 0; copy < 2 && !fish; ++copy) {
        if (!fishs[2 * kind + copy]->GetNode()->ActiveSelf()) fish = fishs[2 * kind + copy];
    }
    if (!fish) return;
    fish->GetNode()->SetActive(true);
    // A toy that comes back into the water swims at speeds of its own, never at those it stopped with.
    fish->Init();
    auto* sk = fish->GetNode()->Get<Skeleton>();
    sk->Play("move", true);
    ChangeSkeletonOrder(sk, kSwimmingOrder);
    // The goal has to be set before the position, because `SetFishPos` turns the toy towards it.
    SetFishGoal(fish);
    SetFishPos(fish, angle);
}

// Places the toy on the entry arc around `fishParent`, at the given angle in degrees; a negative
// angle stands for a random one from 0 to 180.
void Bath03Stage::SetFishPos(Bath03StageFish* fish, float angle) const {
    if (angle < 0) angle = Random::Range(0.f, 180.f);
    Node* node = fish->GetNode();
    node->SetPosition(GetAnglePos(kEntryRadius, angle, fishParent->Position()));
    node->SetRotation(GetAngle(node->Position(), fish->goal) - 90);
}

// Draws random points until one fits. The product with the head's offset must stay within 1 either
// way, which refuses points far ahead or far behind and so favours goals to the side. With the
// head 0.48 away, a point 2 units straight ahead gives 0.96 and may pass, while one at 3 gives
// 1.44 and is refused.
void Bath03Stage::SetFishGoal(Bath03StageFish* fish) const {
    const Vec2 position = fish->GetNode()->Position();
    const Vec2 head = fish->GetNode()->Child(0)->Position() - position;
    Vec2 candidate{0};
    for (int attempt = 0; attempt < kGoalAttempts; ++attempt) {
        candidate = {Random::Range(-kGoalX, kGoalX), Random::Range(-kGoalY, kGoalY)};
        const float dot = glm::dot(head, candidate - position);
        if (dot < -1 || dot > 1) continue;
        // A goal must lie in the water and outside the toy's own circle, or it could be reached
        // almost at once.
        if (!area->OverlapPoint(candidate) || fish->area->OverlapPoint(candidate)) continue;
        break;
    }
    fish->goal = candidate;
}

// Sends the bomb to the opposite side at a random height, with a newly drawn skin for each
// crossing. From x -9 the goal is at 13; on arriving there it becomes -13.
void Bath03Stage::SetBathBombGoal(Bath03StageFish* fish) {
    fish->goal = {fish->GetNode()->Position().x < 0 ? kBombGoalX : -kBombGoalX,
                  Random::Range(-kGoalY, kGoalY)};
    ChangeSkeletonSkin(fish->GetNode()->Get<Skeleton>(), GetProbability(50) ? "blue" : "pink");
    fish->GetNode()->Get<Skeleton>()->Play("move", true);
}

// Moves one toy by one frame. A swimmer turns towards its goal at a limited rate and goes where
// its head points, so its path curves; a bomb goes straight to the goal. The heading is read from
// the first child, the head, as it was before this frame's turn.
void Bath03Stage::MoveFish(Bath03StageFish* fish) {
    Node* node = fish->GetNode();
    if (!node->ActiveInHierarchy() || fish == getFish) return;
    const Vec2 position = node->Position();
    const Vec2 heading = Normalized(node->Child(0)->Position() - position);
    const Vec2 toGoal = Normalized(fish->goal - position);
    const float dt = Time::Delta();
    if (fish->state == Bath03StageFish::kSwims) {
        float angle = std::acos(glm::dot(heading, toGoal)) * 57.29578f;
        // Rounding can push the dot product just past 1, where `acos` gives NaN; the toy then
        // faces its goal, so 0 is right.
        if (std::isnan(angle)) angle = 0;
        // The sign tells the side of the goal: heading (1, 0) with the goal towards (0, 1) gives
        // -1, and the rotation grows, which is anticlockwise.
        const float c = heading.y * toGoal.x - heading.x * toGoal.y;
        // `c` is the sine of the angle in size, so it is small within about 5.7 degrees of the
        // goal and also when facing directly away. The angle test rules out the second case.
        // Snapping here keeps the toy from swinging to and fro across its line.
        if (std::abs(c) < 0.1f && angle < kFacing) {
            node->SetRotation(GetAngle(position, fish->goal) - 90);
        } else {
            const float turn = fish->AngleSpeed() * dt;
            node->SetRotation(node->Rotation() + (c < 0 ? turn : -turn));
        }
    }
    if (glm::distance(position, fish->goal) < kArrived) {
        // After the win an arrival means the toy has left, so it is switched off instead of
        // getting a new goal.
        if (finish) {
            node->SetActive(false);
        } else if (fish->state == Bath03StageFish::kCrosses) {
            SetBathBombGoal(fish);
        } else {
            SetFishGoal(fish);
        }
        return;
    }
    if (fish->Id() == kBathBomb) {
        node->SetPosition(position + toGoal * fish->Speed() * dt);
        return;
    }
    temp = GetViewportPoint(nullptr, position);
    // Toys outside the view swim 1.5 times as fast, which shortens the wait until they appear.
    const float boost = InView(temp) ? 1 : kFastOutside;
    node->SetPosition(position + heading * fish->Speed() * dt * boost);
}

// Does nothing once the ending has replaced the fishing. In the lesson only its own toy moves, and
// only after the net has arrived; the other two creatures wait on the entry arc.
void Bath03Stage::Update() {
    if (!stage[0]->ActiveSelf()) return;
    if (tutorial) {
        if (tutorialMove && tutoFish) MoveFish(tutoFish);
        return;
    }
    for (Bath03StageFish* fish : fishs) MoveFish(fish);
    for (Bath03StageFish* obstacle : enemyObj) MoveFish(obstacle);
    Bath03StageFish* bomb = enemyObj[0];
    // The limit on `count` keeps the bubbling from being started again after `PutFish` has stopped
    // it for the win.
    if (bomb->GetNode()->ActiveSelf() && InView(GetViewportPoint(nullptr, bomb->GetNode()->Position())) &&
        count < kKinds) {
        PlaySoundNow("fishing_1_bubble_ball");
    }
}

void Bath03Stage::StartSequence() {
    GuideTo(netSk->GetNode());
}

// Also hides the pointing hand, which the base class's guide does not know of.
void Bath03Stage::StopSequence() {
    handRanderer->GetNode()->SetActive(false);
    BaseLifeCycle::StopSequence();
}

// Puts the hand beside the point and swaps its two pictures, pressed at 0.5 seconds and back at 1,
// for the given number of loops.
Sequence Bath03Stage::SetTouchGuide01(Vec2 point, float delay, int loops) {
    Node* hand = handRanderer->GetNode();
    hand->SetPosition(point + kHandOffset);
    hand->SetActive(true);
    SpriteRenderer* picture = handRanderer;
    const auto show = [this, picture](int which) {
        return Bind([this, picture, which] { picture->sprite = handSprite[which]; });
    };
    Sequence guide = NewGuide(this, "", delay, loops);
    guide.InsertCallback(0, show(0));
    guide.InsertCallback(0.5f, show(1));
    guide.InsertCallback(1, show(0));
    return guide;
}

void Bath03Stage::OnClick(Node* net) {
    if (tutorial) tutoParent->Child(1)->SetActive(false);
    PlaySound("fishing_1_net_select");
    if (state != 0) return;
    // Order 2 lies between the ripple at 1 and the swimmers at 5, so the lowered net passes
    // beneath the toys.
    ChangeSkeletonOrder(netSk, 2);
    SetScale(net, kPressedScale);
    netWater->GetNode()->SetPosition(net->Position());
    netWater->Play("idle");
    StopSequence();
}

// In the lesson the toy stops while its centre is under the scoop, which also keeps it there
// during the scooping after a release. Once the scoop moves off, `Init` gives it fresh speeds,
// since a speed multiplied down to 0 cannot be scaled up again.
void Bath03Stage::OnDrag(Node* net) {
    if (getFish) getFish->GetNode()->SetPosition(net->Child(0)->Position());
    if (!tutorial || !tutoFish) return;
    if (net->Child(0)->Get<Collider>()->OverlapPoint(tutoFish->GetNode()->Position())) {
        tutoFish->SetSpeed(0);
        // Drags arrive again and again; without this test the hand's guide would restart each
        // time.
        if (!sequenceGuide.IsActive())
            SetGuide(SetTouchGuide01(tutoFish->GetNode()->Position(), 0, kForever));
    } else {
        StopSequence();
        tutoFish->Init();
    }
}

// Takes the touch away first, so no second press can interrupt the scoop. What was caught is
// decided in `Scoop`, after the closing animation, not at the moment of release.
void Bath03Stage::OnRelease(Node* net) {
    SetUserTouch(net, false);
    if (state != 0) return;
    netSk->SetTimeScale(kScoopTimeScale);
    if (tutorial) StopSequence();
    netSk->Play("off", false, Bind(&Bath03Stage::Scoop));
}

// Tests the centre of each toy against the scoop's circle. Obstacles are looked at first, so the
// bomb or the boat is caught in place of a creature under the same net. Among creatures the lowest
// slot wins. The lesson accepts no toy but its own.
Bath03StageFish* Bath03Stage::TryGetFish() const {
    const Collider* scoop = netSk->GetNode()->Child(0)->Get<Collider>();
    const auto under = [scoop](const Bath03StageFish* fish) {
        return fish && fish->GetNode()->ActiveInHierarchy() &&
               scoop->OverlapPoint(fish->GetNode()->Position());
    };
    if (tutorial) return under(tutoFish) ? tutoFish.Get() : nullptr;
    for (Bath03StageFish* obstacle : enemyObj) {
        if (under(obstacle)) return obstacle;
    }
    for (Bath03StageFish* fish : fishs) {
        if (under(fish)) return fish;
    }
    return nullptr;
}

void Bath03Stage::Scoop() {
    netSk->SetTimeScale(1);
    netSk->Play("on");
    Node* net = netSk->GetNode();
    Bath03StageFish* fish = TryGetFish();
    if (!fish) {
        // A miss leaves `state` at 0 and gives the touch back only at the end of the way home, 0.8
        // seconds later, with the lesson's hint or the usual guide.
        DelayCallback(kReturnAfterMiss, Bind([this] {
                          // It comes back at its size at rest, as it does with a catch.
                          Tweens::Scale(netSk->GetNode(), 1, kReturnSeconds).SetEase(Ease::Linear);
                          ReturnNet(kReturnSeconds, Bind([this] {
                                        SetUserTouch(netSk->GetNode(), true);
                                        if (tutorial) {
                                            tutoParent->Child(1)->SetActive(true);
                                        } else {
                                            StartSequence();
                                        }
                                    }));
                      }));
        return;
    }
    // From here `MoveFish` skips this toy, so it stays in the net instead of swimming on.
    state = 1;
    getFish = fish;
    Node* caught = fish->GetNode();
    auto* sk = caught->Get<Skeleton>();
    caught->SetRotation(0);
    caught->SetPosition(net->Child(0)->Position());
    if (fish->Id() != kBathBomb) sk->Play("flounder", true);
    Tweens::Scale(caught, kCatchSwell, kCatchSeconds);
    Tweens::Scale(net, 1, kCatchSeconds).SetEase(Ease::Linear).OnComplete(Bind([this, net, sk] {
        Pulse(net, kCatchSwell);
        ChangeSkeletonOrder(sk, kCaughtOrder);
        PlaySound("fishing_1_net_scoop_out");
        // Net at 50 and catch at 51 keep the toy visible on top of the net.
        ChangeSkeletonOrder(netSk, kNetOrder);
    }));

    const int id = fish->Id();
    if (id < kKinds) {
        PlaySound(id == 7   ? "fishing_1_frog"
                  : id == 8 ? "fishing_1_octo"
                  : id == 9 ? "fishing_1_turtle"
                            : "fishing_1_fish");
    }
    // Compares kinds, not slots, so either copy fulfils the wish: for kind 4, slot 8 or 9. The
    // bomb and the boat, with ids 10 and 11, go to `PutBack`.
    if (id == randArr.index[count]) {
        HideTalk();
        DelayCallback(kIntoBasketAfter, Bind(&Bath03Stage::PutFish));
    } else {
        DelayCallback(kPutBackAfter, Bind([this, fish] { PutBack(fish); }));
    }
}

// The net's parent marks its resting place, so home is local (0, 0).
void Bath03Stage::ReturnNet(float seconds, Action then) {
    DoLocalMoveHorizontal(netSk->GetNode(), Vec2(0), seconds, std::move(then));
}

void Bath03Stage::NetReady() {
    SetUserTouch(netSk->GetNode(), true);
    StartSequence();
}

// Throws a wrong catch back along a curve that starts from the net's place. On landing it gets its
// old sorting order, and clearing `getFish` lets it swim again. The net can be used once it is
// home, 0.3 seconds later.
void Bath03Stage::PutBack(Bath03StageFish* fish) {
    Node* caught = fish->GetNode();
    netBezierMove->GetNode()->SetPosition(netSk->GetNode()->Position());
    netBezierMove->SetPos(caught, nullptr);
    netBezierMove->MoveBezier(caught, kCaughtOrder, kFlightSeconds, 1, {}, Bind([this, fish, caught] {
                                  PlaySound("fishing_1_put");
                                  ReturnNet(kReturnSeconds, Bind(&Bath03Stage::NetReady));
                                  fishWater->GetNode()->SetPosition(caught->Position());
                                  fishWater->Play("idle");
                                  auto* sk = caught->Get<Skeleton>();
                                  ChangeSkeletonOrder(sk,
                                                      fish->Id() < kKinds ? kSwimmingOrder : kObstacleOrder);
                                  // The bomb keeps the goal of its crossing; a swimmer needs one
                                  // that suits where it landed.
                                  if (fish->Id() != kBathBomb && !tutorial) SetFishGoal(fish);
                                  sk->Play("move", true);
                                  getFish = nullptr;
                                  state = 0;
                              }));
}

// Flies the wished toy into the basket and, on landing, does all the bookkeeping of a correct
// catch. That runs with the old `count`, which is also the index of the gauge cell and of the wish
// just fulfilled; only then is `count` raised and the next wish shown. After the tenth catch the
// touch stays off and `Win` takes over.
void Bath03Stage::PutFish() {
    Node* caught = getFish->GetNode();
    bezierMove->pos[0]->SetPosition(caught->Position());
    // The splash comes 0.4 seconds into a flight of 0.5, just before the landing.
    DelayCallback(kSplashAfter, Bind([this] { water->Play("water"); }));
    bezierMove->MoveBezier(caught, kFlyingOrder, kFlightSeconds, 1, {}, Bind([this, caught] {
                               ObjectCommonAnimationWave(basketPos->Child(0), 1, 0.15f);
                               ReturnNet(kBasketReturnSeconds, {});
                               PlaySound("fishing_1_baby_eff");
                               PlaySound("fishing_1_put_in");
                               PlayEffect(BathEffect::IntoTheBasket,
                                          basketPos->Child(0)->Position() + kAboveTheBasket);
                               caught->SetActive(false);
                               state = 0;
                               // Keeps the stock ahead of the wishes: with three toys at the start
                               // and at least one added per catch, `index[count]` has been brought
                               // in before it is asked for. Past 10 the remainder wraps, so
                               // `fishCount` 10 brings back `index[0]`, a kind already caught.
                               for (int n = 0; n < CREATEFISHCOUNT[count]; ++n) {
                                   CreateFish(randArr.index[fishCount % kKinds], -1);
                                   ++fishCount;
                               }
                               if (count == kBoatCatch) {
                                   PlaySound("fishing_1_boat");
                                   Bath03StageFish* boat = enemyObj[kBoat];
                                   boat->GetNode()->SetActive(true);
                                   boat->Init();
                                   SetFishGoal(boat);
                                   SetFishPos(boat, -1);
                               }
                               if (count == kBombCatch) {
                                   SetBathBombGoal(enemyObj[0]);
                                   enemyObj[0]->GetNode()->SetActive(true);
                               }
                               // The basket has five places, so only the first five catches leave
                               // a figure in it.
                               if (count < kBasketFigures)
                                   SetBasketObj(randArr.index[count], basketObjCount++);
                               getFish = nullptr;
                               SetGauge(count);
                               ++count;
                               if (count >= kKinds) {
                                   StopSound("fishing_1_boat");
                                   StopSound("fishing_1_bubble_ball");
                                   StartRoutine(Win());
                               } else {
                                   StartSequence();
                                   SetUserTouch(netSk->GetNode(), true);
                                   SetTalk(randArr.index[count]);
                               }
                               // The lesson counts as done only when its toy is in the basket;
                               // leaving before that brings it up again next time.
                               if (tutorial) {
                                   TendraGameData::Instance()->SetTutorial(kTutorialKey, 1);
                                   StartGame();
                               }
                           }));
}

// Grows the kind's figure from nothing while it moves to the slot. The slot's name is read as the
// sorting order, so it must be a number: "32" for slot 2.
void Bath03Stage::SetBasketObj(int kind, int slot) {
    Node* figure = basketObj->Child(kind);
    Node* place = basketObjPos->Child(slot);
    ChangeSkeletonOrder(figure->Get<Skeleton>(), std::stoi(place->Name()));
    Tweens::Scale(figure, 1, kCellSeconds);
    Tweens::Move(figure, place->Position(), kCellSeconds);
}

void Bath03Stage::SetGauge(int index) {
    Node* cell = gaugeParent->Child(index);
    Tweens::Scale(cell, 1, kCellSeconds).SetEase(Ease::OutBack);
    PlayEffect(BathEffect::GaugeCell, cell->Position());
}

void Bath03Stage::SetTalk(int kind) {
    // A wish already on show is left alone, as when `StartGame` repeats the call after the lesson.
    // `HideTalk` needs 0.5 seconds and a catch lands after 1, so the scale is back at 0 when the
    // next wish comes.
    if (talkParent->LocalScale().x != 0) return;
    Node* pictures = talkParent->Child(0);
    for (int k = 0; k < pictures->ChildCount(); ++k) pictures->Child(k)->SetActive(k == kind);
    PlaySound("object_appear_02");
    Tweens::Scale(talkParent, 1, kTalkSeconds).SetEase(Ease::Linear).OnComplete(Bind([this] {
        Tweens::Scale(talkParent, kTalkPulse, kTalkPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
    }));
}

void Bath03Stage::HideTalk() {
    // The pulse loops for ever and would work against the shrinking, so it has to be ended first.
    Tweens::Kill(talkParent);
    Tweens::Scale(talkParent, 0, kTalkSeconds).SetEase(Ease::Linear);
}

// Sends the remaining toys to the exit arc, clears the gauge and the net away and brings the
// basket to the middle, then fades to white. Setting `finish` makes `MoveFish` switch off each toy
// that arrives.
Routine Bath03Stage::Win() {
    co_await After(kWinAfter);
    PlaySound("fishing_1_tumo_praise");
    finish = true;
    for (Bath03StageFish* fish : fishs) {
        if (fish->GetNode()->ActiveSelf()) {
            fish->goal = GetAnglePos(kExitRadius, Random::Range(0.f, 180.f), fishParent->Position());
        }
    }
    Bath03StageFish* boat = enemyObj[kBoat];
    boat->goal = GetAnglePos(kExitRadius, Random::Range(0.f, 180.f), fishParent->Position());
    PlaySound("object_disappear");
    GoToOutSide(gaugeParent, Side::Top, kLeaveDistance);
    GoToOutSide(netSk->GetNode(), Side::Right, kLeaveDistance);
    Tweens::Move(basketPos, basketEndPos->Position(), 1);
    Tweens::Scale(basketPos, kBasketEndScale, 1);
    PlayEffect(BathEffect::FishingWon);
    co_await After(kFadeAfter);
    // The swap to the ending happens in the fade's callback; `Bath03Finish` starts by fading the
    // white out again.
    JustFadeInWhite(Bind([this] {
        EffectManager::Instance()->StopEffect(static_cast<int>(BathEffect::FishingWon));
        SetStage(1);
    }));
}
