/*
 * Puts the whole play room together and wires it to one LobbyManager. BuildLobbyScene makes the
 * camera, the manager and the scrolling first, because the stages read them. Then come the room,
 * the characters and the progress displays, and after these the tutorials, which point at a baby,
 * an activity object and the reward button that the earlier stages stored in the manager. The
 * focus and the pooled effects depend on none of these and come last.
 */
#include "play_room/lobby/lobby_scene.h"

#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/focus_in_loading.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_staging.h"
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
// The bubble hangs under the scaled figure, so the margins above are divided by kCastScale to keep
// their size in the room. The area runs from about (-1.11, -0.09) to (1.79, 2.27) around the
// bubble's tip.
constexpr Rect kBubbleTouch{kBubbleInk.min - Vec2(kFingerWidth, kBelowTheBubble),
                            kBubbleInk.max + Vec2(kFingerWidth)};
/// A tap that comes this long after the child looked still meets the bubble of a crawling baby.
constexpr float kBubbleTrailSeconds = 2;
constexpr float kTutorialDim = 0.5f;
constexpr int kHandOrder = LobbyOrder::kBubbles + 10;

// `Character` must offer OnClick, OnDrag and OnRelease, and `babyParent` and `camMove` must be set
// already. Unlike the bubble's touch, the one wired here is not switched on at this point.
template <class Character>
Character* AddCharacter(LobbyManager* manager, std::string name, Vec2 place, const CharacterLook& look,
                        BoxCollider* floor) {
    auto* character = manager->babyParent->AddChild(std::move(name), place)->Add<Character>();
    character->manager = manager;
    UserInput* touch = FurnishCharacter(character, look, manager->camMove, floor, LobbyOrder::kCharacters,
                                        LobbyOrder::kShadows);
    WireTouch(touch, character->Bind(&Character::OnClick), character->Bind(&Character::OnDrag),
              character->Bind(&Character::OnRelease));
    return character;
}

// Call it after `babyIndex` is set: the index is copied into the touch handlers, and a later
// change would not reach them. The bubble starts at zero scale, so it is unseen until something
// scales it up. The wish's sprite is empty until then too, unless it is set earlier.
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
    WireTouch(touch, manager->Bind([manager, index] { manager->OnClickBabyTalk(index); }), {},
              manager->Bind([manager, index] { manager->OnReleaseBabyTalk(index); }))
        ->SetEnabled(true);
}

void StageCharacters(LobbyManager* manager) {
    // One floor zone is shared by Vovud and the babies.
    BoxCollider* floor = AddZone(nullptr, "floor", kFloor.Center(), kFloor.Size());
    manager->babyParent = Node::Create("characters");
    manager->vovud = AddCharacter<LobbyVovud>(manager, "vovud", kVovudPlace,
                                              {"cast/vovud", "", "idle", kCastScale, {2.4f, 5.4f}}, floor);
    manager->vovud->mark->GetNode()->SetLocalScale({1.8f, 1.3f});

    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        const char* name = TendraGameData::babyName.at(index);
        auto* baby = AddCharacter<LobbyBaby>(manager, fmt::format("{}_baby", name), kBabyPlaces.at(index),
                                             {"cast/baby", name, "sit", kCastScale, {2.4f, 3}}, floor);
        baby->babyIndex = index;
        AddBubble(manager, baby);
        baby->effect =
            AddParticles(baby->GetNode(), "lobby/newcomer", {0, 1}, LobbyOrder::kBubbles)->GetNode();
        baby->effect->SetActive(false);
        // Babies wait inactive, whichever are unlocked; the staging does not decide who is in the
        // room.
        baby->GetNode()->SetActive(false);
        manager->baby.at(index) = baby;
    }
}

/// What is put under it, a baby too, shows above its dim.
Node* AddOverlay(std::string name) {
    Node* overlay = Node::Create(std::move(name));
    overlay->Add<SortingGroup>(LobbyOrder::kTutorials);
    overlay->SetActive(false);
    return overlay;
}

void StageBubbleTutorial(LobbyManager* manager) {
    const Vec2 baby = kBabyPlaces.front();
    // The middle of baby and bubble together, (1.65, -1.3). The halo and the touch area share it,
    // and the area reaches from (0.15, -3.1) to (3.15, 0.5). It rests on the first baby's starting
    // place, so the baby has to be there when the tutorial shows.
    const Vec2 both = baby + Vec2(0.35f, 1.6f);
    manager->tuto01 = AddOverlay("tuto01");
    AddLobbyDim(manager->tuto01, kTutorialDim);
    AddPicture(manager->tuto01, "lobby/halo", both, 1)->GetNode()->SetLocalScale(1.5f);
    AddTapGuide(manager->tuto01, baby + kBubbleTip + kBubbleInk.Center() + Vec2(0.35f, -0.3f), kHandOrder)
        ->GetNode()
        ->SetActive(true);
    // The touch area is not a child of the overlay, so showing or hiding `tuto01` leaves it as it
    // is. The two have to be switched separately.
    manager->tuto01Button =
        WireTouch(AddTouchArea(nullptr, "EnterFirstWish", {3, 3.6f}, LobbyOrder::kTutorials, both),
                  manager->Bind(&LobbyManager::OnClickTuto01))
            ->GetNode();
    manager->tuto01Button->SetActive(false);
}

