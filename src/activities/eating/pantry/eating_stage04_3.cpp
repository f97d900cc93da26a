/*
 * Takes the shown fruit pair from the plate to the steamer: TipIn moves the pieces over and puts
 * the lid on, and Cook fades them to their steamed look before the next stage loads.
 */
#include "activities/eating/pantry/eating_stage04_3.h"

namespace {

constexpr int kInFrontOfFruit = 15;
constexpr float kSteamSeconds = 4;
constexpr float kTippedSeconds = 2;

}  // namespace

void EatingStage04_3::Begin() {
    SetAniName(aniName);
    InitStep();
}

void EatingStage04_3::InitStep() {
    _fruit = fruitGroups->Child(EatingData()->ShownPair());
    _fruit->SetActive(true);
    BringIn();
}

Routine EatingStage04_3::TipIn() {
    co_await MoveOnto(obj, target);
    PlaySound("puree_5_ingredient_put_in");
    // Taken off the plate before Tip, so that the pieces don't turn with it.
    _fruit->SetParent(target->GetNode());
    steamerFront->sortingOrder = kInFrontOfFruit;
    SetFalling(_fruit, true);
    co_await Tip(obj, kTippedSeconds);
    co_await Cover(lib);
}

Routine EatingStage04_3::Cook() {
    PlaySound("puree_5_induction_on");
    for (const Node* piece : _fruit->Children()) {
        // InQuart keeps the raw look nearly solid while the steamed one comes in: halfway, at 2 s,
        // its alpha is still 1 - 0.0625, about 0.94.
        Tweens::Fade(piece->Get<SpriteRenderer>(), 0, kSteamSeconds).SetEase(Ease::InQuart);
        Tweens::Fade(piece->Child(0)->Get<SpriteRenderer>(), 1, kSteamSeconds);
    }
    co_await After(kSteamSeconds);

    SwitchOff();
    PlayEffect(EatingEffect::Done);
    co_await GoToOutSide(lib, Side::Top, 10);
    co_await After(kAdmireSeconds);
    StageManager::Instance()->SetStageWithFade(stageIndex + 1);
}
