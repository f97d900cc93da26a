/*
 * Runs the sorting of flowers. Begin clears both counts and starts Arrange, which deals the
 * flowers onto their places by the order in _randArr and turns touches on. A released flower is
 * tested against the one goal that suits it: a hit goes to SetBezier, which borrows an idle mover
 * for the flight, and a miss sends the flower home. The counts rise at launch, while Landed frees
 * the mover and lets Finish check whether everything is sorted.
 */
#include "activities/art/flowers/art02_discriminate.h"

#include "framework/toolbox/curves.h"

namespace {

constexpr int kBin = 0;
constexpr int kBasket = 1;
// Held and dropped flowers draw over the basket's front picture at 20, while a lying one stays
// under both goals.
constexpr int kHeldOrder = 25;
constexpr int kDroppedOrder = 22;
constexpr int kLyingOrder = 3;
// One below the bin's own picture, which the scene puts at 6, so the flower sinks in behind it.
constexpr int kBinOrder = 5;
constexpr float kFlightSeconds = 0.5f;
constexpr float kBinScale = 0.4f;
constexpr Vec2 kBasketArc{0, 5};
constexpr Vec2 kBinArc{0, 3};
constexpr Vec2 kBinEffectOffset{0, 0.5f};
constexpr float kWobbleDegrees = -5;

}  // namespace

void Art02Discriminate::Begin() {
    _randArr.Init(ArtStageData::kSortedFlowers);
    flowerCount = 0;
    wiltFlowerCount = 0;
    StartRoutine(Arrange());
}

Routine Art02Discriminate::Arrange() {
    PlaySound("bgm_flower");
    PlaySound("object_appear");
    for (const Ref<Collider>& each : basket) RiseIn(each->GetNode()->Parent());
    // Each SetParent takes a container out of flowerParent, so the loop runs from the last index
    // down to keep the lower ones valid.
    for (int i = flowerParent->ChildCount() - 1; i >= 0; --i) {
        Node* container = flowerParent->Child(i);
        Node* place = flowerPosParent->Child(_randArr.index.at(i));
        container->SetParent(place, false);
        container->SetLocalPosition(Vec2(0));
    }
    co_await After(0.5f);
    PlaySound("narr_babysitter_31");
    SetFlowerInput(true);
    StartSequence();
}

void Art02Discriminate::SetFlowerInput(bool value) const {
    for (Node* place : flowerPosParent->Children()) {
        if (place->ChildCount() > 0 && place->Child(0)->ChildCount() > 0)
            SetUserTouch(place->Child(0)->Child(0), value);
    }
}

// A flower that went into the basket has left its container, and one in the bin is hidden.
void Art02Discriminate::StartSequence() {
    const Action pulse = Bind([this] {
        std::vector<Node*> lying;
        for (Node* container : flowers) {
            if (container->ChildCount() > 0 && container->Child(0)->ActiveSelf()) lying.push_back(container);
        }
        if (lying.empty()) return;
        Pulse(Random::Pick(lying));
        PlaySound(kGuideSound);
    });
    SetGuide(NewGuide(this, "", kGuideDelay, kForever).AppendCallback(pulse));
}

void Art02Discriminate::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    SetScale(sender, kPressedScale);
    SetFlowerOrder(sender, kHeldOrder);
}

void Art02Discriminate::OnRelease(Node* sender) {
    const int n = NumberOf(sender);
    SetScale(sender, 1);
    SetUserTouch(sender, false);
    SetFlowerOrder(sender, kDroppedOrder);
    StartSequence();

    const bool fresh = ArtStageData::flowerCheck.at(n);
    // The flower's own position decides, not the pointer's. A flower over the wrong goal falls
    // through to the wobble below.
    if (!fresh && basket[kBin]->OverlapPoint(sender->Position())) {
        SetBezier(basket[kBin], sender, false);
        return;
    }
    if (fresh && basket[kBasket]->OverlapPoint(sender->Position())) {
        SetBezier(basket[kBasket], sender, true);
        return;
    }
    PlaySound("object_put02");
    const Ref<Node> flower(sender);
    Tweens::LocalRotate(sender, kWobbleDegrees, 0.5f)
        .SetEase(Curves::ToAndFro())
        .SetLoops(2)
        .OnComplete(Bind([flower] {
            if (!flower) return;
            // The container stays at its place, so local zero is the flower's home. Touch comes
            // back only once it has arrived.
            DoLocalMoveVertical(flower, Vec2(0), 0.3f, flower->Bind([node = flower.Get()] {
                SetFlowerOrder(node, kLyingOrder);
                SetUserTouch(node, true);
            }));
        }));
}

