/*
 * Dresses the baby in the bib: once dropped on the chest, the dragged picture is hidden, the
 * baby's skeleton shows its own, and the step ends after a pause.
 */
#include "activities/eating/feeding/eating0405_bib.h"

void Eating0405Bib::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("meal_0_{0}_idle"));
    bibSprite->sprite = bibSprites.at(TendraGameData::Instance()->ChosenBaby());
    BringIn();
}

void Eating0405Bib::OnPlaced() {
    PlaySound("meal_0_bib_stick");
    obj->SetActive(false);
    SetSkeletonSlot(Baby(), "bib", "bib");
    PlayEffect(EatingEffect::BibOn, target->GetNode()->Position());
    DelayCallback(kAdmireSeconds, Bind([this] { Done(); }));
}
