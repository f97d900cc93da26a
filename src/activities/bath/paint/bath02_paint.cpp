/*
 * Plays the two tubes of a pass. Begin resets the blobs and readies the first tube, and placing it
 * on the baby starts Squeeze, which runs the animation, drops the empty tube and either readies
 * the next one or ends the step. The paint itself appears in HandleEvent, called by the baby's
 * animation event while Squeeze waits. Both rely on index, the tube in play, and colorIndex, its
 * colour.
 */
#include "activities/bath/paint/bath02_paint.h"

namespace {

constexpr Vec2 kBelowTheView{0, -10};
constexpr float kHandAfter = 1;
constexpr float kInHandScale = 0.45f;
constexpr float kSplashAfter = 0.1f;
constexpr float kFall = 2.7f;
constexpr float kFallSeconds = 0.7f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBlobScale = 0.8f;
constexpr Vec2 kBesideTheBaby{2, 0};
constexpr Vec2 kAboveTheBlob{0, 1.3f};
/// A falling tube goes into the water, behind the tub's front.
constexpr int kInTheWater = BathOrder::kBabyInTub - 1;

}  // namespace

void Bath02Paint::Begin() {
    baby = Baby();
    // The shower step faded the last pass's blobs and left them under their spots. They get their
    // full colour back and leave the spots, because that step washes the first child it finds
    // there.
    for (SpriteRenderer* blob : paintImage) {
        blob->GetNode()->SetActive(false);
        blob->color = Color::White();
        blob->GetNode()->SetParent(paintParent, false);
    }
    PlaySound("bgm_paint_play");
    PlaySound(BathData()->loopCount != 0 ? "paint_one_more" : "narr_babysitter_28");
    index = 0;
    ReadyTube();
    BathData()->BabyIdleStage02Ani(baby, BabyKey("paint_1_{0}_joy_01"));
    BathData()->SetWaterColor(BathStageData::kPlainWater, 1);
    // Begin runs once per pass but the handler must be added once: exchange returns false the
    // first time and true after that. A second handler would double each squirt.
    if (!std::exchange(_listening, true)) baby->onEvent.Add(Bind(&Bath02Paint::HandleEvent));
    DelayCallback(kHandAfter, Bind([this] { BringIn(); }));
}

void Bath02Paint::ReadyTube() {
    // The last tube ended shrunk, turned and sunk in the water, so all three are undone before it
    // is offered again.
    obj->SetLocalRotation(0);
    SetScale(obj, 1);
    obj->SetLocalPosition(Vec2(0));
    parent->SetPosition(kBelowTheView);
    colorIndex = BathData()->GetColor(index);
    SetPaintColor(colorIndex);
}

void Bath02Paint::SetPaintColor(int color) {
    for (int i = 0; i < 3; ++i) paint[i]->GetNode()->SetActive(i == color);
}

void Bath02Paint::OnClick(Node* tube) {
    // A tween still running on the tube would pull against the finger.
    Tweens::Kill(tube);
    DragStep::OnClick(tube);
}

Routine Bath02Paint::Squeeze() {
    const std::string color = BathStageData::COLORINDEX[colorIndex];
    PlaySound("paint_1_paint_stick");
    baby->ClearTrack();
    SetSkeletonSlot(baby, "paint_color", "paint_" + color);
    // The tube is out of view while the baby squeezes, and the baby's paint slot is filled
    // instead.
    obj->SetLocalPosition(kBelowTheView);
    PlaySound(BabyKey("paint_1_{0}_squeeze"));
    Signal squeezed;
    SetSkeletonAnimation(baby, StageAni("squeeze") + "-" + StageAni("joy") + "-" + StageAni("joy"), false,
                         false, squeezed);
    co_await squeezed;

    SetScale(obj, kInHandScale);
    SpriteRenderer* picture = paint[colorIndex];
    picture->sortingOrder = kInTheWater;
    obj->SetPosition(handPos->Position());
    obj->SetRotation(handPos->Rotation());
    SetSkeletonSlot(baby, "paint_color", "");
    BathData()->BabyIdleStage02Ani(baby, BabyKey("paint_1_{0}_joy_01"));
    co_await After(kSplashAfter);
    // A negative index means the water has no mix yet. Otherwise it is an offset: 2 plays the
    // effect two after TubeInPurple, so those effects must stay in the order of the colour sets.
    const int water = BathData()->waterColorIndex;
    if (water < 0) {
        PlayEffect(BathEffect::TubeInWater, obj->Position());
    } else {
        EffectManager::Instance()->PlayEffect(static_cast<int>(BathEffect::TubeInPurple) + water,
                                              obj->Position());
    }
    PlaySound("paint_1_paint_fall");
    picture->ShowInside({tubDepth});
    co_await Tweens::MoveY(obj, obj->Position().y - kFall, kFallSeconds).SetEase(Ease::Linear);

    // The same renderer is used when this colour comes again, and would otherwise still be cut by
    // the tub mask and drawn behind its front.
    picture->maskInteraction = MaskInteraction::None;
    picture->sortingOrder = BathOrder::kCarried;
    // After the first tube index becomes 1 and the next is readied; after the second it becomes 2
    // and the step is done.
    if (++index == 2) {
        Done();
        co_return;
    }
    ReadyTube();
    co_await After(0);
    BringIn();
}

void Bath02Paint::HandleEvent(const std::string& event) {
    // The handler stays on the baby after this step, and other steps animate the same baby, so
    // events are ignored while this one is inactive.
    if (event != "squeeze" || !IsActiveAndEnabled()) return;
    const std::string color = BathStageData::COLORINDEX[colorIndex];
    SetSkeletonSlot(baby, color, color);
    Bone* bone = FindBone(baby, color);
    // The shower step later shrinks this same bone back to 0.
    Tweens::Float(0, 1, kGrowSeconds, baby->Bind([bone](float scale) {
        bone->scale = Vec2(scale);
    })).SetEase(Ease::Linear);
    EffectManager* effects = EffectManager::Instance();
    const int squirt = static_cast<int>(BathEffect::PaintBlue) + colorIndex;
    effects->PlayEffect(squirt, baby->GetNode()->Position() + kBesideTheBaby);
    effects->PlayEffect(squirt, paintPos[index]->Position() + kAboveTheBlob);

    SpriteRenderer* blob = paintImage[colorIndex];
    // Over the tiles and the painting, the second colour over the first.
    blob->sortingOrder = BathOrder::kPainting + index + 1;
    blob->GetNode()->SetParent(paintPos[index], false);
    blob->GetNode()->SetLocalPosition(Vec2(0));
    blob->GetNode()->SetActive(true);
    SetScale(blob->GetNode(), 0);
    Tweens::Scale(blob->GetNode(), kBlobScale, kGrowSeconds).SetEase(Ease::OutBack);
}