void Art02Discriminate::SetBezier(Collider* goal, Node* flower, bool toBasket) {
    ArtBezierMove* mover = nullptr;
    // An inactive node marks a free mover. The scene makes one for each flower, and a flower flies
    // at most once, so that pool is large enough.
    for (const Ref<ArtBezierMove>& each : bezier) {
        if (!each->GetNode()->ActiveSelf()) {
            mover = each;
            break;
        }
    }
    if (!mover) Log::Fatal("Art02Discriminate has no free curve mover");
    mover->GetNode()->SetActive(true);
    const Vec2 end = toBasket ? basketPos.at(flowerCount)->Position() : goal->GetNode()->Position();
    mover->pos[2]->SetPosition(end);
    mover->pos[1]->SetPosition(end + (toBasket ? kBasketArc : kBinArc));
    mover->pos[0]->SetPosition(flower->Position());
    PlaySound("flower_1_flower_put_in");

    Node* container = flower->Parent();
    const Ref<ArtBezierMove> flying(mover);
    if (toBasket) {
        // As a child of the basket the flower travels with it in End. The third fresh one finds
        // flowerCount at 2, takes place 2, and after the increment gets basketOrder[2], which is
        // 8.
        flower->SetParent(basketPos.at(flowerCount));
        ++flowerCount;
        mover->MoveBezier(flower, basketOrder.at(flowerCount - 1), kFlightSeconds, 1, {},
                          Bind([this, flying] { Landed(nullptr, flying); }));
    } else {
        ++wiltFlowerCount;
        mover->MoveBezier(flower, kBinOrder, kFlightSeconds, kBinScale,
                          flower->Bind([flower] { SetFlowerOrder(flower, kBinOrder); }),
                          Bind([this, container, flying] { Landed(container, flying); }));
    }
}

// `container` is null for a flower that landed in the basket.
void Art02Discriminate::Landed(Node* container, ArtBezierMove* mover) {
    Node* goal = basket[container ? kBin : kBasket]->GetNode();
    // A squash from a landing just before may still be running on this goal.
    Tweens::Kill(goal);
    if (container) {
        container->Child(0)->SetActive(false);
        PlayEffect(ArtEffect::WiltedInBin, goal->Position() + kBinEffectOffset);
    } else {
        PlayEffect(ArtEffect::FreshInBasket, goal->Position());
    }
    Squash(goal);
    if (mover) mover->GetNode()->SetActive(false);
    Finish();
}

void Art02Discriminate::Finish() {
    // The counts can be full while the last flower is still in the air; the second that End waits
    // outlasts its half-second flight. Raising both past their targets keeps later landings from
    // starting End again.
    if (wiltFlowerCount != 3 || flowerCount != ArtStageData::kFlowers) return;
    StopSequence();
    ++wiltFlowerCount;
    ++flowerCount;
    StartRoutine(End());
}

Routine Art02Discriminate::End() {
    co_await After(1);
    PlaySound("object_disappear");
    Node* bin = basket[kBin]->GetNode();
    Node* basketNode = basket[kBasket]->GetNode();
    Tweens::MoveY(bin, bin->Position().y - 5, 0.5f).SetEase(Ease::InBack);
    co_await Tweens::Move(basketNode, Vec2(0), 0.5f);
    PlayEffect(ArtEffect::Sorted);
    co_await After(2);
    co_await Tweens::Move(basketNode, finishBasketPos->Position(), 0.5f);
    Done();
}
