#include "play_room/reward/reward_scene.h"

#include "play_room/common/room_staging.h"
#include "play_room/reward/baby_manager.h"
#include "play_room/reward/baby_script.h"
#include "play_room/reward/object_manager.h"
#include "play_room/reward/reward_effects.h"
#include "play_room/reward/reward_manager.h"

namespace {

constexpr float kWidth = 26;
constexpr Rect kFloor{{-kWidth / 2, -5.6f}, {kWidth / 2, -0.3f}};
/// Where the camera can rest, a baby at this distance from the middle is still in view.
constexpr float kSideWall = 11.9f;

constexpr int kBackdropOrder = -10;
constexpr int kMatOrder = -5;
constexpr int kShadowOrder = 0;
constexpr int kButtonOrder = 1000;
constexpr int kBlockerOrder = BabyManager::kHeldOrder + 1;

/// The toys' rigs show their babies at this scale too.
constexpr float kBabyScale = 0.6f;
constexpr std::array<Vec2, TendraGameData::kBabyCount> kBabyPlaces{
    {{-0.45f, -3.05f}, {-4.7f, -2.7f}, {4.7f, -2.8f}, {0.65f, -2.75f}}};

/// Tall toys stand along the wall and low ones in front, in the gaps between them.
struct Row {
    float y;
    /// Round a toy's foot, where a baby let go plays with it.
    Rect playSpot;
};
constexpr Row kBackRow{-0.65f, {{-1.5f, -0.7f}, {1.5f, 3}}};
constexpr Row kFrontRow{-2.6f, {{-1.4f, -0.9f}, {1.4f, 1.5f}}};
constexpr Vec2 kFootprint{2.8f, 0.5f};
/// A toy whose play spot reaches this far from the middle stands at an end of the room.
constexpr float kEndToyReach = 10;

struct ToyPlan {
    /// Of its rig and its sounds.
    const char* name;
    Row row;
    float x;
    /// That of its gift in the play room's gauge.
    const char* wrapping;
};
constexpr std::array<ToyPlan, TendraGameData::kMaxRewardCount + 1> kToys{{
    {"horse", kBackRow, 0, "orange"},
    {"drums", kFrontRow, -2.5f, "purple"},
    {"slide", kBackRow, 4.8f, "teal"},
    {"pool", kFrontRow, 2.5f, "orange"},
    {"swing", kBackRow, -4.8f, "purple"},
    {"car", kFrontRow, 7.3f, "teal"},
    {"blocks", kFrontRow, -7.3f, "orange"},
    {"trampoline", kBackRow, -9.6f, "purple"},
    {"rocket", kBackRow, 9.6f, "teal"},
}};

std::string BabyNodeName(const char* baby) {
    return fmt::format("{}_baby", baby);
}

void StageLooks(RewardManager* manager) {
    manager->background = Node::Create("background");
    for (const char* look : {"reward/room", "reward/garden"}) {
        manager->backgrounds.emplace_back(
            AddPicture(manager->background, look, Vec2(0), kBackdropOrder)->GetNode());
    }
    manager->SetBackground(0);
}

/// A finger near the screen's edge slides the room on, so a baby let go over the outer half of a toy at an
/// end of the room comes down past it: such a toy takes a drop up to the side wall.
Rect PlaySpot(const ToyPlan& plan) {
    Rect spot = plan.row.playSpot;
    if (std::abs(plan.x) + spot.max.x < kEndToyReach) return spot;
    if (plan.x < 0) {
        spot.min.x = -kSideWall - plan.x;
    } else {
        spot.max.x = kSideWall - plan.x;
    }
    return spot;
}

ObjectScript* AddToy(Node* body, const ToyPlan& plan) {
    Skeleton* sk = AddSkeleton(body, fmt::format("reward/{}", plan.name));
    sk->Play("idle", true);
    auto* toy = sk->GetNode()->Add<ObjectScript>();
    toy->sk = sk;
    toy->objName = plan.name;
    const Rect spot = PlaySpot(plan);
    toy->playSpot = sk->GetNode()->Add<BoxCollider>(spot.Size(), spot.Center());
    toy->endPosition = sk->FindBone("exit")->position;

    toy->findParent = body->AddChild("rider");
    sk->Follow("baby", toy->findParent);
    for (const char* baby : TendraGameData::babyName) toy->findParent->AddChild(BabyNodeName(baby));
    toy->effectParent = body->AddChild("effects");
    for (const char* effect : {"reward/fun_hearts", "reward/fun_stars", "reward/fun_notes"}) {
        AddParticles(toy->effectParent, effect, Vec2(0), -1);
    }
    toy->SetEffect(false);
    return toy;
}

void AddRewardObject(ObjectManager* manager, Node* parent, const ToyPlan& plan) {
    const int index = static_cast<int>(manager->objects.size());
    RewardObject& object = manager->objects.emplace_back();
    object.root = parent->AddChild(fmt::format("{}_place", plan.name), {plan.x, plan.row.y});
    object.root->Add<SortingGroup>();

    // Outside the group, so that a baby behind the toy is not under the mat.
    object.spot =
        AddPicture(parent, fmt::format("reward/mat@{}", plan.wrapping), object.root->Position(), kMatOrder)
            ->GetNode();

    // Its order ranks its touches among the babies'.
    const int order = BabyManager::DepthOrder(plan.row.y);
    object.box = AddSkeleton(object.root, "reward/gift", Vec2(0), order, plan.wrapping);
    Node* box = object.box->GetNode();
    box->SetName(fmt::format("gift{}", index));
    WireTouch(MakeTappable(box, {2.1f, 2.3f}, {0, 0.9f}), manager->Bind([manager, index] {
        manager->OnClickBox(index);
    }))->SetEnabled(true);
    object.sparkle = AddParticles(object.root, "reward/gift_sparkle", Vec2(0), order + 1);
    manager->SetEffect(index, false);

    object.opened = object.root->AddChild("opened");
    object.toy = AddToy(object.opened->AddChild("body"), plan);
    object.toy->ground = object.spot->Add<BoxCollider>(kFootprint);
    for (Node* later : {object.spot.Get(), box, object.opened.Get()}) later->SetActive(false);
}

std::vector<Ref<BoxCollider>> AddWalls(Camera* camera) {
    Node* bottom = AddViewAnchor(camera->GetNode(), "bottom", {0, -1});
    return {
        AddZone(nullptr, "wall", {0, kFloor.max.y + 0.51f}, {kWidth, 1}),
        AddZone(nullptr, "wall", {-kSideWall - 0.5f, kFloor.Center().y}, {1, kFloor.Size().y}),
        AddZone(nullptr, "wall", {kSideWall + 0.5f, kFloor.Center().y}, {1, kFloor.Size().y}),
        AddZone(bottom, "wall", {0, -0.3f}, {2 * kWidth, 1}),
    };
}

void StageBabies(RewardManager* manager, const ObjectManager* gifts, Node* parent) {
    BoxCollider* floor = AddZone(nullptr, "floor", kFloor.Center(), kFloor.Size());
    const std::vector<Ref<BoxCollider>> walls = AddWalls(manager->cam);
    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        const char* name = TendraGameData::babyName.at(index);
        auto* baby = parent->AddChild(BabyNodeName(name), kBabyPlaces.at(index))->Add<BabyScript>();
        baby->gender = TendraGameData::babyGender.at(index);
        baby->obstacles = walls;
        for (const RewardObject& object : gifts->objects) {
            baby->objects.push_back(object.toy);
            baby->obstacles.push_back(object.toy->ground);
        }
        WireTouch(FurnishCharacter(baby, {"cast/baby", name, "sit", kBabyScale, {2.4f, 3}}, manager, floor,
                                   BabyManager::DepthOrder(baby->Position().y), kShadowOrder),
                  baby->Bind(&BabyScript::OnClick), baby->Bind(&BabyScript::OnDrag),
                  baby->Bind(&BabyScript::OnRelease));
        baby->particle->sortingOrder = BabyManager::kHeldOrder - 1;
        baby->GetNode()->SetActive(false);
        manager->babys.emplace_back(baby);
    }
}

}  // namespace

