#include "activities/hide/countdown.h"
#include "activities/walk/walk01_stage04.h"
#include "activities/walk/walk04_background.h"
#include "activities/walk/walk04_enemy.h"
#include "activities/walk/walk04_gauge.h"
#include "activities/walk/walk_staging.h"

namespace {

/// The bottom lane, with what lies in it, stays in the view that the camera zooms to in mud and water.
constexpr std::array kLaneY{-0.8f, -1.9f, -3.0f};
constexpr float kLaneX = -4.16f;
/// From Vovud's lane anchor, where the lesson's hand drags.
constexpr float kLessonHandX = 4.8f;
constexpr Vec2 kVovudWaits{-9, kLaneY[1]};
constexpr float kVovudScale = 0.5f;
/// Where the rig draws her, from her node: the stroller's handle.
constexpr float kVovudFeet = -1.4f;
constexpr float kMiddleY = 0.4f;
/// On the grass below the road, so that the tallest bush ends below what stands in the bottom lane: only a
/// screen as tall as 4:3 shows them.
constexpr float kNearFrontY = -4.7f;
constexpr float kNearBackY = 0.1f;
/// The town begins right of the passage's edge, which the gate's right pillar hides. The gate waits beyond
/// the widest screen, and when the passage stops, past the left of the widest screen, zoomed in or not, it is
/// gone.
constexpr float kMaskStartX = 11.5f;
constexpr float kGateOffset = -1.35f;
/// Far enough out that every obstacle and boost is over when Vovud reaches the door.
constexpr float kGoalStartX = 42;
/// The house's door comes to a stop beside Vovud.
constexpr Vec2 kHouseOnGoal{-6.5f, 0.2f};
constexpr float kHouseScale = 0.8f;
/// Low enough to stay whole in the view that the camera zooms to.
constexpr Vec2 kGaugePlace{0.8f, 2.8f};
constexpr float kPoolX = 30;

constexpr int kDistantOrder = -30;
constexpr int kMiddleOrder = -25;
constexpr int kGroundOrder = -20;
constexpr int kNearBackOrder = -15;
constexpr int kHouseOrder = -14;
constexpr int kGateOrder = -13;
constexpr int kNearFrontOrder = 50;
constexpr int kInterfaceOrder = 60;

void AddScenery(Walk01Stage04* stage, Node* node) {
    Node* scenery = node->AddChild("scenery");
    auto* background = scenery->Add<Walk04Background>();
    stage->background = background;

    background->mask = scenery->AddChild("passage", {kMaskStartX, 0});
    SpriteMask* passage = AddMask(background->mask, "walk/runner/mask_square", Vec2(0));
    passage->GetNode()->SetLocalScale({40, 6});
    AddPicture(background->mask, "walk/runner/gate", {kGateOffset, -4.4f}, kGateOrder);

    for (int j = 0; j < Walk04Background::kPanels; ++j) {
        const char* place = j < 3 ? "park" : "town";
        const auto panel = [&](const char* layer, float y, int order) {
            SpriteRenderer* picture =
                AddPicture(scenery, fmt::format("walk/runner/{}_{}", layer, place), {0, y}, order);
            if (j < 3) {
                picture->ShowOutside({passage});
            } else {
                picture->ShowInside({passage});
            }
            return picture->GetNode();
        };
        background->distant[j] = panel("distant", 0, kDistantOrder);
        background->middle[j] = panel("middle", kMiddleY, kMiddleOrder);
        background->ground[j] = panel("ground", 0, kGroundOrder);
    }

    Node* front = scenery->AddChild("near front", {0, kNearFrontY});
    for (const char* name : {"near_bush", "near_fence", "near_flowers", "near_rock"}) {
        background->near00Sprite.push_back(Sprite::Find(fmt::format("walk/runner/{}", name)));
        background->near00.push_back(AddPicture(front, "walk/runner/near_bush", Vec2(0), kNearFrontOrder));
    }
    Node* back = scenery->AddChild("near back", {0, kNearBackY});
    for (int i = 0; i < 8; ++i) {
        background->near01Sprite.push_back(Sprite::Find(fmt::format("walk/runner/tuft_{}", i)));
        background->near01.push_back(AddPicture(back, "walk/runner/tuft_0", Vec2(0), kNearBackOrder));
    }

    background->goal = scenery->AddChild("goal", {kGoalStartX, 0});
    stage->house = background->goal->AddChild("house");
    AddPicture(background->goal, "walk/runner/house", kHouseOnGoal, kHouseOrder)
        ->GetNode()
        ->SetLocalScale(kHouseScale);
}

/// A pool of obstacles of one kind, waiting out of sight until the road takes them.
template <class Kind>
void AddPool(Walk01Stage04* stage, Node* parent, int count, const std::string& name,
             const std::function<Node*(Node*, int)>& look, Vec2 box, Vec2 offset = Vec2(0)) {
    Node* group = parent->AddChild(name + "s");
    for (int i = 0; i < count; ++i) {
        Node* node = group->AddChild(name == "Enemy" ? fmt::format("Enemy{}", i) : name, {kPoolX, 0});
        node->SetActive(false);
        look(node, i);
        auto* obstacle = node->Add<Kind>();
        obstacle->box = node->Add<BoxCollider>(box, offset);
        for (int lane = 0; lane < 3; ++lane) obstacle->pos[lane] = stage->charPos[lane];
        if constexpr (std::is_same_v<Kind, Walk04EnemyMoveEnemy>) {
            if (i != 3) obstacle->soundId = "walk_9_walker_oops";
        }
    }
}

void AddRoad(Walk01Stage04* stage, Node* node) {
    stage->enemyParent = node->AddChild("road");
    Node* road = stage->enemyParent;
    const auto picture = [](const char* name) {
        return [name](Node* parent, int) { return AddPicture(parent, name)->GetNode(); };
    };
    const auto rig = [](const char* name, float scale) {
        return [name, scale](Node* parent, int i) {
            static constexpr std::array kTops{"red", "green", "blue", "yellow"};
            Skeleton* look = AddSkeleton(parent, name, Vec2(0), 0,
                                         std::string_view(name) == "walk/walker" ? kTops[i % 4] : "");
            look->GetNode()->SetLocalScale(scale);
            look->Play(std::string_view(name) == "walk/walker" ? "run" : "idle", true);
            return look->GetNode();
        };
    };
    // In the order of the groups.
    AddPool<Walk04EnemyCan>(stage, road, 6, "Can", picture("walk/runner/can"), {0.8f, 0.4f}, {0, 0.2f});
    AddPool<Walk04EnemyBanana>(stage, road, 6, "Banana", picture("walk/runner/peel"), {1.2f, 0.4f},
                               {0, 0.2f});
    AddPool<Walk04EnemyMuddy>(stage, road, 3, "Muddy", picture("walk/runner/mud"), {3, 0.5f});
    AddPool<Walk04EnemyWater>(stage, road, 3, "Water", picture("walk/runner/puddle"), {3, 0.5f});
    AddPool<Walk04EnemyBird>(stage, road, 2, "Bird", rig("walk/bird", 0.8f), {1.1f, 0.5f}, {0, 0.25f});
    AddPool<Walk04EnemyMoveEnemy>(stage, road, 4, "Enemy", rig("walk/walker", 0.6f), {0.9f, 0.5f},
                                  {0, 0.25f});
    AddPool<Walk04EnemyItem>(stage, road, 4, "Item", rig("walk/energy", 0.8f), {0.9f, 0.6f}, {0, 0.3f});
}

void AddVovud(Walk01Stage04* stage, Node* node) {
    stage->vovud =
        AddSkeleton(node, "walk/stroller", kVovudWaits, 24, TendraGameData::Instance()->GetBabyName());
    Node* vovud = stage->vovud->GetNode();
    vovud->SetLocalScale(kVovudScale);
    // Her shape on the road: her feet and the stroller's wheels.
    AddZone(vovud, "Char", {kVovudFeet + 1.8f, 0.4f}, {5.6f, 1.0f});
    Node* glow = AddPicture(vovud, "walk/runner/glow", {kVovudFeet + 2, 2.2f}, 23)->GetNode();
    glow->SetLocalScale(2.4f);
    Node* lines = AddPicture(vovud, "walk/runner/speed_lines", {kVovudFeet - 2.6f, 2.0f}, 23)->GetNode();
    for (Node* boost : {glow, lines}) {
        boost->SetActive(false);
        stage->boostEff.push_back(boost);
    }
    stage->particle = AddParticles(vovud, "walk/stroller_dust", {kVovudFeet + 3.2f, 0.2f}, 23);
}

}  // namespace

