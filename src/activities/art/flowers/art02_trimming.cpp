/*
 * Has the child pluck flowers one after another. NextFlower brings a flower forward and enables
 * its stem; OnDrag stretches stem and bloom by the distance pulled below the press point, and past
 * kSnapPull hands over to Snap and Pluck. Pluck drops the stem, sends the bloom to its place and
 * calls NextFlower again until count reaches the total. A release before the snap springs
 * everything back.
 */
#include "activities/art/flowers/art02_trimming.h"

namespace {

constexpr int kForwardOrder = 23;
constexpr float kForwardScale = 1.5f;
constexpr float kPlacedScale = 0.5f;
constexpr int kLeavesOrder = 4;
constexpr int kFirstFrontOrder = 5;
constexpr Vec2 kPluckEffectOffset{0, -1};

}  // namespace

void Art02Trimming::Begin() {
    _sound = true;
    count = 0;
    _randArr.Init(ArtStageData::kFlowers);
    DelayCallback(0.5f, Bind([this] { NextFlower(0); }));
}

void Art02Trimming::NextFlower(int index) {
    Node* flower = flowerParent->Child(index)->Child(0);
    SetFlowerOrder(flower, kForwardOrder);
    PlaySound("object_appear");
    Tweens::Scale(flower, kForwardScale, 0.5f);
    Tweens::Move(flower, flowerPos->Position(), 0.5f).OnComplete(flower->Bind([this, flower, index] {
        if (index == 0) GuideOnce(HandGuideSequence(hand, "", 0, 1));
        SetUserTouch(flower->Child(0), true);
        StartSequence();
    }));
}

void Art02Trimming::StartSequence() {
    SetGuide(HandGuideSequence(hand, "", kGuideDelay, kForever));
}

void Art02Trimming::StopSequence() {
    // The guide can be stopped in the middle of a gesture, so the hand is hidden here too.
    BaseLifeCycle::StopSequence();
    hand->SetActive(false);
}

void Art02Trimming::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    _tempPos = GetMouseWorldPosition();
}

void Art02Trimming::OnDrag(Node* sender) {
    const Vec2 dragPos = GetMouseWorldPosition() - _tempPos;
    if (dragPos.y >= 0) return;
    if (_sound) {
        PlaySound("flower_2_flower_pull_01");
        _sound = false;
    }
    // A pull of 0.4 gives a scale of 0.9 by 1.2. Without the lower limit the width would reach
    // zero at a pull of 4, and Pluck divides by it.
    const float y = dragPos.y;
    // A fast drag can jump far below the press point in one event.
    const Vec2 stretch(std::max(1 + 0.25f * y, kThinnest), 1 - 0.5f * y);
    sender->SetLocalScale(stretch);
    Group(sender)->SetLocalScale(stretch);
    if (y < -kSnapPull) Snap(sender, stretch);
}

void Art02Trimming::Snap(Node* stem, Vec2 stretch) {
    _sound = true;
    Node* bloom = stem->Parent()->Child(1);
    PlayEffect(ArtEffect::BloomPlucked, bloom->Position() + kPluckEffectOffset);
    SetUserTouch(stem, false);
    StartRoutine(Pluck(stem, stretch));
}

Routine Art02Trimming::Pluck(Node* stem, Vec2 stretch) {
    Node* bloom = stem->Parent()->Child(1);
    Node* group = Group(stem);
    Tweens::Scale(group, 1, 0.3f).SetEase(Ease::OutBack);
    PlaySound("flower_2_flower_pull_02");
    // The stem keeps its stretched scale, so its picture is scaled by the inverse to look normal
    // again: a stretch of 0.75 by 1.5 needs about 1.33 by 0.67.
    Node* picture = stem->Child(0);
    Tweens::ScaleX(picture, 1 / stretch.x, 0.3f);
    co_await Tweens::ScaleY(picture, 1 / stretch.y, 0.3f).SetEase(Ease::OutBack);
    co_await Tweens::MoveY(stem, stem->Position().y - 5, 0.5f).SetEase(Ease::Linear);

    PlaySound("object_land");
    Tweens::Scale(bloom, kPlacedScale, 0.5f);
    co_await DoMoveHorizontal(bloom, bloomPos.at(_randArr.index.at(count))->Position(), 0.5f);

    auto* leaves = group->Child(1)->Get<SpriteRenderer>();
    Tweens::Fade(leaves, 1, 0.5f);
    leaves->sortingOrder = kLeavesOrder;
    ObjectCommonAnimationWave(bloom, kPlacedScale);
    // Placed blooms get 5 to 9 in order of plucking, so a later one lies over an earlier one, and
    // all leaves stay behind at 4. It must read count before the increment.
    group->Child(0)->Get<SpriteRenderer>()->sortingOrder = count + kFirstFrontOrder;
    ++count;
    if (count < ArtStageData::kFlowers) {
        NextFlower(count);
    } else {
        Done();
    }
}

void Art02Trimming::OnRelease(Node* sender) {
    PlaySound("object_put");
    _sound = true;
    Tweens::Scale(Group(sender), 1, 0.3f).SetEase(Ease::OutBack);
    Tweens::ScaleY(sender, 1, 0.3f).SetEase(Ease::OutBack);
    Tweens::ScaleX(sender, 1, 0.3f).SetEase(Ease::OutBack);
}