void BuildRewardScene() {
    Camera* camera = AddFittedCamera();
    auto* manager = Node::Create("RewardManager")->Add<RewardManager>();
    WireScrolling(manager, camera, kWidth, kBackdropOrder);
    manager->block = AddBlocker(camera, kBlockerOrder);
    manager->block->SetActive(false);
    StageLooks(manager);

    // The group keeps the large orders of the floor below the effects, the button and the fades.
    Node* onFloor = Node::Create("on_floor");
    onFloor->Add<SortingGroup>();
    auto* gifts = Node::Create("ObjectManager")->Add<ObjectManager>();
    gifts->camera = manager;
    for (const ToyPlan& plan : kToys) AddRewardObject(gifts, onFloor, plan);
    StageBabies(manager, gifts, onFloor);

    auto* babies = Node::Create("BabyManager")->Add<BabyManager>();
    babies->babyScripts = manager->babys;
    for (const RewardObject& object : gifts->objects) {
        babies->objectSk.emplace_back(object.root->Get<SortingGroup>());
    }
    auto* back = AddLeaveButton(TendraGameData::Lobby, kButtonOrder);
    back->onComplete.Add(babies->Bind(&BabyManager::SaveBabyPos));
    manager->backButton = back->GetNode();

    AddEffects({{RewardEffect::kParty, "reward/party"},
                {RewardEffect::kUnwrap, "reward/unwrap"},
                {RewardEffect::kLanding, "lobby/landing"}});
}
