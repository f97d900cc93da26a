#include "play_room/lobby/lobby_scene.h"

#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/focus_in_loading.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_staging.h"
#include "play_room/lobby/lobby_tutorials.h"
#include "play_room/lobby/lobby_vovud.h"
#include "play_room/lobby/trailing_touch.h"

namespace {

/// From here the first tween of the opening pan reaches `startX` just as the second takes over.
constexpr float kCameraStartX = 2.233f;
constexpr Rect kFloor{{-20.5f, -5.6f}, {20.5f, -1.679f}};
constexpr float kCastScale = 0.66f;
constexpr std::array<Vec2, TendraGameData::kBabyCount> kBabyPlaces{
    {{1.3f, -2.9f}, {-2.6f, -2.5f}, {3.9f, -3.1f}, {7.6f, -2.8f}}};
constexpr Vec2 kVovudPlace{5.9f, -2.4f};
constexpr Vec2 kBubbleTip{0.62f, 1.62f};
/// The round of the bubble, from its tip, in the figure's units.
constexpr Rect kBubbleInk{{-0.35f, 0.21f}, {1.03f, 1.51f}};
/// A tap that misses the bubble by a finger's width is the bubble's; below it, where the baby is, by less.
constexpr float kFingerWidth = 0.5f / kCastScale;
constexpr float kBelowTheBubble = 0.2f / kCastScale;
constexpr Rect kBubbleTouch{kBubbleInk.min - Vec2(kFingerWidth, kBelowTheBubble),
                            kBubbleInk.max + Vec2(kFingerWidth)};
/// A tap that comes this long after the child looked still meets the bubble of a crawling baby.
constexpr float kBubbleTrailSeconds = 2;
constexpr float kTutorialDim = 0.5f;
constexpr int kHandOrder = LobbyOrder::kBubbles + 10;

template <class Character>
Character* AddCharacter(LobbyManager* manager, std::string name, Vec2 place, const CharacterLook& look,
                        BoxCollider* floor) {
    auto* character = manager->cast->GetNode()->AddChild(std::move(name), place)->Add<Character>();
    UserInput* touch = FurnishCharacter(character, look, manager->camMove, floor, LobbyOrder::kCharacters,
                                        LobbyOrder::kShadows);
    WireTouch(touch, character->Bind(&Character::OnClick), character->Bind(&Character::OnDrag),
              character->Bind(&Character::OnRelease));
    return character;
}

void AddBubble(LobbyManager* manager, LobbyBaby* baby) {
    Node* bubble =
        AddPicture(baby->Figure(), "lobby/talk_bubble", kBubbleTip, LobbyOrder::kBubbles)->GetNode();
    bubble->SetName("EnterWish");
    bubble->SetLocalScale(0);
    baby->talk =
        bubble->AddChild("wish", kBubbleInk.Center())->Add<SpriteRenderer>(Sprite(), LobbyOrder::kBubbles);
    const int index = baby->babyIndex;
    UserInput* touch = MakeTappable(bubble, kBubbleTouch.Size(), kBubbleTouch.Center());
    bubble->Add<TrailingTouch>(touch->GetNode()->Get<BoxCollider>(), kBubbleTrailSeconds);
    WireTouch(touch, baby->Bind(&LobbyBaby::OnClickTalk), {}, manager->Bind([manager, index] {
        manager->OnReleaseBabyTalk(index);
    }))->SetEnabled(true);
}

void StageCharacters(LobbyManager* manager) {
    BoxCollider* floor = AddZone(nullptr, "floor", kFloor.Center(), kFloor.Size());
    LobbyCast* cast = Node::Create("characters")->Add<LobbyCast>();
    manager->cast = cast;
    cast->vovud = AddCharacter<LobbyVovud>(manager, "vovud", kVovudPlace,
                                           {"cast/vovud", "", "idle", kCastScale, {2.4f, 5.4f}}, floor);
    cast->vovud->mark->GetNode()->SetLocalScale({1.8f, 1.3f});
    cast->vovud->onLetGo.Wire(cast->Bind(&LobbyCast::CatchVovud));

    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        const char* name = TendraGameData::babyName.at(index);
        auto* baby = AddCharacter<LobbyBaby>(manager, fmt::format("{}_baby", name), kBabyPlaces.at(index),
                                             {"cast/baby", name, "sit", kCastScale, {2.4f, 3}}, floor);
        baby->babyIndex = index;
        AddBubble(manager, baby);
        baby->effect =
            AddParticles(baby->GetNode(), "lobby/newcomer", {0, 1}, LobbyOrder::kBubbles)->GetNode();
        baby->effect->SetActive(false);
        baby->GetNode()->SetActive(false);
        baby->onLetGo.Wire(manager->Bind([manager, baby = Ref(baby)] { manager->OnBabyLetGo(baby); }));
        baby->onCarried.Wire(manager->Bind(&LobbyManager::HighlightObjectAt));
        cast->babies.at(index) = baby;
    }
    for (LobbyBaby* baby : cast->babies) {
        for (const LobbyBaby* other : cast->babies) {
            if (other != baby) baby->others.emplace_back(other);
        }
    }
}

/// What is put under it, a baby too, shows above its dim.
Node* AddOverlay(std::string name) {
    Node* overlay = Node::Create(std::move(name));
    overlay->Add<SortingGroup>(LobbyOrder::kTutorials);
    overlay->SetActive(false);
    return overlay;
}

