#include "activities/eating/kitchen_staging.h"

#include "activities/eating/hob_step.h"
#include "engine/physics/rigidbody.h"

namespace {

enum Order { kRoom, kChair, kBaby, kEdge = 4, kShadow, kHob, kOffButton, kOnButton, kLid = 18, kSteam };

constexpr float kShadowPictureWidth = 2;
constexpr int kBowlLevels = 4;

Skeleton* AddSeatedBaby(Node* parent, Vec2 seat, float scale) {
    AddPicture(parent, "eating/high_chair", seat, kChair)->GetNode()->SetLocalScale(scale);
    return AddChosenBaby(parent, "eating/baby", seat, kBaby, scale);
}

/// The whole baby in a tall chair behind the counter: its feet just clear the counter, which hides the
/// chair's legs, and its head stays clear of the top of the widest screen. The baby is at its own size there,
/// since any smaller would have its pictures read from the smaller copies of their page, which cost memory.
constexpr Vec2 kKitchenSeat{-4.2f, 0.42f};

/// Puree that is staged before the fruits are chosen, and takes their colours when it is shown.
class PureePicture : public SpriteRenderer {
public:
    PureePicture(std::string picture, int order) : SpriteRenderer({}, order), _picture(std::move(picture)) {}

protected:
    void OnEnable() override { sprite = Sprite::Find(_picture + "@" + EatingData()->PureeVariant()); }

private:
    std::string _picture;
};

}  // namespace

Skeleton* AddKitchen(Node* stage) {
    AddPicture(stage, "eating/kitchen", {0, 0}, kRoom);
    Skeleton* baby = AddSeatedBaby(stage, kKitchenSeat, 1);
    // Over the foot of the chair's back, and under the baby.
    AddPicture(stage, "eating/high_chair_legs", kKitchenSeat, kChair);
    baby->Play("kitchen/idle_01", true);
    AddPicture(stage, "eating/counter_edge", {0, 0}, kEdge);
    return baby;
}

void AddDiningRoom(Node* stage) {
    AddPicture(stage, "eating/dining", {0, 0}, kRoom);
    AddPicture(stage, "eating/table_edge", {0, 0}, kEdge);
}

Skeleton* AddBabyAtTable(Node* parent, float x) {
    return AddSeatedBaby(parent, {x, -1.92f}, 1.5f);
}

SpriteRenderer* AddShadow(Node* parent, Vec2 position, float width) {
    SpriteRenderer* shadow = AddPicture(parent, "eating/shadow", position, kShadow);
    shadow->GetNode()->SetLocalScale({width / kShadowPictureWidth, 1});
    return shadow;
}

Skeleton* AddProp(Node* parent, const std::string& rig, int order, std::string_view animation,
                  Vec2 position) {
    Skeleton* prop = AddSkeleton(parent, rig, position, order);
    prop->Play(animation, true);
    return prop;
}

ParticleSystem* AddIdleParticles(Node* parent, const std::string& effect, Vec2 position, int order) {
    ParticleSystem* particles = AddParticles(parent, effect, position, order);
    SetParticleEmission(particles, false);
    return particles;
}

Hob AddHob(Node* parent, Vec2 position) {
    constexpr Vec2 kButton{0, -0.86f};
    Skeleton* skeleton = AddProp(parent, "eating/hob", kHob, "off", position);
    const Hob hob{skeleton, AddPicture(skeleton->GetNode(), "eating/button_off", kButton, kOffButton),
                  AddPicture(skeleton->GetNode(), "eating/button_on", kButton, kOnButton)};
    hob.onButton->SetEnabled(false);
    MakeTappable(hob.onButton->GetNode(), {1.8f, 1.4f});
    return hob;
}

Hob AddHob(Node* parent, Vec2 position, HobStep* step) {
    const Hob hob = AddHob(parent, position);
    step->inductionSk = hob.skeleton;
    step->offButton = hob.offButton;
    step->onButton = hob.onButton;
    WireTouch(hob.onButton->GetNode()->Get<UserInput>(), step->Bind(&HobStep::OnClickOnButton));
    return hob;
}

Steamer AddSteamer(Node* hob, int order) {
    Node* node = hob->AddChild("steamer", {0, -0.08f});
    // The walls go on unseen above the rim, to catch what is poured wide.
    node->Add<Barrier>(std::vector<Vec2>{
        {-2, 4}, {-1.32f, 1.8f}, {-1.32f, 0.62f}, {1.32f, 0.62f}, {1.32f, 1.8f}, {1.6f, 2.1f}});
    Node* rim = node->AddChild("rim", {0, 1.7f});
    return {node, AddPicture(node, "eating/steamer_back", {0, 0}, order),
            AddPicture(node, "eating/steamer_front", {0, 0}, order + 1),
            AddPicture(rim, "eating/steamer_lid", {0, 6}, kLid)->GetNode(),
            AddIdleParticles(rim, "eating/steam_wide", {0, 0.4f}, kSteam)};
}

Bowl AddBowl(Node* parent, Meal meal, Vec2 position, int order) {
    const std::string dish = meal == Meal::Puree ? "eating/puree" : "eating/food";
    Node* node = parent->AddChild("bowl", position);
    AddPicture(node, dish + "_bowl_back", {0, 0}, order);
    Node* levels = node->AddChild("levels");
    for (int level = 0; level < kBowlLevels; ++level) {
        const std::string picture = fmt::format("{}_{}", dish, level);
        const SpriteRenderer* food = meal == Meal::Puree
                                         ? levels->AddChild("puree")->Add<PureePicture>(picture, order + 1)
                                         : AddPicture(levels, picture, {0, 0}, order + 1);
        food->GetNode()->SetActive(level == 0);
    }
    AddPicture(node, dish + "_bowl_front", {0, 0}, order + 3);
    return {node, levels};
}

std::vector<std::string> FruitPiecePictures(int pair) {
    std::vector<std::string> pictures;
    if ((pair & Fruit::Apple) != 0) pictures.emplace_back("eating/apple_piece");
    if ((pair & Fruit::Banana) != 0) pictures.emplace_back("eating/banana_piece");
    if ((pair & Fruit::Avocado) != 0) pictures.emplace_back("eating/avocado_piece");
    return pictures;
}
