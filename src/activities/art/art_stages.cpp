/*
 * Runs the opening choice, the passage from one stage to the next and the closing scene. The
 * choice lifts the baby in, opens the icons to touch and, after a tap, fades to the stage that the
 * icon's name spells and records what is being made. The closing stage reads that record to pick
 * its sound and animation and to dress the baby, so it shows only what the stages before have
 * written there.
 */
#include "activities/art/art_stages.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr float kRiseDelay = 1;
constexpr float kRiseSeconds = 0.5f;
constexpr float kChoiceSeconds = 2;
constexpr float kResultSeconds = 3;

/// The spot on the wreath that shows each flower on the baby: centre, right and left. Spots 3 and 4 face
/// away.
constexpr std::array<const char*, 3> kFlowerSlots{"flower_c", "flower_r", "flower_l"};
constexpr int kFirstMuffler = 4;
constexpr int kFirstRibbon = 7;

}  // namespace

void ArtStage01::Begin() {
    SetAniName(aniName);
    ShowChosenBaby(baby);
    StartRoutine(Rise());
}

Routine ArtStage01::Rise() {
    co_await After(kRiseDelay);
    PlaySound("object_appear");
    PlaySound(BabyKey("art_0_{0}_appear"));
    co_await RiseIn(babyPos, kRiseSeconds);
    PlaySound("art_0_baby_pacifier");
    PlaySound("narr_babysitter_27_art");
    ArtData()->BabyIdleAni(baby);
    // The icons open once the rise has been awaited, just before the guide that points at them
    // starts.
    SetIconEnabled(true);
    StartSequence();
}

void ArtStage01::StartSequence() {
    SetGuide(ObjectTouchGuideRandom(icon[0]->Parent()));
}

void ArtStage01::SetIconEnabled(bool value) const {
    for (const Ref<Node>& each : icon) SetUserTouch(each, value);
}

void ArtStage01::OnClick(Node* sender) {
    // Both icons close before the routine starts, so that a second tap can't begin another choice
    // during its two-second wait.
    SetIconEnabled(false);
    StartRoutine(Choose(sender));
}

Routine ArtStage01::Choose(Node* chosen) {
    const int id = NumberOf(chosen);
    particle->GetNode()->SetPosition(chosen->Position());
    SetParticleEmission(particle, true);
    ObjectCommonAnimationWave(chosen, 1, 0.15f);
    PlaySound(BabyKey("art_0_{0}_joy"));
    SetAnimation(baby, StageAni("joy"), true);
    PlaySound("art_0_select");
    if (id == ArtStages::WreathFirst)
        FirebaseManager::Instance()->ContentsClick(BabyKey("making_flower_{0}"));
    if (id == ArtStages::DollFirst) FirebaseManager::Instance()->ContentsClick(BabyKey("making_doll_{0}"));

    co_await After(kChoiceSeconds);
    SetParticleEmission(particle, false);
    StageManager::Instance()->SetStageWithFade(id);
    // Icon 1 gives 0, `kWreath`, and icon 3 gives 2, `kDoll`. The record's constants must
    // therefore stay one below the stage numbers.
    ArtData()->gameId = id - 1;
}

void ArtStage02::OnStageDone() {
    // Goes by the order of the manager's list: the stage at index 3 opens the one at 4.
    StageManager::Instance()->SetAdStageWithFade(stageIndex + 1);
}

void ArtStage06::Begin() {
    SetAniName(aniName);
    ShowChosenBaby(baby);
    StageManager::Instance()->Complete(kResultSeconds);
    const int made = ArtData()->gameId;
    if (made == ArtStageData::kWreath) {
        PlaySound("narr_babysitter_30_flower");
        SetAnimation(baby, "03_wreath/happy", true);
    } else if (made == ArtStageData::kDoll) {
        PlaySound("doll_2_tumo_praise");
        SetAnimation(baby, "05_deco/happy", true);
    }
    PlaySound(BabyKey("art_{0}_finish"));
    PlayEffect(ArtEffect::Finished);
    Dress();
}

void ArtStage06::Dress() const {
    const ArtStageData& made = *ArtData();
    if (made.gameId == ArtStageData::kWreath) {
        SetSkeletonSlot(baby, "wreath", "wreath");
        for (int flower = 0; flower < ArtStageData::kFlowers; ++flower) {
            const int spot = made.popupFlowerArray.at(flower);
            // With flower 4 on spot 1, the slot "flower_r" shows "flower_4". A flower on spot 3 or
            // 4 has no slot here and is passed over.
            if (spot < std::ssize(kFlowerSlots))
                SetSkeletonSlot(baby, kFlowerSlots.at(spot), fmt::format("flower_{}", flower));
        }
        const std::array<const char*, 2> stickerSlots{"sticker_l", "sticker_r"};
        for (int side = 0; side < 2; ++side) {
            // Sticker numbers start at 0; a negative entry leaves the slot untouched.
            if (made.stickerArray.at(side) >= 0) {
                SetSkeletonSlot(baby, stickerSlots.at(side),
                                fmt::format("sticker_{}", made.stickerArray.at(side)));
            }
        }
    } else if (made.gameId == ArtStageData::kDoll) {
        Node* doll = dollSk->GetNode();
        doll->SetActive(true);
        baby->Follow("body", doll);
        dollSk->Play("hug", true);
        // Doll 0 in fabric 1 gives "bear_brown", so the entries of both name lists must match the
        // names used in the skeleton.
        SetSkeletonSlot(dollSk, "doll",
                        fmt::format("{}_{}", ArtStageData::kDollNames.at(made.dollId),
                                    ArtStageData::kColorNames.at(made.dollColor)));
        // Eyes and mouth start at 0 in the record, so they need no test. The three entries after
        // them start at -1 and are passed over while nothing was chosen.
        SetSkeletonSlot(dollSk, "eye", fmt::format("eye_{}", made.decoArray[0]));
        SetSkeletonSlot(dollSk, "mouth", fmt::format("mouth_{}", made.decoArray[1]));
        if (made.decoArray[2] != -1) SetSkeletonSlot(dollSk, "hat", fmt::format("hat_{}", made.decoArray[2]));
        if (made.decoArray[3] != -1) {
            // The record numbers hats, mufflers and ribbons in one run, while the pictures count
            // from 0 within each kind: 5 gives "muffler_1".
            SetSkeletonSlot(dollSk, "muffler", fmt::format("muffler_{}", made.decoArray[3] - kFirstMuffler));
        }
        if (made.decoArray[4] != -1) {
            // In the same way, 9 gives "ribbon_2".
            SetSkeletonSlot(dollSk, "ribbon", fmt::format("ribbon_{}", made.decoArray[4] - kFirstRibbon));
        }
    }
}