// Needs the first baby and the first activity object, so it comes after StageCharacters and
// StageLobbyRoom. The target's position is read once, here: the hole in the dim and the guide's
// end would not follow if the object were moved later.
void StageDragTutorial(LobbyManager* manager) {
    auto* tutorial = manager->GetNode()->Add<DragTutorial>();
    manager->dragTutorial = tutorial;
    manager->tuto02 = AddOverlay("tuto02");
    tutorial->baby = manager->baby.front();
    tutorial->target = manager->objects.front();
    const Vec2 target = tutorial->target->Position();
    AddLobbyDim(manager->tuto02, kTutorialDim, 3.9f)->GetNode()->SetPosition(target);
    HandsGuideDrag* guide =
        AddDragGuide(manager->tuto02, DragTutorial::kBabySpot + Vec2(0.1f, 0.5f), target, kHandOrder);
    guide->loopInterval = 0.3f;
    tutorial->hand = guide->GetNode();
    // Active in itself, but it shows only while its overlay `tuto02` is active.
    tutorial->hand->SetActive(true);
}

// Needs `rewardButton`, so StageLobbyProgress has to run first. The handlers look the button up in
// the manager when they are called and pass it on, so a tap on the tutorial's area is handled as
// one on the button itself.
void StageRewardTutorial(LobbyManager* manager) {
    Node* door = manager->rewardButton;
    manager->rewardTuto = AddOverlay("rewardTuto");
    manager->rewardCircle = AddLobbyDim(manager->rewardTuto, kTutorialDim, 1.7f)->GetNode();
    AddTapGuide(manager->rewardCircle, {-0.15f, -0.3f}, kHandOrder)->GetNode()->SetActive(true);
    manager->rewardTutoButton =
        WireTouch(AddTouchArea(nullptr, "EnterFirstReward", Vec2(1.4f), LobbyOrder::kTutorials),
                  manager->Bind([manager] { manager->OnClickReward(manager->rewardButton); }), {},
                  manager->Bind([manager] { manager->OnReleaseReward(manager->rewardButton); }))
            ->GetNode();
    manager->rewardTutoButton->SetActive(false);
    // They stay on the button when the window changes its shape.
    manager->rewardTuto->SetParent(door->Parent(), false);
    manager->rewardTutoButton->SetParent(door->Parent(), false);
}

void StageFocus(LobbyManager* manager) {
    manager->focusInLoading = Node::Create("focus")->Add<FocusInLoading>();
    Spotlight* circle = AddLobbyDim(manager->focusInLoading->GetNode(), 1, 4.2f);
    // The focus node has no sorting group, so the order goes on the circle. At 1000 it closes over
    // everything else, the album at 500 included.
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
        // The activity id is added to the first hint's number, so id 3 plays as kFirstHint + 3.
        // The numbers after kFirstHint must stay free for this.
        effects.push_back({LobbyEffect::kFirstHint + static_cast<int>(activity.id),
                           fmt::format("lobby/hint_{}", activity.roomName)});
    }
    AddEffects(effects);
}

}  // namespace

Spotlight* AddLobbyDim(Node* parent, float alpha, float hole) {
    auto* dim = parent->AddChild("dim")->Add<Spotlight>();
    dim->color = Color::Hex(kLobbyDimColor, alpha);
    // With the default of 0 the cover has no hole.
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
    manager->camMove->manager = manager;
    // Scrolling takes the hindmost order, so a touchable in front of the walls gets a touch before
    // it.
    manager->userinput = WireScrolling(manager->camMove, camera, kLobbyWidth, LobbyOrder::kWalls);
    // The blocker (200) ranks above the room, the gauge and the reward and album buttons (100),
    // but below the leave button (210), which can still be tapped while the room is blocked.
    manager->block = AddBlocker(camera, LobbyOrder::kBlocker);
    manager->backButton = AddLeaveButton(TendraGameData::Home, LobbyOrder::kButtons);

    StageLobbyRoom(manager);
    StageCharacters(manager);
    StageLobbyProgress(manager);
    StageBubbleTutorial(manager);
    StageDragTutorial(manager);
    StageRewardTutorial(manager);
    StageFocus(manager);
    StageEffects();
}
