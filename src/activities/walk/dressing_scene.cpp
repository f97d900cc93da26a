/*
 * Builds the node tree of the dressing stage and fills in the fields that Walk01Stage02 works
 * with: the baby and its drop zone, the holders for worn things, the pegs, the two pools and the
 * done button. Hats and clothes start hidden in their pools, while the pegs supply only empty
 * places for them. Touches run from an item's input to the stage's handlers, with one pair for
 * hats and another for clothes.
 */
#include "activities/walk/walk01_stage02.h"
#include "activities/walk/walk_staging.h"
#include "framework/widgets/common_done_button.h"

namespace {

constexpr std::array kHats{"hat_0", "hat_1", "hat_2", "hat_3", "hat_4"};
constexpr std::array kOutfits{"stripes", "dots", "sailor", "flowers", "frog"};
// Indexed by peg number, so it needs at least Walk01Stage02::kPegs entries.
constexpr std::array kPegX{1.15f, 2.9f, 4.65f};
constexpr float kHookY = 2.1f;
constexpr float kHatY = 0.95f;
constexpr float kHangerY = -0.2f;
constexpr float kHolderDrop = -0.85f;
constexpr float kHatScale = 0.6f;
constexpr float kOutfitScale = 1.15f;
constexpr Vec2 kBabyPlace{-3.3f, -3.0f};
/// Small enough for the tallest hat's ears to stay below the top of a wide screen.
constexpr float kBabyScale = 1.2f;
/// The whole of the baby, from its feet to the ears of its tallest hat.
constexpr Vec2 kOnTheBaby{0, 2.9f};
constexpr Vec2 kBabySize{3.6f, 6.2f};
constexpr Vec2 kDoneButton{-0.9f, 2.55f};
constexpr int kPegOrder = 4;
constexpr int kHungOrder = 5;
constexpr int kButtonOrder = 40;

/// Waits hidden in `pool` until a peg takes it.
Node* AddWearable(Node* pool, const std::string& name, const std::string& picture, float scale, Vec2 size,
                  Vec2 offset) {
    Node* item = pool->AddChild(name);
    item->SetActive(false);
    // The scale goes on the picture's own node, not on the item, so the touch box keeps its given
    // size: a hat is drawn at 0.6 but still takes touches over 1.7 by 1.4.
    AddPicture(item, picture, Vec2(0), kHungOrder)->GetNode()->SetLocalScale(scale);
    MakeDraggable(item, size, offset);
    return item;
}

}  // namespace

void AddDressingStage(StageManager* manager) {
    auto* stage = AddStage<Walk01Stage02>(manager);
    Node* node = stage->GetNode();
    AddPicture(node, "walk/wardrobe/room", Vec2(0), WalkOrder::kRoom);
    stage->sk = AddChosenBaby(node, "walk/baby", kBabyPlace, WalkOrder::kBaby, kBabyScale);
    // The baby is placed by its feet, so the zone is raised by kOnTheBaby to cover it; its centre
    // comes to {-3.3, -0.1}.
    stage->target = AddZone(node, "baby zone", kBabyPlace + kOnTheBaby, kBabySize);
    stage->equipment = {node->AddChild("worn hat"), node->AddChild("worn clothes")};
    for (Ref<Node>& holder : stage->equipment) holder->SetActive(false);

    stage->hatPosParent = node->AddChild("hooks");
    stage->ClothesPosParent = node->AddChild("hangers");
    for (int i = 0; i < Walk01Stage02::kPegs; ++i) {
        const std::string number = std::to_string(i);
        AddPicture(node, "walk/wardrobe/hook", {kPegX[i], kHookY}, kPegOrder);
        // Hat and clothes places alternate in idleTransforms: peg i has its hat at 2 * i and its
        // clothes at 2 * i + 1, so peg 1 owns entries 2 and 3. Reordering these pushes changes
        // those indices.
        stage->idleTransforms.push_back(stage->hatPosParent->AddChild(number, {kPegX[i], kHatY}));
        Node* hanger = stage->ClothesPosParent->AddChild("hanger", {kPegX[i], kHangerY});
        stage->idleTransforms.push_back(hanger->AddChild(number, {0, kHolderDrop}));
        AddPicture(hanger, "walk/wardrobe/hanger", Vec2(0), kPegOrder);
    }

    stage->hatParent = node->AddChild("hat pool");
    for (const char* hat : kHats) {
        Node* item = AddWearable(stage->hatParent, hat, fmt::format("walk/wardrobe/{}", hat), kHatScale,
                                 {1.7f, 1.4f}, {0, 0.55f});
        WireTouch(item->Get<UserInput>(), stage->Bind(&Walk01Stage02::OnClickHat), {},
                  stage->Bind(&Walk01Stage02::OnReleaseHat));
    }
    stage->ClothesParent = node->AddChild("clothes pool");
    const std::string baby = TendraGameData::Instance()->GetBabyName();
    for (const char* outfit : kOutfits) {
        Node* item = AddWearable(stage->ClothesParent, baby + "+" + outfit,
                                 fmt::format("walk/wardrobe/romper@{}", outfit), kOutfitScale, {1.6f, 1.8f},
                                 {0, 0.35f});
        WireTouch(item->Get<UserInput>(), stage->Bind(&Walk01Stage02::OnClick), {},
                  stage->Bind(&Walk01Stage02::OnRelease));
    }

    stage->done = AddDoneButton(node, kDoneButton, kButtonOrder);
    // The handler sits on the button's first child, which must exist and have a UserInput. The
    // stage is still handed the button itself, not the child that was pressed.
    Node* face = stage->done->doneButton->Child(0);
    face->Get<UserInput>()->onPress.Add(stage->Bind(
        [stage, button = stage->done->doneButton](UserInput*) { stage->OnClickDonButtonSound(button); }));
}
