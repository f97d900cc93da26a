/*
 * Builds the whole workshop scene: the stage manager, the effect pool, the shared record and six
 * stages, of which the choice and the result are put together here. The stages go in by the order
 * of `ArtStages`, because the icons are named by those numbers and the start setting indexes the
 * manager's list with them. The start setting is applied last, since it reaches into stages and
 * steps that must exist by then.
 */
#include "activities/art/art_scene.h"

#include "activities/art/art_staging.h"
#include "activities/art/wreath/art03_wreath.h"

namespace {

constexpr Vec2 kBabyPlace{0, -3.1f};
constexpr float kBabyScale = 1.45f;
/// Below the tallest view, which reaches down to -4.8, with the buns of her hair.
constexpr float kBabyBelow = -7;
constexpr float kIconX = 4.2f;
constexpr float kHeldDollScale = 0.5f;
constexpr float kIconY = 0.4f;

void AddArtEffects() {
    using enum ArtEffect;
    AddEffects({
        {WiltedInBin, "art/leaves", "art_effect_bin"},
        {FreshInBasket, "common/twinkle", "art_effect_basket"},
        {Sorted, "common/stars", "art_effect_sorted"},
        {BloomPlucked, "art/petals"},
        {BudOpened, "art/bloom", "art_effect_bloom"},
        {TwigCut, "art/leaves"},
        {OnWreath, "common/twinkle", "art_effect_stick"},
        {FlowerTied, "art/sparkle"},
        {StickersDone, "common/celebration", "art_effect_done"},
        {Finished, "common/confetti", "art_effect_finish"},
        {DollChosen, "common/stars"},
        {DollMade, "art/magic", "art_effect_magic"},
        {CottonIn, "art/cotton"},
        {SeamClosed, "common/twinkle"},
        {DollSewn, "art/magic", "art_effect_magic"},
        {DecoStuck, "common/twinkle", "art_effect_stick"},
        {DecoDone, "common/celebration", "art_effect_done"},
        {Stitch, "art/needle"},
    });
}

// The node's name is the stage number, which the tap handler turns back into the stage to open.
// The badge lies two orders below the baby, which leaves the order between them for the picture
// that the caller adds.
Node* AddIcon(ArtStage01* stage, Node* row, int firstStage, float x) {
    Node* icon = row->AddChild(std::to_string(firstStage), {x, kIconY});
    AddPicture(icon, "art/icon_badge", Vec2(0), ArtOrder::kBaby - 2);
    WireTouch(MakeTappable(icon, {3, 3}), stage);
    return icon;
}

/// The start setting ("art_start") lets a developer begin in the middle of the workshop, as "STAGE STEP DOLL
/// FABRIC".
void ApplyArtStart(StageManager* manager, ArtStageData* data) {
    constexpr auto kDolls = static_cast<int>(ArtStageData::kDollNames.size());
    constexpr auto kFabrics = static_cast<int>(ArtStageData::kColorNames.size());
    const std::optional<StartPlace> place =
        ApplyStartSetting(manager, Activity(GameId::Art).startSetting, {kDolls, kFabrics});
    if (!place) return;
    // Stages 3 and 4 count as the doll. The others count as the wreath, and so does 5, the result,
    // although its number is above the doll's.
    data->gameId = place->stage >= ArtStages::DollFirst && place->stage != ArtStages::Result
                       ? ArtStageData::kDoll
                       : ArtStageData::kWreath;
    data->dollId = place->more[0];
    data->dollColor = place->more[1];
    // A start past step 0 skips the step held by `objects[0]`, so that step is told to show what
    // it would have left behind.
    if (place->stage == ArtStages::WreathSecond && place->step > 0) {
        manager->stages[place->stage]->Get<CommonStage>()->objects[0]->Get<Art03Wreath>()->ShowPlaced();
    }
}

}  // namespace

void AddWorkshop(Node* stage) {
    AddPicture(stage, "art/workshop", Vec2(0), ArtOrder::kRoom);
}

void AddChoiceStage(StageManager* manager) {
    auto* stage = AddStage<ArtStage01>(manager, "01_choice/");
    Node* root = stage->GetNode();
    AddWorkshop(root);
    // The inner node does the rising: at -7 it holds the baby at -7 - 3.1 = -10.1, and once it
    // reaches local y 0 the baby stands at -3.1.
    stage->babyPos = root->AddChild("babyPos")->AddChild("rising", {0, kBabyBelow});
    stage->baby = AddChosenBaby(stage->babyPos, "art/baby", kBabyPlace, ArtOrder::kBaby, kBabyScale);

    Node* row = root->AddChild("icons");
    // The pictures on the icons lie on the workshop's own page, so that the choice loads no stage's pages.
    Node* wreath = AddIcon(stage, row, ArtStages::WreathFirst, -kIconX);
    AddPicture(wreath, "art/icon_wreath", Vec2(0), ArtOrder::kBaby - 1);
    Node* doll = AddIcon(stage, row, ArtStages::DollFirst, kIconX);
    AddPicture(doll, "art/icon_doll@brown", Vec2(0), ArtOrder::kBaby - 1);
    stage->icon = {wreath, doll};
    stage->particle = AddParticles(root, "art/sparkle", Vec2(0), ArtOrder::kBaby + 5);
    // Stays off until an icon is tapped; the stage then moves it to that icon and switches it on.
    stage->particle->emitting = false;
}

void AddResultStage(StageManager* manager) {
    auto* stage = AddStage<ArtStage06>(manager);
    AddWorkshop(stage->GetNode());
    stage->baby = AddChosenBaby(stage->GetNode(), "art/baby", kBabyPlace, ArtOrder::kBaby, kBabyScale);
    stage->dollSk = AddSkeleton(stage->GetNode(), "art/doll/held", Vec2(0), ArtOrder::kBaby + 1);
    // The doll is sized from the baby, 1.45 * 0.5 = 0.725, so the two keep their proportion when
    // the baby's scale changes.
    stage->dollSk->GetNode()->SetLocalScale(kBabyScale * kHeldDollScale);
    // Hidden until the result stage finds that a doll was made.
    stage->dollSk->GetNode()->SetActive(false);
}

void BuildArtScene() {
    StageManager* manager = AddStageManager("art", "bgm_flower");
    AddBackButton(manager);
    AddArtEffects();
    auto* data = Node::Create("ArtStageData")->Add<ArtStageData>();

    AddChoiceStage(manager);
    AddFlowerStage(manager);
    AddWreathStage(manager);
    AddDollStage(manager);
    AddDecoStage(manager);
    AddResultStage(manager);

    ApplyArtStart(manager, data);
}
