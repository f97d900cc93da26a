/*
 * Builds the ride: scenery, stops, signs, train, baby, wind, boost lever and departure popup, all
 * handed to TrainStage03 through its fields. What belongs to the world hangs under the "close-up"
 * node, so it moves and scales as one; the wind, the boost lever and the popup hang on the stage's
 * own node and keep their place. Two of the stops hold three tasks each, and each task builder
 * wires its touches to its own component. The close-up node has to exist first, since the other
 * world parts are added to it.
 */
#include "activities/train/train03_obstacle.h"
#include "activities/train/train03_popup.h"
#include "activities/train/train_stage03.h"
#include "activities/train/train_staging.h"

using namespace TrainPlace;

namespace {

/// The foot of a stop's design, behind the track.
constexpr float kStopFootY = -0.55f;
constexpr int kRidePanels = 3;
// Indexed by stop. Entries 2, 3, 6 and 7 are not read, because AddStops deals with task stops and
// lights before it reaches the designs; moving a stop in kTaskStops or kLightStops means changing
// this table too.
constexpr std::array<const char*, 8> kStopKinds{"train/tree_", "train/house_", "", "",
                                                "train/tree_", "train/house_", "", ""};
constexpr std::array<int, 2> kTaskStops{2, 6};
constexpr std::array<int, 2> kLightStops{3, 7};
constexpr float kTrainWaitingX = -14;
constexpr Vec2 kBabyPlace{-3, -2.55f};
constexpr float kBabyCrawlFromX = -6.3f;
constexpr Vec2 kLeverPlace{5.3f, 1.75f};
constexpr int kWindStreaks = 6;
// Six streaks share a length of 49.73, about 8.29 apart: they stand at -8, 0.29, 8.58 and so on to
// 33.44. A seventh would fall at 41.73, exactly one length after the first, so the row can repeat
// without a gap.
constexpr float kWindSpread = 49.73f / kWindStreaks;
constexpr std::array<float, kWindStreaks> kWindY{2.6f, -0.2f, 1.8f, 3.1f, 0.6f, 2.2f};

// The tasks, in the coordinates of their stop, which stands on the track.
constexpr Vec2 kObstacle{1.2f, 0};
constexpr Vec2 kCrankHub{3.6f, 2.5f};
constexpr float kCrankReach = 1.15f;
/// The guide's hand goes once round in a cycle of the guide, at the pace of a small child.
constexpr float kCrankGuideRound = 2;
constexpr Vec2 kWinch{2.75f, 3.65f};
/// The crane and its button are drawn smaller than the other tasks' things, so that the close-up shows them
/// whole: the mast with the boom at the top of its swing, and the button on the floor in front.
constexpr float kCraneScale = 0.85f;
constexpr Vec2 kCraneButton{3.6f, -0.45f};
constexpr float kCraneButtonScale = 0.8f;
constexpr Vec2 kBarrier{2.6f, 0};
constexpr Vec2 kSignal{1.85f, 2.7f};
constexpr Vec2 kLeverPivot{3.7f, 2.55f};
constexpr float kPullReach = 1.35f;
constexpr float kPullStart = 252;

// The departure lever, in the popup's panel.
constexpr Vec2 kTrackPlace{0, -0.9f};
constexpr std::array<Vec2, 3> kKnobPath{Vec2(-2.7f, -0.9f), Vec2(0, 1.5f), Vec2(2.7f, -0.9f)};
constexpr Vec2 kHandleSize{1.5f, 1.8f};

// The arm and the grip are children of `center`, so turning that one node carries both round the
// hub. The drawing orders run from the post at order - 2 up to the guide's hand at order + 5, and
// stay within the one design.
Train03Obstacle00* AddCrankTask(Node* design, int order) {
    auto* task = design->Add<Train03Obstacle00>();
    task->sk[0] = AddSkeleton(design, "train/gate", kObstacle, order);
    AddPicture(design, "train/crank_post", kCrankHub, order - 2);
    task->sk[1] = AddSkeleton(design, "train/winch", kWinch, order + 2);
    task->center = AddPicture(design, "train/crank_hub", kCrankHub, order + 1)->GetNode();
    AddPicture(task->center, "train/crank_arm", Vec2(0), order);
    // Over the arrows that go round it.
    task->stick = AddPicture(task->center, "train/crank_grip", {0, kCrankReach}, order + 4)->GetNode();
    // A negative x scale flips the arrows left to right. It sits on a node of its own, so that the
    // crank is not mirrored with them.
    Node* mirrored = design->AddChild("counter-clockwise", kCrankHub);
    mirrored->SetLocalScale({-1, 1});
    task->arrows = AddTurnArrows(mirrored, Vec2(0), order + 3);
    task->hand = AddCirclingGuide(design, kCrankHub, kCrankReach, order + 5);
    task->hand->rotateAngle = -360;
    task->hand->rotateDuration = kCrankGuideRound;
    WireTouch(MakeSwipeable(task->stick, {1.3f, 1.3f}), task->Bind([task](Node*) { task->OnClick(); }),
              task->Bind([task](Node*) { task->OnDrag(); }),
              task->Bind([task](Node*) { task->OnRelease(); }));
    return task;
}

// The crane and its button are siblings: the crane carries Train03SetObstacle01, the button the
// task itself, and both hold the same skeleton. The button starts inactive, so it can't be pressed
// until it is shown.
Train03Obstacle01* AddCraneTask(Node* design, int order) {
    Skeleton* crane = AddSkeleton(design, "train/crane", kObstacle, order);
    crane->GetNode()->SetLocalScale(kCraneScale);
    crane->GetNode()->Add<Train03SetObstacle01>()->sk = crane;
    Node* button = design->AddChild("crane button", kCraneButton);
    auto* task = button->Add<Train03Obstacle01>();
    task->sk = crane;
    // The task grows the button's own node from nothing to its size, so the pictures carry the scale.
    Node* pictures = button->AddChild("pictures");
    pictures->SetLocalScale(kCraneButtonScale);
    AddPicture(pictures, "train/button_stand", Vec2(0), order + 1);
    task->spriteObject = {AddPicture(pictures, "train/button_down", {0, 0.2f}, order + 2)->GetNode(),
                          AddPicture(pictures, "train/button_up", {0, 0.2f}, order + 2)->GetNode()};
    // Entry 0 is the pressed picture and entry 1 the raised one. They share a place, so just one
    // may be visible at a time.
    task->spriteObject[0]->SetActive(false);
    task->hand = AddHoldGuide(button, {0.15f, 0.4f}, order + 4);
    // The touch area sits on the button's node, outside the scaled pictures, so its size is
    // multiplied by hand: 2 by 1.8 becomes 1.6 by 1.44. The empty argument means that a drag has
    // no handler.
    WireTouch(MakeTappable(button, Vec2(2, 1.8f) * kCraneButtonScale, {0, 0.1f}),
              task->Bind([task](Node*) { task->OnClick(); }), {},
              task->Bind([task](Node*) { task->OnRelease(); }));
    button->SetActive(false);
    return task;
}

// `center` carries the visible arm and the grip, `tempCenter` is an empty node on the same pivot.
// Both start at 252 degrees and must agree. At that angle the grip, 1.35 from the pivot, begins
// about 0.42 below it.
Train03Obstacle02* AddLeverTask(Node* design, int order) {
    auto* task = design->Add<Train03Obstacle02>();
    task->sk[0] = AddSkeleton(design, "train/barrier", kBarrier, order);
    task->sk[1] = AddSkeleton(design, "train/signal", kSignal, order);
    AddPicture(design, "train/lever_box", kLeverPivot, order + 1);
    task->center = design->AddChild("pivot", kLeverPivot);
    task->center->SetLocalRotation(kPullStart);
    AddPicture(task->center, "train/pull_arm", Vec2(0), order + 2);
    Node* grip = task->center->AddChild("grip", {0, kPullReach});
    task->tempCenter = design->AddChild("follower", kLeverPivot);
    task->tempCenter->SetLocalRotation(kPullStart);
    task->input = WireTouch(MakeSwipeable(grip, {1.3f, 1.3f}), task);
    return task;
}

// Fills three entries in the order crank, crane, lever. Stop 2 passes 0 and takes entries 0 to 2;
// stop 6 passes 3 and takes 3 to 5.
void AddTaskStop(TrainStage03* stage, Node* stop, int firstEntry) {
    constexpr int order = TrainOrder::kTask;
    stage->obstacleController[firstEntry] = AddCrankTask(stop->AddChild("crank"), order);
    stage->obstacleController[firstEntry + 1] = AddCraneTask(stop->AddChild("crane"), order);
    stage->obstacleController[firstEntry + 2] = AddLeverTask(stop->AddChild("lever"), order);
}

// Needs stage->stage. The stops are added in index order, all at x 0, so nothing here spreads them
// along the track; only the height differs, with kRailY for a task stop and kStopFootY for the
// rest.
void AddStops(TrainStage03* stage) {
    stage->obstacleParent = stage->stage->AddChild("stops");
    for (int i = 0; i < TrainStage03::kStops; ++i) {
        if (std::ranges::find(kLightStops, i) != kLightStops.end()) {
            Skeleton* light =
                AddSkeleton(stage->obstacleParent, "train/traffic_light", {0, kStopFootY}, TrainOrder::kStop);
            light->Play("idle", true);
            continue;
        }
        const bool task = std::ranges::find(kTaskStops, i) != kTaskStops.end();
        Node* stop =
            stage->obstacleParent->AddChild(fmt::format("stop {}", i), {0, task ? kRailY : kStopFootY});
        if (task) {
            AddTaskStop(stage, stop, i == kTaskStops[0] ? 0 : 3);
            continue;
        }
        for (int design = 0; design < 3; ++design) {
            AddPicture(stop, kStopKinds[i] + std::to_string(design), Vec2(0), TrainOrder::kStop);
        }
    }
    for (Ref<Node>& sign : stage->signObject) {
        sign = AddPicture(stage->stage, "train/sign", {0, kStopFootY}, TrainOrder::kStop)->GetNode();
    }
}

// The curve, the two ends and the knob's start are all taken from kKnobPath, so they stay in step
// when the path changes. Positions are relative to the popup's panel.
Train03Popup* AddDepartureLever(Node* parent) {
    auto* popup = AddPopup<Train03Popup>(parent, TrainOrder::kPopup);
    Node* panel = popup->popup;
    constexpr int order = TrainOrder::kPopup + 2;
    popup->pivot = AddPicture(panel, "train/lever_track", kTrackPlace, order)->GetNode();
    auto* path = panel->AddChild("path")->Add<BezierCurve>();
    for (const Vec2 point : kKnobPath) path->GetNode()->AddChild("point", point);
    popup->bezier = path;
    popup->pos = {panel->AddChild("left end", kKnobPath.front()),
                  panel->AddChild("right end", kKnobPath.back())};
    popup->stick = AddPicture(panel, "train/lever_knob", kKnobPath.front(), order + 2)->GetNode();
    // The finger drags this node, which has no picture and moves only sideways, while the visible
    // knob is a separate node. Both start at the left end.
    popup->stickFake = panel->AddChild("handle", kKnobPath.front());
    UserInput* input = MakeDraggable(popup->stickFake, kHandleSize, {0, 0.9f});
    input->allowYAxis = false;
    // The handle starts disabled, so the lever can't be dragged until its input is switched on.
    input->SetEnabled(false);
    popup->input = WireTouch(input, popup);
    popup->eff =
        AddParticles(panel, "train/lever_sparks", kKnobPath.back() + Vec2(0, 1), order + 3)->GetNode();
    popup->eff->SetActive(false);
    return popup;
}

}  // namespace

