/*
 * Builds the nodes of five small scenes and hands them to their components through public fields.
 * Much of the link between the two is by child order: button i belongs to scene name i, segment i
 * is the i-th of a drawn path, and runner i gets lane i. Adding nodes in another order, or other
 * children under those parents, therefore changes what the components do.
 */
#include <array>
#include <cctype>

#include "engine/render/staging.h"
#include "framework/data/tendra_game_data.h"
#include "framework/staging/activity_staging.h"
#include "framework/staging/touch_staging.h"
#include "samples/developer_tests.h"
#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"

namespace {

constexpr int kSegments = 24;
constexpr std::array<const char*, 4> kRunnerColours{"red", "yellow", "green", "blue"};

}  // namespace

void BuildTestScene() {
    Node* canvas = Samples::AddSampleStage("Open a scene");
    auto* picker = Node::Create("TestScene")->Add<TestScene>();
    picker->sceneName = {TendraGameData::Lobby,  SceneOf(GameId::Eating), SceneOf(GameId::Diaper),
                         SceneOf(GameId::Bath),  SceneOf(GameId::Art),    SceneOf(GameId::Walk),
                         SceneOf(GameId::Train), SceneOf(GameId::Hide),   SceneOf(GameId::Sleep)};
    Node* buttons = AddRect(canvas, "Buttons", Place::Filling())->GetNode();
    // The label is left empty because TestScene::Start writes the scene's name into it.
    for (std::size_t i = 0; i < picker->sceneName.size(); ++i) {
        // Named "Enter…" so that the monkey keeps off them: each leaves the scene.
        Samples::AddLabelledButton(buttons, "Enter" + std::to_string(i), "",
                                   Samples::GridCell(static_cast<int>(i), 3, {-280, 120}, {270, 90}));
    }
    picker->buttons = buttons;
    AddText(canvas, "BabyName", "Baby", Samples::kLabelSize, Place::Centered({-380, 240}, {140, 60}));
    // Kept in the order of babyName, since the option's number goes to ChooseBaby as it is.
    std::vector<std::string> babies(TendraGameData::babyName.begin(), TendraGameData::babyName.end());
    picker->selectBaby = AddDropdown(canvas, "Baby", "PopupResources/Panel/button", babies,
                                     Samples::kLabelSize, Place::Centered({-160, 240}, {240, 90}));
}

void BuildColorTest() {
    Samples::AddSampleStage("Colour: press anywhere");
    auto* test = Node::Create("ColorTest")->Add<ColorTest>();
    test->image = AddPicture(nullptr, "samples/block", {0, -0.3f}, 5);
    test->image->GetNode()->SetLocalScale(2);
}

void BuildMusicTest() {
    Samples::AddSampleStage("Draw a path: it bursts when you let go");
    // Effect 0 is the one MusicTest plays for each segment. The screen's touch effect is set to 1,
    // so that a press does not look like a burst.
    EffectManager* effects = AddEffects({{0, "samples/burst"}, {1, "common/touch"}});
    effects->GetNode()->Get<ScreenTouchEffect>()->index = 1;

    auto* test = Node::Create("MusicTest")->Add<MusicTest>();
    Node* points = Node::Create("Points");
    // Each starts inactive, as MusicTest wakes them in child order and its burst stops at the
    // first inactive one.
    for (int i = 0; i < kSegments; ++i) {
        SpriteRenderer* segment = AddPicture(points, "samples/segment", Vec2(0), 10);
        segment->drawMode = SpriteRenderer::DrawMode::Sliced;
        segment->size = Vec2(MusicTest::kThickness);
        segment->GetNode()->SetName("Segment" + std::to_string(i));
        segment->GetNode()->SetActive(false);
    }
    test->points = points;
    Node* pad = Node::Create("DrawingPad", nullptr, {0, -0.3f});
    test->input = WireTouch(MakeSwipeable(pad, {11, 5.6f}), test);
    test->input->SetEnabled(true);
}

void BuildRandomRun() {
    Samples::AddSampleStage("Race: each runner is seen over the line once");
    SpriteRenderer* line = AddPicture(nullptr, "samples/segment", {RandomRunGameManager::kFinishX, 0.55f}, 4);
    line->drawMode = SpriteRenderer::DrawMode::Sliced;
    line->size = {0.16f, 2.3f};
    auto* manager = Node::Create("RandomRun")->Add<RandomRunGameManager>();
    Node* runners = Node::Create("Runners", nullptr, {-5, 1.2f});
    // The colour picks the picture's variant as it stands, while the node's name gets a capital:
    // "red" gives "R" and then "ed", so "Red".
    for (const char* colour : kRunnerColours) {
        Node* runner =
            runners->AddChild(std::string(1, static_cast<char>(std::toupper(colour[0]))) + (colour + 1));
        // Small enough for the lanes, which lie half a unit apart.
        AddPicture(runner, std::string("samples/runner@") + colour, Vec2(0), 5)
            ->GetNode()
            ->SetLocalScale(0.42f);
        runner->Add<RandomRunPlayer>();
    }
    manager->playerParent = runners;
}

void BuildSmudgeTest() {
    Samples::AddSampleStage("Smudge: drag across the picture");
    Node* node = Node::Create("Smudge", nullptr, {0, -0.3f});
    auto* test = node->Add<SmudgeTest>();
    // Empty for now: SmudgeTest::Start fills it with a copy of the painting.
    test->sprite = node->Add<SpriteRenderer>(Sprite(), 5);
    test->spriteImage = Sprite::Find("samples/painting");
}
