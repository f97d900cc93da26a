#include "activities/eating/milk/eating02_powder.h"

namespace {

constexpr int kInTinOrder = 16;
constexpr int kPouringOrder = 23;
constexpr int kSpoonOrder = 30;

}  // namespace

void Eating02Powder::Init(Skeleton* /*sk*/, Action done) {
    callback = std::move(done);
    StartRoutine(Enter());
}

Routine Eating02Powder::Enter() {
    SlideIn(bottleParent);
    PlaySound("object_appear");
    co_await SlideIn(powderParent);
    co_await SlideIn(spoonParent);
    StartSequence();
    SetUserTouch(spoon->GetNode(), true);
}

void Eating02Powder::OnClick(Node* sender) {
    first = false;
    PlaySound("object_select");
    Tweens::Kill(sender);
    StopSequence();
    SetScale(sender, 1.1f);
}

void Eating02Powder::OnDrag(Node* sender) {
    if (!_getPowder && IsInside(sender, powderCollider)) StartRoutine(Scoop());
}

void Eating02Powder::OnRelease(Node* sender) {
    SetScale(sender, 1);
    if (_getPowder && IsInside(sender, bottleCollider)) {
        StartRoutine(Pour());
    } else {
        StartSequence();
    }
}

Routine Eating02Powder::Scoop() {
    Node* node = spoon->GetNode();
    _getPowder = true;
    SetUserTouch(node, false);
    bezier->pos[0]->SetPosition(node->Position());
    const Signal inTin;
    bezier->MoveBezier(node, kInTinOrder, 0.5f, 1, {}, inTin);
    co_await inTin;

    powderSprite->sprite = sprites.at(_count);
    PlayEffect(EatingEffect::PowderScoop, powderSprite->GetNode()->Position());
    PlaySound("milk_3_spoon_powder");
    spoon->Play("scoop");
    co_await After(1);
    co_await Tweens::MoveY(node, 1, 0.5f).SetRelative();
    ChangeSkeletonOrder(spoon, kSpoonOrder);
    SetUserTouch(node, true);
}

Routine Eating02Powder::Pour() {
    Node* node = spoon->GetNode();
    SetUserTouch(node, false);
    co_await DoMoveHorizontal(node, bottleTarget->Position(), 0.3f);

    ChangeSkeletonOrder(spoon, kPouringOrder);
    PlaySound("milk_3_spoon_pour");
    spoon->Play("put");
    co_await After(1.4f);

    ChangeSkeletonOrder(spoon, kSpoonOrder);
    HeapPowder();
    _getPowder = false;
    if (++_count < kScoops) {
        SetUserTouch(node, true);
        StartSequence();
        co_return;
    }
    co_await After(1);
    SendAway(powderParent);
    co_await GoToOutSide(spoonParent, Side::Right, 14);
    callback();
}

void Eating02Powder::HeapPowder() {
    const Action rest =
        Bind([heap = fmt::format("scoop_{}", _count)] { EatingData()->SetBottleAni(heap, true); });
    if (_count == 0) {
        rest();
    } else {
        bottleFrontSk->Queue(fmt::format("scoop_{}-{}", _count - 1, _count), false, rest);
    }
}
