/*
 * Moves, opens and closes the bag and flies things into it. The collider follows these steps: a
 * move switches it off, and opening, real or fake, switches it on again, so a bag that has just
 * moved must be opened before it takes drops.
 */
#include "activities/walk/walk01_bag.h"

void Walk01Bag::MovePos(bool shown, Action act, float time, float lift) {
    collider->SetEnabled(false);
    PlaySound(shown ? "object_appear" : "object_disappear");
    const Vec2 to = shown ? pos[0]->Position() + Vec2(0, lift) : pos[1]->Position();
    Tweens::Move(obj, to, time).SetEase(shown ? Ease::OutBack : Ease::InBack).OnComplete(std::move(act));
}

void Walk01Bag::OpenBag(Action callback) {
    PlaySound("walk_bag_zip");
    collider->SetEnabled(true);
    callback();
    sk->Play("open", false);
}

void Walk01Bag::FakeOpenBag(Action callback) {
    collider->SetEnabled(true);
    callback();
}

void Walk01Bag::CloseBag(Action callback) {
    // Unlike in OpenBag, the callback waits for the animation. The collider stays as it was.
    PlaySound("walk_bag_zip");
    sk->Play("close", false, std::move(callback));
}

void Walk01Bag::MoveToTrash(Node* tr, int sorting, float scale, Action act, Action half) {
    // The flight starts from wherever the thing is at each step, so it may still be moving when it sets off.
    bezierMove->pos[0] = tr;
    bezierMove->MoveBezier(tr, sorting, 0.5f, scale, std::move(half), Bind([this, act] {
                               ObjectCommonAnimationWave(obj, 1, 0.15f, 0);
                               act();
                           }));
}
