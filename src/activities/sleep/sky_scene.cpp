/*
 * Builds the fishing stage as one tree of nodes and hands SleepStage02 the references it plays
 * with. Nearly everything hangs from the scaled "night sky" node, so the closing zoom, which moves
 * and scales that node alone, takes the sky, boat, stars and exit path along. The builders run in
 * sequence on the same stage object, each filling its own fields. SleepStage02 later finds several
 * nodes by child index or by name, so the order in which children are added and the words in their
 * names are part of the contract.
 */
#include "activities/sleep/sleep.h"
#include "activities/sleep/sleep_gauge.h"
#include "activities/sleep/sleep_scene.h"
#include "activities/sleep/sleep_stage02.h"
#include "activities/sleep/sleep_star.h"
#include "engine/render/line_renderer.h"
#include "framework/staging.h"
#include "framework/toolbox/curves.h"

// The stage is laid out in its own units: it starts zoomed out and shifted, and the closing scene brings it
// to its full size, with the baby in the middle of the screen.

namespace {

constexpr Vec2 kStageStart{-3, -2.1f};
constexpr float kStageStartScale = 0.75f;

constexpr float kSkyY = 3.6f;
// Must agree with kTileWidth and kTiles in sleep_stage02.cpp, where the scrolling wraps a tile by
// the width of the whole row. The tiles start at 0, 31.2 and 62.4, edge to edge.
constexpr float kTileWidth = 31.2f;
constexpr int kTiles = 3;

constexpr Vec2 kBoatPlace{0, 3.6f};
// Counted from the boat place, so sailing in is a move of the boat's local x from -12 to 0.
constexpr float kBoatWaitingX = -12;
constexpr float kBabyScale = 1.1f;
constexpr Vec2 kBabyInBoat{0, -0.3f};
/// The hook hangs this far below the rod's tip, and carries its catch this far below itself.
constexpr Vec2 kHookDrop{0, -0.9f};
constexpr Vec2 kCatch{0, -0.5f};
/// The sockets of the boat's front, round the shelf bone.
constexpr std::array<Vec2, 3> kSlots{Vec2(-1.21f, 0), Vec2(0, -0.13f), Vec2(1.21f, 0)};

// The first three stars caught stay on the shelf for good, which leaves 13 of the 16 to go on
// leaping.
constexpr int kStars = 16;
constexpr int kDarkStars = 6;
constexpr float kLaunchY = -4.2f;
constexpr float kLaunchLeftX = 2;
constexpr float kLaunchRightX = 11;
constexpr float kLowestTop = 0.8f;
constexpr float kHighestTop = 6.2f;

constexpr Vec2 kToShelfControl{0, 6.5f};
constexpr std::array<Vec2, 4> kWayOut{Vec2(0, 3.3f), Vec2(3, 3.6f), Vec2(7, 7), Vec2(14, 9)};

/// From the middle of the screen's right edge.
constexpr Vec2 kGaugeShown{-0.7f, -0.1f};
constexpr float kLineWidth = 0.03f;

void AddSky(SleepStage02* stage) {
    stage->streamTransforms = stage->stage->AddChild("sky", {0, kSkyY});
    for (int i = 0; i < kTiles; ++i) {
        AddPicture(stage->streamTransforms, fmt::format("sleep/sky/sky_{}", i), {i * kTileWidth, 0},
                   SkyOrder::kSky);
    }
}

void AddBoat(SleepStage02* stage) {
    Node* place = stage->stage->AddChild("boat place", kBoatPlace);
    stage->babyParent = place->AddChild("boat", {kBoatWaitingX, 0});
    Skeleton* baby =
        AddChosenBaby(stage->babyParent, "sleep/sky/baby", kBabyInBoat, SkyOrder::kBoat, kBabyScale);
    stage->baby = baby;

    stage->standard = stage->babyParent->AddChild("rod tip");
    baby->Follow("rod_tip", stage->standard);
    // The holder keeps the drop below the rod's tip, so the hook's own rest position is local
    // zero. Reeling in relies on that: it moves the hook back to zero, wherever the rod has gone
    // meanwhile.
    stage->wl = stage->standard->AddChild("hook holder", kHookDrop)->AddChild("hook");
    // Has to be the hook's first child, ahead of the picture: a caught star is attached to the
    // hook's child 0.
    stage->wl->AddChild("catch", kCatch);
    AddPicture(stage->wl, "sleep/sky/hook", Vec2(0), SkyOrder::kBoat + 2);

    stage->starPos = stage->babyParent->AddChild("shelf");
    baby->Follow("shelf", stage->starPos);
    // The shelf's child count is taken as its number of places, so nothing but slots may be added
    // directly under it. Landed stars go under a slot and leave the count at three.
    for (int i = 0; i < std::ssize(kSlots); ++i)
        stage->starPos->AddChild(fmt::format("slot {}", i), kSlots.at(i));

    Node* line = stage->stage->AddChild("line");
    stage->line = line->Add<LineRenderer>();
    stage->line->sortingOrder = SkyOrder::kLine;
    stage->line->SetWidth(kLineWidth);
    stage->line->color = Color::Hex(0xfff8e0, 0.9f);
}

/// The pools, with the launch line and the heights of the tops that all their leaps share.
void AddStars(SleepStage02* stage) {
    Node* launch = stage->stage->AddChild("launch");
    // All the stars and dark stars refer to these same four nodes, so moving one of them changes
    // every leap.
    const std::array<Ref<Node>, 4> pos{launch->AddChild("left", {kLaunchLeftX, kLaunchY}),
                                       launch->AddChild("right", {kLaunchRightX, kLaunchY}),
                                       launch->AddChild("lowest top", {kLaunchLeftX, kLowestTop}),
                                       launch->AddChild("highest top", {kLaunchLeftX, kHighestTop})};

    stage->starParent = stage->stage->AddChild("stars");
    for (int i = 0; i < kStars; ++i) {
        Node* node = stage->starParent->AddChild(fmt::format("star {}", i));
        // Inactive means free: CreateStar launches the first inactive child it finds in the pool.
        node->SetActive(false);
        auto* star = node->Add<SleepStar>();
        star->pos = pos;
        // On the star itself, so that its flight to the shelf can change its order.
        star->sprite = node->Add<SpriteRenderer>(Sprite::Find("sleep/sky/star"), SkyOrder::kStar);
        star->tails = {AddParticles(node, "sleep/star_trail", Vec2(0), SkyOrder::kStar - 1)};
    }

    stage->darkStarParent = stage->stage->AddChild("dark stars");
    for (int i = 0; i < kDarkStars; ++i) {
        // The word "dark" in the name is what IsDark looks for, so it must stay here and must not
        // appear in the names of the ordinary stars.
        Node* node = stage->darkStarParent->AddChild(fmt::format("dark star {}", i));
        node->SetActive(false);
        auto* bomb = node->Add<SleepDarkStar>();
        bomb->pos = pos;
        bomb->sprite = AddPicture(node, "sleep/sky/dark_star", Vec2(0), SkyOrder::kDarkStar);
        bomb->tails = {AddParticles(node, "sleep/dark_trail", Vec2(0), SkyOrder::kDarkStar - 1)};
    }
}

void AddLesson(SleepStage02* stage) {
    stage->tutorial = stage->stage->AddChild("lesson");
    // Shown by Arrive once the lesson star is ready for its tap, and hidden again by OnClickTuto.
    stage->tutorial->SetActive(false);
    AddPicture(stage->tutorial, "sleep/sky/hint", Vec2(0), SkyOrder::kHint);
    AddTapGuide(stage->tutorial, {0.3f, -0.3f}, SkyOrder::kHint + 1)->GetNode()->SetActive(true);
    Node* lessonStar = stage->LessonStar();
    WireTouch(MakeTappable(lessonStar, Vec2(1.4f)), stage->Bind(&SleepStage02::OnClickTuto));
}

void AddStarGauge(SleepStage02* stage, Node* parent) {
    // It stands upright at the right, with its milestones between the track and the icon.
    const GaugeLook look{.track = "sleep/sky/star_gauge",
                         .icon = "sleep/sky/gauge_icon",
                         .halfLength = 2.3f,
                         .upright = true,
                         .iconAbove = 3};
    Node* edge = AddViewAnchor(parent, "right edge", {1, 0});
    auto* gauge = AddGauge<SleepGauge>(edge, kGaugeShown, SkyOrder::kGauge, look);
    for (int i = 0; i < SleepGauge::kMilestones; ++i) {
        Node* icon = gauge->GetNode()->AddChild(fmt::format("milestone {}", i));
        // SleepGauge::SetIconSprite walks this nesting by index: the icon's child 0 is the
        // backing, and the backing's child 0 is the dim picture that it swaps for the lit one.
        Node* backing = AddPicture(icon, "sleep/sky/milestone", Vec2(0), SkyOrder::kGauge + 1)->GetNode();
        backing->Get<SpriteRenderer>()->color = Color::Hex(0xe6defb);
        AddPicture(backing, "sleep/sky/milestone_dim", Vec2(0), SkyOrder::kGauge + 2);
        gauge->icons.at(i) = icon;
    }
    gauge->iconSprite = Sprite::Find("sleep/sky/milestone_lit");
    stage->gauge = gauge;
}

void AddWayOut(SleepStage02* stage) {
    Node* path = stage->stage->AddChild("way out");
    stage->endBezier = path->Add<BezierCurve>();
    for (const Vec2 point : kWayOut) path->AddChild("point", point);
    stage->exitCurve = {{0, 0}, {1, 1}};
}

}  // namespace

void AddSkyStage(StageManager* manager) {
    auto* stage = AddStage<SleepStage02>(manager, "boat");
    stage->cam = Camera::Main();
    stage->stage = stage->GetNode()->AddChild("night sky", kStageStart);
    stage->stage->SetLocalScale(kStageStartScale);

    AddSky(stage);
    AddBoat(stage);
    AddStars(stage);
    AddLesson(stage);
    stage->bezier = AddBezierMove(stage->stage, kToShelfControl, Vec2(0));
    // Hung from the stage's own node and not from the scaled one, so the gauge keeps its size and
    // its place at the screen's edge during the closing zoom.
    AddStarGauge(stage, stage->GetNode());
    AddWayOut(stage);
    stage->finger.camera = stage->cam;
    stage->finger.onPress.Wire(stage->Bind(&SleepStage02::OnFingerDown));
}
