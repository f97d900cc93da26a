/*
 * Opens buds by spraying them and gathers the blooms on a tray. A press sets isClick, and while it
 * holds, Update takes frame time off the timer of a bud under the nozzle. A timer that runs out
 * leads to Open, which claims the next tray place and, a second later, to Land, which flies the
 * bloom there. The fifth opening ends the spraying and sends the bottle away.
 */
#include "activities/art/flowers/art02_spray.h"

#include "framework/toolbox/curves.h"

namespace {

constexpr int kOpenedOrder = 21;
constexpr float kWobbleDegrees = -5;

}  // namespace

void Art02Spray::Begin() {
    count = 0;
    count2 = 0;
    StartRoutine(Zoom());
}

Routine Art02Spray::Zoom() {
    co_await After(0.5f);
    // The sorting left the basket at x -2.6, so this takes it to -10.6.
    Tweens::MoveX(basket, basket->Position().x - 8, 0.5f);
    Tweens::Scale(stage, zoomScale, 0.5f);
    Tweens::LocalMove(stage, zoomPos, 0.5f);
    co_await After(1);
    RiseIn(tray);
    BringIn();
}

void Art02Spray::OnClick(Node* sender) {
    Tweens::Kill(sender);
    TakeUp();
    bottle->Play("spray", true);
    PlaySound("flower_2_spray");
    SetParticleEmission(particle, true);
    isClick = true;
}

void Art02Spray::OnRelease(Node* /*sender*/) {
    PutDown();
    StopSpraying();
}

// Apart from OnRelease because Open also needs it: the last bud opens while the spray is still
// held.
void Art02Spray::StopSpraying() {
    StopSound("flower_2_spray");
    bottle->PlayEmpty();
    SetParticleEmission(particle, false);
    isClick = false;
}

void Art02Spray::Update() {
    if (!isClick) {
        for (int i = 0; i < std::ssize(blooms); ++i) StopWobble(i);
        return;
    }
    const Vec2 nozzle = obj->Child(0)->Position();
    for (int i = 0; i < std::ssize(blooms); ++i) {
        // An opened bud has its timer at 0 and is passed over. Time already sprayed is kept when
        // the nozzle leaves: after 0.6 seconds, another 0.4 opens the bud.
        if (timer[i] > 0 && blooms[i]->OverlapPoint(nozzle)) {
            if (!tween[i]) {
                tween[i] = true;
                _wobble[i] = Tweens::LocalRotate(blooms[i]->GetNode()->Parent(), kWobbleDegrees, 0.5f)
                                 .SetEase(Curves::ToAndFro())
                                 .SetLoops(kForever);
            }
            timer[i] -= Time::Delta();
            // At exactly nothing left it opens too, or the bud could never be finished.
            if (timer[i] <= 0) Open(i);
            return;
        }
        StopWobble(i);
    }
}

void Art02Spray::StopWobble(int bud) {
    if (!tween[bud]) return;
    _wobble[bud].RewindAndKill();
    tween[bud] = false;
}

void Art02Spray::Open(int bud) {
    Node* bloom = blooms[bud]->GetNode();
    PlayEffect(ArtEffect::BudOpened, bloom->Position());
    blooms[bud]->SetEnabled(false);
    StopWobble(bud);
    bloom->Get<SpriteRenderer>()->sortingOrder = kOpenedOrder;
    bloom->SetParent(trayPos.at(count));
    DelayCallback(1, bloom->Bind([this, bud] { Land(bud); }));
    timer[bud] = 0;
    // Records the bud's place in the order of opening: if bud 3 opens first, flowerArray[3]
    // becomes 0.
    ArtData()->flowerArray.at(bud) = count;
    ++count;
    if (count < ArtStageData::kFlowers) return;

    StopSequence();
    StopSpraying();
    SetUserTouch(obj, false);
    // The last bloom lands after 1 second of waiting and 0.5 of flight, so 2 seconds let it settle
    // first.
    DelayCallback(2, Bind([this] {
                      PlaySound("object_disappear");
                      // The spray, not its holder: it is over the last bud, wherever that is.
                      GoToOutSide(obj, Side::Right, kAwayX, 0.8f, Bind([this] { Done(); }));
                  }));
}

void Art02Spray::Land(int bud) {
    Node* bloom = blooms[bud]->GetNode();
    ++count2;
    // One bud at most opens in a frame and each waits the same second, so landings keep the order
    // of opening and this matches the tray place given in Open.
    const int place = count2 - 1;
    Tweens::Fade(closedBuds[bud], 0, 0.5f);
    Tweens::Scale(bloom, 1, 0.5f);
    PlaySound("object_land");
    DoMoveHorizontal(bloom, trayPos.at(place)->Position(), 0.5f, bloom->Bind([this, bloom, place] {
        ObjectCommonAnimationWave(bloom);
        ObjectCommonAnimationWave(tray->Child(0));
        bloom->Get<SpriteRenderer>()->sortingOrder = basketOrder.at(place);
    }));
}
