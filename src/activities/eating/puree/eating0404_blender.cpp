/*
 * Turns the child's stirring into a change of scale: the pieces and their heap shrink while the
 * puree in the bowl grows. The first tap moves the blender into the bowl, confines its drags there
 * and changes its touch area; later presses run it until they are released. Drags feed
 * `_stirring`, and when that is done Finish clears up and ends the step.
 */
#include "activities/eating/puree/eating0404_blender.h"

#include <cmath>

namespace {

/// Between the two halves of the bowl.
constexpr int kInBowlOrder = 16;
constexpr float kHeapScale = 0.8f;
constexpr float kSmallestPiece = 0.5f;
constexpr const char* kBlenderSound = "puree_6_blender";

}  // namespace

void Eating0404Blender::Begin() {
    _fruit = fruitParent->Child(EatingData()->ShownPair());
    _fruit->SetActive(true);
    for (Skeleton* half : bowl) ChangeSkeletonSkin(half, EatingData()->PureeVariant());
    // Needs `_fruit`, so it comes after the choice above; it sets the full heap and the empty
    // bowl.
    ShowProgress();
    EatingData()->BabyIdleAni(Baby(), BabyKey("puree_0_{0}_idle"));
    StartRoutine(Intro());
}

void Eating0404Blender::OnDisable() {
    BaseLifeCycle::OnDisable();
    ClearBoundary();
}

// The input manager outlives the scene, and would go on confining every drag.
void Eating0404Blender::ClearBoundary() const {
    // Does nothing before the blender is in the bowl. Exist is asked first, since the manager may
    // already be gone when the scene closes.
    if (_inBowl && InputManager::Exist()) InputManager::Instance()->SetMovableBoundary(nullptr);
}

Routine Eating0404Blender::Intro() {
    co_await After(kPauseSeconds);
    PlaySound("object_appear");
    co_await SlideIn(obj->GetNode());
    EatingData()->SetShadow(true, shadow);
    Offer();
}

void Eating0404Blender::Offer() {
    SetUserTouch(obj->GetNode(), true);
    StartSequence();
}

void Eating0404Blender::StartSequence() {
    GuideTo(obj->GetNode());
    if (_inBowl) ShowingHand(sequenceGuide, hand);
}

void Eating0404Blender::StopSequence() {
    hand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Eating0404Blender::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    _pace.Begin();
    if (_inBowl) {
        PlaySoundNow(kBlenderSound);
        BlenderOn();
    } else {
        StartRoutine(PutInBowl());
    }
}

Routine Eating0404Blender::PutInBowl() {
    SetUserTouch(obj->GetNode(), false);
    EatingData()->SetShadow(false, shadow);
    co_await DoMoveHorizontal(obj->GetNode(), state01Pos->Position(), 0.5f);

    // Set before Offer, because StartSequence adds the pressing hand only in the bowl.
    _inBowl = true;
    ChangeSkeletonOrder(obj, kInBowlOrder);
    InputManager::Instance()->SetMovableBoundary(boundary);
    wideGrip->SetEnabled(true);
    auto* input = obj->GetNode()->Get<UserInput>();
    input->touchCollider = wideGrip;
    input->RefreshColliderData();
    Offer();
    GuideOnce(ShowingHand(Sequence(this), hand));
}

void Eating0404Blender::OnDrag(Node* /*sender*/) {
    _stirring.Stroke(_pace.Frames());
    ShowProgress();
    if (_stirring.IsDone()) StartRoutine(Finish());
}

void Eating0404Blender::OnRelease(Node* /*sender*/) {
    StopSound(kBlenderSound);
    BlenderOff();
    StartSequence();
}

void Eating0404Blender::ShowProgress() const {
    const float left = 1 - _stirring.Progress();
    // At a progress of 0.25, `left` is 0.75: each piece is scaled to 0.875 and the heap to 0.6.
    // The pieces stop at half size, but the heap goes down to 0.
    for (Node* piece : _fruit->Children()) piece->SetLocalScale(std::lerp(kSmallestPiece, 1.f, left));
    fruitParent->SetLocalScale(kHeapScale * left);

    // In a round bowl the puree spreads faster than it rises.
    const float depth = std::sqrt(_stirring.Progress());
    // At the same 0.25 the depth is 0.5 and the width 0.71; both reach 1 together.
    const Vec2 puree{std::sqrt(depth), depth};
    bowl[0]->FindBone("far_puree")->scale = puree;
    bowl[1]->FindBone("near_puree")->scale = puree;
}

void Eating0404Blender::SetRunning(bool running) {
    SetBlenderEffect(running);
    SetAnimation(obj, running ? "move" : "idle", true);
    for (Skeleton* half : bowl) SetAnimation(half, running ? "mix" : "idle", true);
    SetFruitAni(running);
}

void Eating0404Blender::SetBlenderEffect(bool value) const {
    for (Node* splashes : effect) splashes->SetActive(value);
}

void Eating0404Blender::SetFruitAni(bool value) {
    // Empties the list and rewinds the old tweens, because the new moves are relative: started
    // from a shifted piece, they would carry it further off each time.
    for (const Tween& jiggle : std::exchange(_jiggles, {})) jiggle.RewindAndKill();
    if (!value) return;

    for (const Node* piece : _fruit->Children()) {
        const float reach = Random::Range(0.05f, 0.09f);
        // The inner child moves, so the jiggle stays apart from the scale that ShowProgress sets
        // on the piece.
        const Tween jiggle = Tweens::LocalMoveX(piece->Child(0), reach, Random::Range(0.04f, 0.06f));
        _jiggles.push_back(jiggle.SetRelative().SetEase(Curves::ToAndFro()).SetLoops(kForever));
    }
}

Routine Eating0404Blender::Finish() {
    Node* blender = obj->GetNode();
    fruitParent->SetActive(false);
    StopSound(kBlenderSound);
    // The stirring is over, so drags are set free here without waiting for OnDisable.
    ClearBoundary();
    SetUserTouch(blender, false);
    BlenderOff();
    PlaySound("object_disappear");
    co_await Tweens::LocalMoveY(blender, 2, 0.5f).SetRelative();
    co_await GoToOutSide(blender);
    Done();
}
