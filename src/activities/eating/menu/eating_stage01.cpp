/*
 * Slides in the baby and the menu, then waits for a tap on one of the items. ShowMenu turns touch
 * on once the menu has arrived, and OnClick turns it off before it starts Begin. Begin reports and
 * narrates the choice, records the meal and fades to the stage whose number is the item's name.
 */
#include "activities/eating/menu/eating_stage01.h"

#include "module/native/firebase_manager.h"

namespace {

struct MenuItem {
    int firstStage;
    const char* content;
    const char* narration;
};

constexpr std::array kMenu{
    MenuItem{EatingStages::Milk, "eat_powderedmilk_{0}", "narr_babysitter_10"},
    MenuItem{EatingStages::Washing, "eat_babyfood_{0}", "narr_babysitter_11"},
    MenuItem{EatingStages::FruitChoice, "eat_puree_{0}", "narr_babysitter_12"},
};

}  // namespace

void EatingStage01::InitStep() {
    ShowChosenBaby(baby);
    EatingData()->BabyMenuAni(baby, BabyKey("meal_0_{0}_idle"));
    PlaySound("narr_babysitter_09");
    StartRoutine(ShowMenu());
}

Routine EatingStage01::ShowMenu() {
    co_await After(kPauseSeconds);
    PlaySound("object_appear");
    Tweens::LocalMoveX(babyPos, 0, 1);
    co_await SlideIn(menuPos, 1);
    Pulse(Random::Pick(menuPos->Children()), 1.1f);
    StartSequence();
    SetInput(true);
}

void EatingStage01::SetInput(bool value) const {
    for (Node* item : menuPos->Children()) SetUserTouch(item, value);
}

void EatingStage01::StartSequence() {
    SetGuide(ObjectTouchGuideRandom(menuPos));
}

void EatingStage01::OnClick(Node* sender) {
    SetInput(false);
    PlaySound("object_select_03");
    StopSequence();
    PlayEffect(EatingEffect::MenuChosen, sender->Position());
    SetSkeletonAnimation(baby, StageAni("idle_02"), true);
    StartRoutine(Begin(sender));
}

Routine EatingStage01::Begin(Node* item) {
    // The name has to be a number, since std::stoi throws on anything else. AddItem in
    // menu_scene.cpp writes it with std::to_string.
    const int firstStage = std::stoi(item->Name());
    for (const MenuItem& entry : kMenu) {
        if (entry.firstStage != firstStage) continue;
        FirebaseManager::Instance()->ContentsClick(BabyKey(entry.content));
        PlaySound(entry.narration);
    }
    co_await ObjectCommonAnimationWave(item);
    co_await After(kPauseSeconds);
    // Taken from the item's place among its siblings, so another child put before the items would
    // shift the meal but not the stage.
    EatingData()->eatingMenu = static_cast<Meal>(item->SiblingIndex());
    StageManager::Instance()->SetStageWithFade(firstStage);
}