void AddRunnerStage(StageManager* manager) {
    auto* stage = AddStage<Walk01Stage04>(manager);
    Node* node = stage->GetNode();
    for (int lane = 0; lane < 3; ++lane)
        stage->charPos[lane] = node->AddChild("lane", {kLaneX, kLaneY[lane]});
    AddScenery(stage, node);
    AddRoad(stage, node);
    AddVovud(stage, node);

    // The whole play area takes the drags, but only once the run lets it.
    stage->input = MakeSwipeable(node->AddChild("play area", {0, -1.2f}), {15.6f, 6});
    WireTouch(stage->input, stage);
    stage->countDown = AddCountDown(node, {0, 0.8f}, kInterfaceOrder);

    // The lesson: a hand that drags up and down ahead of Vovud while the road waits for the first drag. It
    // passes right of the lesson's peel, so that the peel stays in sight.
    stage->tutorialObj = AddBackAndForthGuide(node, {kLaneX + kLessonHandX, kLaneY[0] + 0.8f},
                                              {kLaneX + kLessonHandX, kLaneY[2] + 0.8f}, kInterfaceOrder)
                             ->GetNode();

    Node* gaugePlace = node->AddChild("gauge place", kGaugePlace);
    auto* gauge = AddGauge<Walk04Gauge>(gaugePlace, Vec2(0), kInterfaceOrder);
    gauge->renderer = gauge->GetIconTransform()->Get<SpriteRenderer>();
    gauge->GetIconTransform()->SetLocalScale(0.35f);
    gauge->sprites = BabyPictures("cast/portrait");
    stage->gauge = gauge;
}
