/*
 * Stages the last part of the bath: the baby on its chair, the lotion close-up and then the
 * diaper. The lotion step gets a popup with a second, larger baby, whose child nodes carry the
 * areas to rub. `Bath04Popup` looks these nodes up by index, so the order in which they are added
 * here is part of its contract.
 */
#include "activities/bath/bath_scenes.h"
#include "activities/bath/bath_staging.h"
#include "activities/bath/care/bath04_desper.h"
#include "activities/bath/care/bath04_popup.h"

namespace {

constexpr Vec2 kChairPlace{-0.3f, -3.1f};
constexpr float kBabyScale = 1.25f;
constexpr Vec2 kCloseUpPlace{0, -2.2f};
constexpr float kCloseUpScale = 1.5f;
/// Where the close-up starts, and the rise that frames the tummy.
constexpr float kCloseUpLowered = -0.5f;
constexpr float kAreaScale = 0.45f;
/// Where the lotion lands, and lands again for the second area once the close-up has risen: on the tummy,
/// above the legs, not on the face.
constexpr Vec2 kDollopPlace{0, -1.4f};
constexpr float kBrushRadius = 34;

struct LotionArea {
    const char* name;
    /// In the close-up baby's own units.
    Vec2 place;
};
// At the close-up's scale of 1.5 the tummy lies at -2.2 - 0.5 + 1.05 * 1.5 = -1.125 in the panel.
// After the rise of 0.5 the legs lie at -2.2 + 0.3 * 1.5 = -1.75. The dollop's -1.4 falls between
// the two, so one landing place serves both.
constexpr std::array<LotionArea, 2> kAreas{{{"tummy", {0, 1.05f}}, {"legs", {0, 0.3f}}}};

void AddLotionArea(Skeleton* closeUp, const LotionArea& area) {
    const std::string picture = fmt::format("bath/care/cream_{}", area.name);
    SpriteRenderer* outline =
        AddPicture(closeUp->GetNode(), picture + "_outline", area.place, BathOrder::kPopup + 4);
    // Invisible until the finger presses the point, when `Bath04Popup` fades it in.
    outline->color.a = 0;
    Node* zone = outline->GetNode();
    zone->SetLocalScale(kAreaScale);
    auto* sheet = zone->AddChild("lotion")->Add<Scratch>();
    // Has to be the sheet's first child, as `SoakIn` fades the renderer it finds there.
    sheet->GetNode()->AddChild("sheet")->Add<SpriteRenderer>();
    sheet->brushRadius = static_cast<int>(kBrushRadius);
    // Between the close-up baby at 2 over the popup and the outline at 4, so the lotion lies on
    // the skin and inside its line.
    sheet->sketchOrder = BathOrder::kPopup + 3;
}

void AddLotionStep(CommonBabyStage* stage) {
    auto* step = AddStep<Bath04Popup>(stage);
    step->popup = AddPopup(step->GetNode(), BathOrder::kPopup);
    Node* panel = step->popup->popup;
    Node* frame = panel->AddChild("close-up", kCloseUpPlace);
    step->babySk =
        AddChosenBaby(frame, "bath/baby", {0, kCloseUpLowered}, BathOrder::kPopup + 2, kCloseUpScale);
    // The areas are to be the close-up baby's first two children, tummy then legs: the step reads
    // them as `Child(0)` and `Child(1)`.
    for (int area = 0; area < 2; ++area) {
        AddLotionArea(step->babySk, kAreas[area]);
        step->pictures[area] = fmt::format("bath/care/cream_{}", kAreas[area].name);
    }
    step->brush = "bath/paint/brush";

    Node* bottlePlace = panel->AddChild("bottle place", {2.8f, -1.9f});
    step->bottle = AddSkeleton(bottlePlace, "bath/care/lotion", {kOutOfView, 0}, BathOrder::kPopup + 6);
    // A holder of its own lets the step send the point back to the landing place by setting its
    // local position to zero.
    Node* dollopPlace = panel->AddChild("dollop place", kDollopPlace);
    step->point = AddPicture(dollopPlace, "bath/care/dollop", Vec2(0), BathOrder::kPopup + 7)->GetNode();
    step->point->SetLocalScale(0);
    // A separate pass, because the point that serves both sheets as a brush is created after them.
    for (int area = 0; area < 2; ++area) {
        Scratch* sheet = step->babySk->GetNode()->Child(area)->Child(0)->Get<Scratch>();
        sheet->brushPosition = step->point;
    }
    // Hung on the point, so the particles come from wherever the finger spreads the lotion.
    step->particle = AddBathParticlesOff(step->point, "bath/lotion", Vec2(0), BathOrder::kPopup + 8);
    step->movableInput = AddZone(panel, "lotion bounds", Vec2(0), {8, 5});
    WireTouch(MakeDraggable(step->point, {1.4f, 1.4f}), step);
}

void AddDiaperStep(CommonBabyStage* stage, Skeleton* baby) {
    auto* step = AddStep<Bath04Desper>(stage);
    Node* node = step->GetNode();
    step->hand = AddHelpingHand(node, {3.6f, -1.8f}, BathOrder::kHand);
    step->parent = AddHandHolder(node, "diaper", step->hand);
    step->obj = AddPicture(step->parent, "bath/care/diaper", Vec2(0), BathOrder::kCarried)->GetNode();
    step->obj->SetLocalScale(0.8f);
    step->target = AddZone(baby->GetNode(), "baby", {0, 1.2f}, {2.6f, 2.8f});
    step->cue = baby->GetNode();
    WireTouch(MakeDraggable(step->obj, {2.2f, 1.8f}), step);
}

}  // namespace

void AddBathCareStage(StageManager* manager) {
    auto* stage = AddStage<CommonBabyStage>(manager);
    Node* node = stage->GetNode();
    AddPicture(node, "bath/room", Vec2(0), BathOrder::kRoom);
    Node* chair = AddPicture(node, "bath/chair", kChairPlace, BathOrder::kChair)->GetNode();
    chair->SetLocalScale(kBabyScale);
    // The chair's scale applies to its child too: 0.9 here puts the baby 0.9 * 1.25 = 1.125 above
    // the chair's place.
    stage->baby = AddChosenBaby(chair, "bath/baby", {0, 0.9f}, BathOrder::kBabyOnChair);
    AddLotionStep(stage);
    AddDiaperStep(stage, stage->baby);
}
