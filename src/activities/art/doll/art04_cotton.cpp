/*
 * Lets cotton balls be dragged from a tray into the opening of the cut doll until five are in,
 * then shows the stuffed picture. The view closes in first and the tray follows; a release then
 * either drops the ball in or sends it home. `startCount` rises as a drop begins and picks the
 * landing place, while `endCount` rises on landing and decides when the step is over. Touch closes
 * at each release and opens again when that ball has landed or is back.
 */
#include "activities/art/doll/art04_cotton.h"

namespace {

constexpr int kHeldOrder = 32;
constexpr int kDroppedOrder = 31;
constexpr int kRestingOrder = 22;
constexpr int kFirstLandedOrder = 11;

// Ball 3 rests at order 25. The name must spell a number, or the conversion throws.
int OrderOf(const Node* ball) {
    return NumberOf(ball) + kRestingOrder;
}

}  // namespace

// Walks three levels: doll, fabric, picture. The picture is also set under the dolls and fabrics
// that are not chosen, which stay out of sight because their own node is inactive.
void ShowDollImage(Node* doll, int index) {
    for (int id = 0; id < doll->ChildCount(); ++id) {
        Node* animal = doll->Child(id);
        animal->SetActive(id == ArtData()->dollId);
        for (int color = 0; color < animal->ChildCount(); ++color) {
            Node* fabric = animal->Child(color);
            fabric->SetActive(color == ArtData()->dollColor);
            for (int i = 0; i < fabric->ChildCount(); ++i) fabric->Child(i)->SetActive(i == index);
        }
    }
}

void Art04Cotton::SetDollImage(int index) const {
    ShowDollImage(doll, index);
}

void Art04Cotton::Begin() {
    startCount = 0;
    endCount = 0;
    meterial->SetActive(false);
    SetDollImage(0);
    for (int i = 0; i < std::ssize(ArtStageData::kColorNames); ++i)
        hole->Child(i)->SetActive(i == ArtData()->dollColor);
    StartRoutine(Zoom());
}

Routine Art04Cotton::Zoom() {
    co_await After(2);
    PlaySound("doll_1_doll_zoom");
    Tweens::Move(stage, stagePos->LocalPosition(), 0.5f);
    Tweens::Scale(stage, stagePos->LocalScale().x, 0.5f);
    // The zoom takes half a second, so the tray is called half a second after the view has
    // settled.
    co_await After(1);
    BringIn();
}

void Art04Cotton::Offer() {
    SetUserInput(true);
    StartSequence();
}

void Art04Cotton::SetUserInput(bool value) const {
    for (Node* slot : obj->Child(1)->Children()) {
        // A ball that has landed hangs under `hole`, which leaves its slot empty, so the count is
        // checked before child 0 is read.
        if (slot->ChildCount() > 0) SetUserTouch(slot->Child(0), value);
    }
}

void Art04Cotton::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    sender->Get<SpriteRenderer>()->sortingOrder = kHeldOrder;
    SetScale(sender, kPressedScale);
}

void Art04Cotton::OnRelease(Node* sender) {
    SetUserInput(false);
    sender->Get<SpriteRenderer>()->sortingOrder = kDroppedOrder;
    // Spare balls take touches to the end, but only five find a place in the doll.
    if (startCount < kBalls && IsInside(sender, target)) {
        Drop(sender);
    } else {
        GoBack(sender);
    }
}

void Art04Cotton::Drop(Node* ball) {
    ++startCount;
    const Vec2 opening = target->GetNode()->Position();
    // `startCount` has already been raised: the first ball takes child 0 and order 12, the fifth
    // child 4 and order 16, so later balls lie over earlier ones.
    const Vec2 landing = target->GetNode()->Child(startCount - 1)->Position();
    const int order = startCount + kFirstLandedOrder;
    // Two loops of 0.3 seconds last as long as the flight, which goes to the opening and then to
    // the landing place. The axes are eased differently, which bends the path.
    Tweens::Scale(ball, 0.9f, 0.3f).SetLoops(2, LoopType::Yoyo);
    Tweens::MoveY(ball, opening.y, 0.3f).SetEase(Ease::OutQuad).OnComplete(ball->Bind([ball, landing] {
        Tweens::MoveY(ball, landing.y, 0.3f).SetEase(Ease::InQuad);
    }));
    Tweens::MoveX(ball, opening.x, 0.3f)
        .SetEase(Ease::OutCubic)
        .OnComplete(ball->Bind([this, ball, landing, order] {
            // The order changes at the opening, so the ball flies above the tray's resting balls
            // and sinks to its place in the doll only for the second half.
            ball->Get<SpriteRenderer>()->sortingOrder = order;
            Tweens::MoveX(ball, landing.x, 0.3f).SetEase(Ease::InCubic).OnComplete(Bind([this, ball] {
                Landed(ball);
            }));
        }));
}

void Art04Cotton::Landed(Node* ball) {
    PlaySound("doll_1_cotton_stick");
    ++endCount;
    ball->SetParent(hole);
    Squash(doll);
    PlayEffect(ArtEffect::CottonIn, ball->Position());
    SetUserInput(true);
    if (endCount < kBalls) {
        StartSequence();
        return;
    }
    StopSequence();
    SetDollImage(1);
    // The step ends from the callback of the hand's descent, not at the landing itself.
    hand->HandDown(obj, Bind([this] { Done(); }));
}

void Art04Cotton::GoBack(Node* ball) {
    SetScale(ball, 1);
    // The resting order returns only on arrival, so the ball slides over those still in the tray.
    const Action home = ball->Bind([this, ball] {
        ball->Get<SpriteRenderer>()->sortingOrder = OrderOf(ball);
        SetUserInput(true);
        if (endCount < kBalls) StartSequence();
    });
    // The back key or a pause let go of it: it goes home without a sound, as the workshop may be leaving.
    SlideHome(ball, home, ball->Get<UserInput>()->IsLetGo());
}