void StageBubbleTutorial(LobbyTutorials* tutorials) {
    const Vec2 baby = kBabyPlaces.front();
    const Vec2 both = baby + Vec2(0.35f, 1.6f);
    Node* overlay = AddOverlay("tuto01");
    tutorials->bubbleOverlay = overlay;
    AddLobbyDim(overlay, kTutorialDim);
    AddPicture(overlay, "lobby/halo", both, 1)->GetNode()->SetLocalScale(1.5f);
    AddTapGuide(overlay, baby + kBubbleTip + kBubbleInk.Center() + Vec2(0.35f, -0.3f), kHandOrder)
        ->GetNode()
        ->SetActive(true);
    tutorials->bubbleButton =
        WireTouch(AddTouchArea(nullptr, "EnterFirstWish", {3, 3.6f}, LobbyOrder::kTutorials, both),
                  tutorials->Bind(&LobbyTutorials::OnClickBubble))
            ->GetNode();
    tutorials->bubbleButton->SetActive(false);
}

void StageDragTutorial(LobbyManager* manager, LobbyTutorials* tutorials) {
    auto* tutorial = manager->GetNode()->Add<DragTutorial>();
    tutorials->dragTutorial = tutorial;
    Node* overlay = AddOverlay("tuto02");
    tutorials->dragOverlay = overlay;
    tutorial->baby = manager->cast->babies.front();
    tutorial->target = manager->objects.front();
    const Vec2 target = tutorial->target->Position();
    AddLobbyDim(overlay, kTutorialDim, 3.9f)->GetNode()->SetPosition(target);
    HandsGuideDrag* guide =
        AddDragGuide(overlay, DragTutorial::kBabySpot + Vec2(0.1f, 0.5f), target, kHandOrder);
    guide->loopInterval = 0.3f;
    tutorial->hand = guide->GetNode();
    tutorial->hand->SetActive(true);
}

void StageRewardTutorial(LobbyManager* manager, LobbyTutorials* tutorials) {
    Node* door = manager->rewardButton;
    tutorials->door = door;
    Node* overlay = AddOverlay("rewardTuto");
    tutorials->doorOverlay = overlay;
    tutorials->doorCircle = AddLobbyDim(overlay, kTutorialDim, 1.7f)->GetNode();
    AddTapGuide(tutorials->doorCircle, {-0.15f, -0.3f}, kHandOrder)->GetNode()->SetActive(true);
    Node* button = WireTouch(AddTouchArea(nullptr, "EnterFirstReward", Vec2(1.4f), LobbyOrder::kTutorials),
                             manager->Bind([manager, door] { manager->OnPressButton(door); }), {},
                             manager->Bind([manager, door] { manager->OnReleaseReward(door); }))
                       ->GetNode();
    tutorials->doorButton = button;
    button->SetActive(false);
    // They stay on the button when the window changes its shape.
    overlay->SetParent(door->Parent(), false);
    button->SetParent(door->Parent(), false);
}

void StageTutorials(LobbyManager* manager) {
    auto* tutorials = manager->GetNode()->Add<LobbyTutorials>();
    manager->tutorials = tutorials;
    tutorials->cast = manager->cast;
    tutorials->camera = manager->camMove;
    tutorials->onBubbleAnswered.Wire(manager->Bind([manager] { manager->EnterWish(0); }));
    tutorials->onDragSolved.Wire(manager->Bind(&LobbyManager::OnDragSolved));
    StageBubbleTutorial(tutorials);
    StageDragTutorial(manager, tutorials);
    StageRewardTutorial(manager, tutorials);
}

void StageFocus(LobbyManager* manager) {
    manager->focusInLoading = Node::Create("focus")->Add<FocusInLoading>();
    Spotlight* circle = AddLobbyDim(manager->focusInLoading->GetNode(), 1, 4.2f);
    circle->sortingOrder = LobbyOrder::kFocus;
    manager->focusInLoading->focus = circle->GetNode();
}

void StageEffects() {
    std::vector<PooledEffect> effects{
        {LobbyEffect::kArrival, "lobby/arrival", "contents_arrive"},
        {LobbyEffect::kFinale, "lobby/finale"},
        {LobbyEffect::kLanding, "lobby/landing"},
        {LobbyEffect::kJoy, "lobby/joy"},
        {LobbyEffect::kConfetti, "lobby/confetti", "contents_confetti"},
        {LobbyEffect::kStars, "lobby/stars"},
        {LobbyEffect::kReveal, "lobby/reveal"},
        {LobbyEffect::kWelcome, "lobby/welcome"},
    };
    for (const ActivityRecord& activity : kActivities) {
        effects.push_back({LobbyEffect::kFirstHint + static_cast<int>(activity.id),
                           fmt::format("lobby/hint_{}", activity.roomName)});
    }
    AddEffects(effects);
}

}  // namespace

Spotlight* AddLobbyDim(Node* parent, float alpha, float hole) {
    auto* dim = parent->AddChild("dim")->Add<Spotlight>();
    dim->color = Color::Hex(kLobbyDimColor, alpha);
    dim->size = Vec2(hole);
    return dim;
}

void BuildLobbyScene() {
    Camera* camera = AddFittedCamera();
    camera->GetNode()->SetX(kCameraStartX);

    auto* manager = Node::Create("LobbyManager")->Add<LobbyManager>();
    manager->cam = camera;
    manager->curve = {{0, 0}, {0.5f, 1}, {1, 0}};
    manager->camMove = manager->GetNode()->Add<CameraMove>();
    manager->userinput = WireScrolling(manager->camMove, camera, kLobbyWidth, LobbyOrder::kWalls);
    manager->block = AddBlocker(camera, LobbyOrder::kBlocker);
    manager->backButton = AddLeaveButton(TendraGameData::Home, LobbyOrder::kButtons);

    StageLobbyRoom(manager);
    StageCharacters(manager);
    manager->camMove->onScrolled.Wire(manager->cast->Bind(&LobbyCast::CallBackStraggler));
    StageLobbyProgress(manager);
    StageTutorials(manager);
    StageFocus(manager);
    StageEffects();
}
