/*
 * Builds the node tree for the fishing and its ending and hands the parts to `Bath03Stage` and
 * `Bath03Finish`. Those two find many nodes by child index and read numbers from node names, so
 * the order of adding and the names here are part of how the play works. Much starts hidden, at
 * scale 0, switched off or out of view, and the play brings it in. The basket hangs beside the two
 * halves, because both show it.
 */
#include "activities/bath/bath_scenes.h"
#include "activities/bath/bath_staging.h"
#include "activities/bath/fishing/bath03_finish.h"
#include "activities/bath/fishing/bath03_stage.h"

namespace {

// The position in this list is the kind's number, used for slots, wishes and figures alike.
// `Bath03Stage::Scoop` picks the sounds of frog, octopus and turtle by 7, 8 and 9, so a change of
// order has to be made there too.
constexpr std::array<const char*, Bath03Stage::kKinds> kKinds{
    "fish_0", "fish_1", "fish_2", "fish_3", "fish_4", "fish_5", "fish_6", "frog", "octopus", "turtle"};
constexpr float kCreatureScale = 0.8f;
/// Where a creature's head is, along its local -x.
constexpr Vec2 kHead{-0.6f, 0};
// Measured before the creature's own scale: 0.8 times 0.8 gives a radius of 0.64.
constexpr float kCreatureReach = 0.8f;
constexpr Vec2 kWaiting{-20, -20};
/// The centre of the arcs on which the toys come and go: above the view, so that both arcs lie outside it on
/// every screen.
constexpr Vec2 kArcsCentre{0, 3.7f};
constexpr Vec2 kNetPlace{4.4f, 0.9f};
constexpr float kScoopRadius = 1.05f;
constexpr Vec2 kBasketPlace{4.7f, -2.7f};
constexpr float kBasketScale = 0.75f;
constexpr float kWaitingBelow = -5;
constexpr Vec2 kGaugeShown{1.3f, 3.05f};
constexpr float kGaugeScale = 0.6f;
/// The wishing baby, in a swim ring clear of the screen's edge, and its wish, whose tail points at the baby
/// and whose round keeps clear of the back button even as it pulses.
constexpr Vec2 kPortrait{-5.25f, 0.2f};
constexpr Vec2 kTalkPlace{-3.9f, 2.0f};
constexpr Vec2 kSwimRing = kPortrait + Vec2(0, -0.5f);
constexpr float kSwimRingScale = 0.9f;
constexpr Vec2 kTutorialStop{-1.2f, -0.6f};

namespace Order {
constexpr int kPool = BathOrder::kRoom;
constexpr int kRipple = 1;
constexpr int kNet = 40;
constexpr int kBasketBack = 28;
// The five slots take 30 to 34, which must stay between the basket's back at 28 and its front at
// 36 for the figures to look as if they sit inside.
constexpr int kFigures = 30;
constexpr int kBasketFront = 36;
constexpr int kBubble = 60;
constexpr int kHand = 70;
}  // namespace Order

// Makes one toy, asleep and far out of view until the play wakes it. `Id` parses the name as a
// number, and the steering takes the first child for the head, so neither may change.
Bath03StageFish* AddMover(Node* parent, const std::string& rig, const std::string& name, int state) {
    Skeleton* sk = AddSkeleton(parent, rig, kWaiting, 5);
    Node* node = sk->GetNode();
    node->SetName(name);
    node->SetLocalScale(kCreatureScale);
    node->AddChild("head", kHead);
    auto* mover = node->Add<Bath03StageFish>();
    mover->area = node->Add<CircleCollider>(kCreatureReach);
    mover->state = state;
    node->SetActive(false);
    return mover;
}

void AddMovers(Bath03Stage* stage, Node* field) {
    for (int kind = 0; kind < Bath03Stage::kKinds; ++kind) {
        for (int copy = 0; copy < 2; ++copy) {
            // Must match the lookup by `2 * kind + copy` in the stage; both copies carry the kind
            // as their name.
            stage->fishs[2 * kind + copy] =
                AddMover(field, fmt::format("bath/fishing/{}", kKinds[kind]), std::to_string(kind), 0);
        }
    }
    stage->enemyObj = {AddMover(field, "bath/fishing/bomb", "10", Bath03StageFish::kCrosses),
                       AddMover(field, "bath/fishing/boat", "11", Bath03StageFish::kSwims)};
    // Starting left of the middle makes the bomb's first crossing go to the right.
    stage->enemyObj[0]->GetNode()->SetPosition({-9, 0});
}

/// The basket stands outside the field, since the ending shows it too, with what it holds.
Node* AddBasket(Bath03Stage* stage, Node* field) {
    Node* place = stage->GetNode()->AddChild("basket place", kBasketPlace);
    place->SetLocalScale(kBasketScale);
    // The holder starts 5 below its place, and the stage slides it up to local y 0. The basket has
    // to be its first child, since the landing effects look for it there.
    stage->basketPos = place->AddChild("basket holder", {0, kWaitingBelow});
    // Off while the basket stands in the field; the ending puts it among the tub's layers.
    stage->basketPos->Add<SortingGroup>()->SetEnabled(false);
    Node* basket = stage->basketPos->AddChild("basket");
    AddPicture(basket, "bath/fishing/basket_back", {0, 0.5f}, Order::kBasketBack);
    AddPicture(basket, "bath/fishing/basket_front", Vec2(0), Order::kBasketFront);
    stage->basketObjPos = basket->AddChild("slots");
    for (int slot = 0; slot < Bath03Stage::kBasketFigures; ++slot) {
        // Spreads the slots from -1.2 to 1.2 with every second one slightly higher: slot 3 is at
        // (0.6, 1.0) and is named "33".
        const float x = -1.2f + 0.6f * static_cast<float>(slot);
        stage->basketObjPos->AddChild(std::to_string(Order::kFigures + slot), {x, 0.9f + 0.1f * (slot % 2)});
    }
    // The figures go wherever the basket goes.
    stage->basketObj = basket->AddChild("figures");
    stage->basketObj->SetLocalScale(0.5f);
    for (const char* kind : kKinds) {
        Skeleton* figure =
            AddSkeleton(stage->basketObj, fmt::format("bath/fishing/{}", kind), Vec2(0), Order::kFigures);
        // Unseen until `SetBasketObj` grows it. There is one figure for each kind, so the kind
        // serves as the child index.
        figure->GetNode()->SetLocalScale(0);
        figure->GetNode()->SetLocalRotation(-90);
    }
    stage->basketEndPos = field->AddChild("basket at the end", {0, -1.2f});
    stage->bezierMove = AddBezierMove(field, {2.5f, 3}, kBasketPlace + Vec2(0, 1));
    return stage->basketPos;
}

void AddGauge(Bath03Stage* stage, Node* field) {
    stage->gaugePos = field->AddChild("gauge place", kGaugeShown);
    // Waits at y 7 until `StartGame` brings it down to the height of `gaugePos`.
    stage->gaugeParent =
        AddPicture(field, "bath/fishing/gauge", {kGaugeShown.x, 7}, Order::kBubble)->GetNode();
    stage->gaugeParent->SetLocalScale(kGaugeScale);
    for (int cell = 0; cell < Bath03Stage::kKinds; ++cell) {
        // Ten cells one unit apart, centred on the gauge: the first at -4.5, the last at 4.5. The
        // child index is the number of the catch that fills it.
        const float x = -4.5f + static_cast<float>(cell);
        AddPicture(stage->gaugeParent, "bath/fishing/gauge_star", {x, 0}, Order::kBubble + 1)
            ->GetNode()
            ->SetLocalScale(0);
    }
}

void AddTalk(Bath03Stage* stage, Node* field) {
    AddPicture(field, "bath/fishing/swim_ring", kSwimRing, Order::kBubble - 1)
        ->GetNode()
        ->SetLocalScale(kSwimRingScale);
    AddPicture(field, "cast/portrait@" + TendraGameData::Instance()->GetBabyName(), kPortrait, Order::kBubble)
        ->GetNode()
        ->SetLocalScale(0.7f);
    stage->talkParent = AddPicture(field, "bath/fishing/talk", kTalkPlace, Order::kBubble)->GetNode();
    // `SetTalk` shows a wish only when this scale is 0, so the first wish depends on it.
    stage->talkParent->SetLocalScale(0);
    // Has to be the first child, with one picture per kind in order, as `SetTalk` switches them by
    // index.
    Node* pictures = stage->talkParent->AddChild("wishes");
    for (const char* kind : kKinds) {
        Node* wish = AddPicture(pictures, fmt::format("bath/fishing/{}", kind), {0, 0.1f}, Order::kBubble + 1)
                         ->GetNode();
        wish->SetLocalScale(0.75f);
        wish->SetActive(false);
    }
}

void AddNet(Bath03Stage* stage, Node* field) {
    Node* place = field->AddChild("net place", kNetPlace);
    // Starts 8 to the right of its place and slides in to local x 0, the spot it also returns to
    // after each scoop.
    stage->netSk = AddSkeleton(place, "bath/fishing/net", {8, 0}, Order::kNet);
    Node* net = stage->netSk->GetNode();
    // The first child of the net, both the circle that tests for a catch and the point where the
    // catch hangs.
    net->AddChild("scoop")->Add<CircleCollider>(kScoopRadius);
    WireTouch(MakeDraggable(net, {2.4f, 2.4f}, {0.2f, -0.2f}), stage);
    stage->netBezierMove = AddBezierMove(field, {-1.2f, 2}, {-2.6f, -0.6f});
    stage->water = AddSkeleton(field, "bath/splash", {2.6f, -1.8f}, Order::kBasketFront + 1);
    stage->netWater = AddSkeleton(field, "bath/fishing/ripple", Vec2(0), Order::kRipple);
    stage->fishWater = AddSkeleton(field, "bath/fishing/ripple", Vec2(0), Order::kRipple);
}

void AddTutorial(Bath03Stage* stage, Node* field) {
    stage->tutoParent = field->AddChild("lesson");
    stage->tutoParent->SetActive(false);
    // `InitStep` reads the stop as child 0 and the drag hint as child 1, so the stop is added
    // first.
    stage->tutoParent->AddChild("stop", kTutorialStop);
    AddDragGuide(stage->tutoParent, kNetPlace, kTutorialStop, Order::kHand);
    stage->handRanderer = AddPicture(field, "cast/guide_point", Vec2(0), Order::kHand);
    stage->handRanderer->GetNode()->SetActive(false);
    stage->handSprite = {Sprite::Find("cast/guide_point"), Sprite::Find("cast/guide_press")};
}

// Only wires up the ending; nothing plays until its node is switched on. The basket is the
// fishing's own, passed in so that it arrives with the figures it has collected.
void AddEnding(Node* ending, Node* basket) {
    auto* finish = ending->Add<Bath03Finish>();
    AddPicture(ending, "bath/room_tub", Vec2(0), BathOrder::kRoom);
    constexpr Vec2 kTubFloor{-0.8f, -3.1f};
    const BathTub tub = AddBathTub(ending, kTubFloor);
    finish->tub = {tub.back, tub.front};
    // It swims in from the far end of the tub, never from beyond it.
    finish->babyPos =
        ending->AddChild("baby place", kTubFloor + Vec2(-0.4f, 1.2f))->AddChild("swimmer", {-2, 0});
    finish->sk = AddChosenBaby(finish->babyPos, "bath/baby", Vec2(0), BathOrder::kBabyInTub);
    // Afloat in the tub beside the baby, its foot under the water.
    finish->basketPos = ending->AddChild("basket place", kTubFloor + Vec2(2.3f, 1.75f));
    finish->basket = basket->Get<SortingGroup>();
    finish->effect =
        AddParticles(ending, "bath/ambient", kTubFloor + Vec2(0, 1.2f), BathOrder::kOnTheWater)->GetNode();
}

}  // namespace

void AddBathFishingStage(StageManager* manager) {
    auto* stage = AddStage<Bath03Stage>(manager);
    Node* node = stage->GetNode();
    Node* field = node->AddChild("fishing");
    Node* ending = node->AddChild("ending");
    // Off until `Win` swaps the two halves, so that the ending's routine does not start along with
    // the fishing.
    ending->SetActive(false);
    stage->stage = {field, ending};

    AddPicture(field, "bath/fishing/pool", Vec2(0), Order::kPool);
    // Goals are drawn within 6.33 and 3.5 of the middle, just inside half this size, 6.35 and
    // 3.55. A smaller zone would make `SetFishGoal` refuse more of its tries.
    stage->area = AddZone(field, "water", Vec2(0), {12.7f, 7.1f});
    stage->fishParent = field->AddChild("arcs", kArcsCentre);
    AddMovers(stage, field);
    Node* basket = AddBasket(stage, field);
    AddGauge(stage, field);
    AddTalk(stage, field);
    AddNet(stage, field);
    AddTutorial(stage, field);
    AddEnding(ending, basket);
}
