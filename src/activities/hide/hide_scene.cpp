#include "activities/hide/hide_scene.h"

#include "activities/hide/hide_baby.h"
#include "activities/hide/hide_stage01.h"
#include "activities/hide/hide_stage02.h"
#include "framework/staging.h"

namespace {

constexpr float kFloorY = -2.9f;

// The opening.
constexpr Vec2 kCutBabyStart{-9, kFloorY + 0.1f};
constexpr float kCutBabyScale = 0.9f;
/// Beyond the right edge of the widest screen (7.8), with her waving hand.
constexpr Vec2 kCutVovudStart{9.6f, kFloorY};

// The chase.
/// Where the baby crawls on the spot, and where it crawls in from. Vovud comes in from the left and stops
/// short of it, so that a hiding place is already over the baby when she is called (at x 5) and stays
/// between them until her gaze is out: a child who hides as she starts to sing, or as her gaze shows, is
/// safe.
constexpr Vec2 kBabyPlace{3.8f, kFloorY + 0.15f};
constexpr float kBabyStartX = -6;
constexpr float kBabyScale = 0.75f;
/// Its collider, on its body, in the baby's own units.
constexpr Vec2 kBabySize{1.4f, 1.1f};
constexpr Vec2 kBabyCenter{-0.2f, 0.8f};
/// Where Vovud waits, away to the left.
constexpr Vec2 kVovudAway{-10, kFloorY};
/// Seen from the crawling baby's height, Vovud is drawn smaller beside the hiding places: her eyes stand not
/// far above them, so that one between her and the baby keeps the baby out of sight for the whole of its
/// slide from the baby to her feet.
constexpr float kVovudScale = 0.8f;
/// Her gaze starts at her brow and looks ahead, down towards the baby.
constexpr Vec2 kGazeFrom{0.3f, 3.9f};
constexpr std::array kConeAngles{312.f, 344.f};
constexpr float kConeOpening = 40;
constexpr float kConeReach = 7;
/// A warm, strong light against the cream walls, so that where it stops short reads at a glance.
constexpr Color kConeColor = Color::Hex(0xffb21f, 0.7f);

/// The hiding places stand tall beside a crawling baby: the higher they reach towards Vovud's eyes, the
/// longer one keeps her gaze off the baby as it slides by.
constexpr float kHidingPlaceScale = 1.3f;

struct HidingPlace {
    const char* picture;
    /// Its collider, round its origin on the floor.
    Vec2 size;
};

constexpr std::array<HidingPlace, HideStage02::kSweeps> kHidingPlaces{{
    {"sofa", {3.0f, 2.2f}},
    {"armchair", {2.6f, 2.4f}},
    {"toy_box", {2.7f, 2.2f}},
    {"plant", {2.4f, 2.8f}},
    {"laundry_basket", {2.6f, 2.2f}},
    {"ball", {2.4f, 2.4f}},
    {"cushions", {3.0f, 2.2f}},
    {"teddy", {2.6f, 2.9f}},
    {"drum", {2.6f, 2.5f}},
    {"cardboard_box", {2.8f, 2.4f}},
    {"table", {3.0f, 2.3f}},
    {"dollhouse", {2.6f, 2.9f}},
}};

constexpr float kHoldRingSeconds = 0.4f;
constexpr float kHoldAfterRings = 0.5f;

void AddCutscene(StageManager* manager) {
    auto* stage = AddStage<HideStage01>(manager);
    Node* node = stage->GetNode();
    AddPicture(node, "hide/cutscene/room", Vec2(0), HideOrder::kRoom);
    stage->mom = AddSkeleton(node, "hide/vovud", kCutVovudStart, HideOrder::kVovud);
    stage->mom->GetNode()->SetLocalScale({-1, 1});
    stage->mom->Play("idle", true);
    stage->baby = AddChosenBaby(node, "hide/baby", kCutBabyStart, HideOrder::kBaby, kCutBabyScale);
}

void AddCourse(HideStage02* stage) {
    Node* node = stage->GetNode();
    for (int i = 0; i < static_cast<int>(stage->backs.size()); ++i) {
        const float x = HideStage02::kTileWidth * static_cast<float>(i);
        stage->backs.at(i) =
            AddPicture(node, fmt::format("hide/chase/tile_{}", i + 1), {x, 0}, HideOrder::kRoom)->GetNode();
    }

    stage->objParent = node->AddChild("course");
    for (const HidingPlace& place : kHidingPlaces) {
        Node* thing = AddPicture(stage->objParent, fmt::format("hide/chase/{}", place.picture), {0, kFloorY},
                                 HideOrder::kHidingPlace)
                          ->GetNode();
        thing->SetLocalScale(kHidingPlaceScale);
        thing->Add<BoxCollider>(place.size, Vec2(0, place.size.y / 2))->layer = HideLayer::kHidingPlace;
        stage->objs.emplace_back(thing);
    }
    Node* goal = AddPicture(stage->objParent, "hide/chase/nest", {0, kFloorY}, HideOrder::kPuddle)->GetNode();
    stage->blanket = AddSkeleton(goal, "hide/blanket", {0.45f, 0.05f}, HideOrder::kBlanket);
    stage->blanket->GetNode()->SetLocalScale(0.8f);
    stage->blanket->Play("idle", true);
    stage->objs.emplace_back(goal);

    stage->objParent02 = node->AddChild("puddles");
    for (int i = 0; i < 2; ++i) {
        Node* puddle =
            AddPicture(stage->objParent02, "hide/chase/puddle", {0, kFloorY + 0.1f}, HideOrder::kPuddle)
                ->GetNode();
        puddle->SetName("water");
        puddle->Add<BoxCollider>(Vec2(3.6f, 0.8f));
    }
}

void AddBaby(HideStage02* stage) {
    Node* place = stage->GetNode()->AddChild("baby place", kBabyPlace);
    auto* chooser = place->Add<SelectBaby>();
    chooser->baby = AddChosenBaby(place, "hide/baby", {kBabyStartX, 0}, HideOrder::kBaby, kBabyScale);
    stage->baby = chooser;
    Node* body = chooser->baby->GetNode();

    Node* collider = body->AddChild(FieldOfView::kBabyName);
    auto* box = collider->Add<BoxCollider>(kBabySize, kBabyCenter);
    box->layer = HideLayer::kBaby;
    box->isTrigger = true;
    auto* trigger = collider->Add<HideBaby>();
    trigger->stage = stage;
    trigger->waterEff = AddParticles(body, "hide/splash", Vec2(0), HideOrder::kBaby + 1)->GetNode();
    trigger->waterEff->SetActive(false);
    stage->waterEff = AddParticles(body, "hide/puddle_splash", Vec2(0), HideOrder::kBaby + 1)->GetNode();
    stage->waterEff->SetActive(false);
    stage->tailEff = AddParticles(stage->GetNode(), "hide/trail", Vec2(0), HideOrder::kBaby - 1)->GetNode();
    stage->tailEff->SetActive(false);

    stage->input = MakeTappable(stage->GetNode()->AddChild("touch"), {16, 10});
    WireTouch(stage->input, stage->Bind([stage, trigger](Node* sender) {
        trigger->OnClick();
        stage->OnClick(sender);
    }),
              {}, stage->Bind([stage, trigger](Node* sender) {
                  trigger->OnRelease();
                  stage->OnRelease(sender);
              }));
}

void AddVovud(HideStage02* stage) {
    Node* node = stage->GetNode();
    stage->vovud = AddSkeleton(node, "hide/vovud", kVovudAway, HideOrder::kVovud);
    stage->vovud->Play("02_hide/radar_stop", true);
    Node* seeker = stage->vovud->GetNode();
    seeker->SetLocalScale(kVovudScale);
    stage->vovudEff = AddParticles(seeker, "hide/notes", {0.4f, 4.6f}, HideOrder::kVovud + 1)->GetNode();
    stage->vovudEff->SetActive(false);

    Node* gaze = seeker->AddChild("gaze", kGazeFrom);
    // The cones are laid out in world units, whatever Vovud's size.
    gaze->SetLocalScale(1 / kVovudScale);
    auto* mask = AddMask(gaze, "hide/chase/cone_mask");
    stage->mask = mask->GetNode();
    stage->mask->SetLocalScale({1, 0});
    for (int i = 0; i < static_cast<int>(kConeAngles.size()); ++i) {
        Node* cone = gaze->AddChild(fmt::format("cone {}", i + 1));
        cone->SetLocalRotation(kConeAngles.at(i));
        auto* fan = cone->Add<MeshRenderer>();
        fan->color = kConeColor;
        fan->ShowInside({mask});
        auto* view = cone->Add<FieldOfView>();
        view->fov = kConeOpening;
        view->viewDistance = kConeReach;
        view->objectLayerMask = LayerBit(HideLayer::kHidingPlace);
        view->babyLayerMask = LayerBit(HideLayer::kBaby);
        stage->radars.at(i) = view;
    }

    stage->vovudPos = {node->AddChild("vovud at the blanket", {-1.6f, kFloorY}),
                       node->AddChild("vovud lifting", {1.9f, kFloorY})};
}

void AddLesson(HideStage02* stage) {
    Node* node = stage->GetNode();
    Node* back = node->AddChild("lesson dim", {1.9f, -0.8f});
    auto* dim = back->Add<Spotlight>();
    dim->color = Color::Hex(0x40309a, 0.4f);
    dim->size = {7.4f, 6};
    dim->sortingOrder = HideOrder::kLesson;
    back->SetActive(false);
    stage->tutorialBack = back;
    auto* hand = AddHoldGuide(node, {3.4f, -1.2f}, HideOrder::kLesson + 1);
    // The finger stays down while the rings spread one after another: a hold, not a tap. It fits the
    // 2.2 s for which the guide shows in play.
    hand->pointSpriteChangeInterval = kHoldRingSeconds;
    hand->afterDelay = kHoldAfterRings;
    stage->tutorialHand = hand->GetNode();
}

void AddChase(StageManager* manager) {
    auto* stage = AddStage<HideStage02>(manager);
    AddCourse(stage);
    AddBaby(stage);
    AddVovud(stage);
    AddLesson(stage);

    Node* node = stage->GetNode();
    stage->gauge = AddGauge<HideGauge>(node, {0.6f, 3}, HideOrder::kGauge);
    stage->gaugeIcon = stage->gauge->GetIconTransform()->Get<SpriteRenderer>();
    stage->gaugeIcon->GetNode()->SetLocalScale(0.4f);
    stage->gaugeIcons = BabyPictures("cast/portrait");
    stage->countDown = AddCountDown(node, {0, 0.6f}, HideOrder::kCountDown);
}

}  // namespace

void BuildHideScene() {
    StageManager* manager = AddStageManager("hide", "bgm_hide");
    AddBackButton(manager);
    AddEffects({
        {HideEffect::Finale, "common/celebration", "hide_effect_finale"},
        {HideEffect::Found, "common/hearts", "hide_effect_found"},
        {HideEffect::Unseen, "common/stars", "hide_effect_unseen"},
    });
    AddCutscene(manager);
    AddChase(manager);
}
