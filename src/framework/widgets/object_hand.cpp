/*
 * Raises and lowers a hand that can carry a prop. The prop is not reparented: the hand's tween
 * calls a holder on each update, which puts the prop at the hand's object point. When the hand
 * catches a prop instead, the prop flies along its own curve, and the two meet in a squash.
 */
#include "framework/widgets/object_hand.h"

#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"

using namespace TendraCommon;

namespace {

constexpr float kOvershoot = 1.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kFlightArc{0, 3};
constexpr Vec2 kSquash{1.05f, 0.85f};

}  // namespace

void ObjectHand::HandUp(Node* tr, Action callback) {
    _up = true;
    PlaySoundNow("object_appear");
    Carry(tr, Vec2(0), handPos[0], std::move(callback));
}

void ObjectHand::HandDown(Node* tr, Action callback) {
    _up = false;
    // The prop keeps its present distance from the object point, so it does not jump when the hand
    // begins to sink.
    Carry(tr, tr ? tr->Position() - objectPos->Position() : Vec2(0), handPos[1], std::move(callback));
}

void ObjectHand::JustHandUp(Node* tr, Node* endPos, Action callback, bool quietly) {
    _up = true;
    // A rise or descent still under way would otherwise fight the new move over the hand's
    // position.
    Tweens::Kill(hand);
    if (!quietly) PlaySoundNow("object_put");
    Tweens::MoveY(hand, handPos[0]->Position().y, kFlightSeconds);

    const auto fly = [tr, from = tr->Position(), to = endPos->Position()](float a) {
        tr->SetPosition(GetCurve(from, to + kFlightArc, to, a));
    };
    // The flight takes as long as the hand's rise, so the hand is up when the prop lands.
    Tweens::Float(0, 1, kFlightSeconds, tr->Bind(fly))
        .OnComplete(Bind([this, tr, holder = Ref(endPos->Parent()), callback] {
            Squash(tr->Parent());
            // The squash shifts the object point, so the holder is put back on it at each update.
            Squash(hand).OnUpdate(Holding(holder, Vec2(0))).OnComplete(callback);
        }));
}

void ObjectHand::Init(int /*index*/) {
    _up = false;
    GetNode()->SetPosition(Vec2(0));
    hand->SetPosition(handPos[1]->Position());
}

void ObjectHand::Carry(Node* tr, Vec2 offset, const Node* to, Action callback) {
    Tweens::MoveY(hand, to->Position().y, dur)
        .SetEase(Ease::InOutBack, kOvershoot)
        .OnUpdate(Holding(tr, offset))
        .OnComplete(std::move(callback));
}

Action ObjectHand::Holding(Node* tr, Vec2 offset) {
    return Bind([this, prop = Ref(tr), offset] {
        // Checked each time, since the hand may be empty or the prop may be gone before the tween
        // ends.
        if (prop) prop->SetPosition(objectPos->Position() + offset);
    });
}

Tween ObjectHand::Squash(Node* node) const {
    return Tweens::Scale(node, kSquash, dur2).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}