void AddRideStage(StageManager* manager) {
    auto* stage = AddStage<TrainStage03>(manager);
    Node* node = stage->GetNode();
    stage->stage = node->AddChild("close-up");
    // The ride's close-ups show more of the wall's right than the decorating ever does.
    stage->scenery = AddScenery(stage->stage, kRidePanels);
    AddStops(stage);

    const Train train = AddTrain(stage->stage);
    stage->trainParent = train.holder;
    // The whole train, cars included, waits 14 to the left, since the cars are added to the same
    // holder. Its smoke does not emit yet.
    stage->trainParent->SetLocalX(kTrainWaitingX);
    stage->engine = train.engine;
    stage->eff = train.smoke;
    SetParticleEmission(train.smoke, false);
    for (int car = 0; car < std::ssize(kCarX); ++car)
        stage->trains[car] = AddCar(train.holder, {kCarX[car], 0});

    Node* babyPlace = stage->stage->AddChild("baby place", kBabyPlace);
    // The crawl's start is relative to the baby's place: -3 and -6.3 put the baby at x -9.3 in the
    // close-up, and a local x of 0 brings it to its place.
    stage->babyParent = babyPlace->AddChild("baby", {kBabyCrawlFromX, 0});
    stage->sk = AddChosenBaby(stage->babyParent, "train/baby", Vec2(0), TrainOrder::kBaby);

    stage->bang = AddPicture(stage->stage, "train/bang", Vec2(0), TrainOrder::kTask + 5)->GetNode();
    stage->bang->SetActive(false);

    auto* wind = node->AddChild("wind")->Add<TrainStage03Wind>();
    for (int i = 0; i < kWindStreaks; ++i) {
        SpriteRenderer* streak =
            AddPicture(wind->GetNode(), "train/wind", {kWindSpread * static_cast<float>(i) - 8, kWindY[i]},
                       TrainOrder::kTask + 4);
        // Streaks start transparent, and every second one is stretched to 1.4 times its width.
        streak->color.a = 0;
        if (i % 2 == 1) streak->GetNode()->SetLocalScale({1.4f, 1});
        wind->wind.push_back(streak);
    }
    stage->wind = wind;

    Node* leverPlace = node->AddChild("boost lever place", kLeverPlace);
    // The place is fixed and the lever is its child, so kLeverAwayY is an offset from that place
    // and a local y of 0 is the lever's position in view. The drag below is limited to up and
    // down.
    stage->lever = leverPlace->AddChild("boost lever", {0, kLeverAwayY});
    AddPicture(stage->lever, "train/boost_lever", Vec2(0), TrainOrder::kLever);
    UserInput* pull = MakeDraggable(stage->lever, {1.3f, 1.2f});
    pull->allowXAxis = false;
    WireTouch(pull, stage);

    stage->popup = AddDepartureLever(node);
}
