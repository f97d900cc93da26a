#include "activities/eating/feeding/eating0405_bib.h"

void Eating0405Bib::Init(Skeleton* sk, Action done) {
    _baby = sk;
    callback = std::move(done);
    EatingData()->BabyIdleAni(sk, BabyKey("meal_0_{0}_idle"));
    bibSprite->sprite = bibSprites.at(TendraGameData::Instance()->ChosenBaby());
    BringIn();
}

void Eating0405Bib::OnPlaced() {
    PlaySound("meal_0_bib_stick");
    obj->SetActive(false);
    SetSkeletonSlot(_baby, "bib", "bib");
    PlayEffect(EatingEffect::BibOn, target->GetNode()->Position());
    DelayCallback(kAdmireSeconds, callback);
}
