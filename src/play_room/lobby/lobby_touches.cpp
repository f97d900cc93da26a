/*
 * Answers presses and releases in the lobby. A press gives a sound and a change of size or
 * animation; a release leads somewhere only if the pointer is still over the node. `_enterGame` is
 * the latch that releases on objects and on the reward button check: the first one accepted clears
 * it and blocks touch. On the way to an activity the game is noted in the saved data,
 * `focusInLoading` zooms in, and its callback ends in `LeaveFor`, which hides the characters and
 * changes the scene.
 */
#include "framework/toolbox/ui_setter.h"
#include "framework/toolbox/util.h"
#include "module/sound/sound_manager.h"
#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/focus_in_loading.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_popup.h"

namespace {

constexpr float kCameraShare = 0.1f;
/// From a baby's seat to its face.
constexpr Vec2 kFocusAboveBaby{0, 1};
// Bounds for `SaveBabyPos`: a baby at (22, 0) is kept as (20.5, -1.679).
constexpr Rect kSavedPlaces{{-20.5f, -3.3f}, {20.5f, -1.679f}};
/// As `RoomLeftBy`: the room was left for the reward room, or by tapping the object of game 0; an activity
/// that a baby was taken to leaves its own game id.
constexpr int kLeftForReward = 11;
// The index in `objects` is added to it: the object of game 2 leaves 103.
constexpr int kLeftByFirstObject = 101;

void Resize(Node* node, float scale) {
    Tweens::Scale(node, scale, 0.3f).SetEase(Ease::Linear);
}

// Each run starts again from size 1, so quick taps cannot add up, and the second loop brings the
// node back to 1.
void Jiggle(Node* node, const std::string& sound) {
    PlaySound(sound);
    Tweens::Scale(node, 1.2f, 0.2f).From(Vec2(1)).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

bool IsUnderPointer(const Node* node) {
    return node->Get<Collider>()->OverlapPoint(GetMouseWorldPosition());
}

}  // namespace

void LobbyManager::OnClickWatch(Node* obj) {
    Jiggle(obj, "contents_clock");
}

void LobbyManager::OnClickLamp(Node* obj) {
    Jiggle(obj, "contents_light");
}

void LobbyManager::OnClickWindow(Node* obj) {
    PlaySound("contents_window");
    auto* window = obj->Get<Skeleton>();
    // The name of the running animation is the window's only state here: "off" turns to "on",
    // anything else to "off".
    window->Play(window->AnimationName() == "off" ? "on" : "off");
}

void LobbyManager::OnClickIcon(Node* icon) {
    PlaySound("contents_select");
    Tweens::Scale(icon, 0.8f, 0.5f).SetEase(Ease::OutBack);
}

void LobbyManager::OnReleaseIcon(Node* icon) {
    Tweens::Scale(icon, 0.7f, 0.5f).SetEase(Ease::InBack);
}

void LobbyManager::OnClickObject(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 1.1f);
    PlaySound("contents_select");
}

void LobbyManager::OnClickReward(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 0.8f);
    PlaySound("object_select_03");
}

// Restores the size as well as answering, so callers ask it before they look at `_enterGame`; the
// other way round, a barred release would leave the node at its pressed size.
bool LobbyManager::ReleasedOn(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 1);
    return IsUnderPointer(obj);
}

void LobbyManager::OnReleaseSelectIcon(Node* obj) {
    if (!ReleasedOn(obj)) return;
    StopSequence();
    UnblockUnlessInTutorial();
    Data()->SetTutorial(kBubbleTutorialShown, 1);
    tuto01->SetActive(false);
    tuto01Button->SetActive(false);
    popup->PopupIn();
}

void LobbyManager::OnReleaseReward(Node* obj) {
    if (!ReleasedOn(obj) || !_enterGame) return;
    _enterGame = false;
    Data()->LeaveRoom(kLeftForReward);
    SetBlock(true);  // The fade stops touches, but not the back key.
    BlockTouch();
    GoToReward();
}

void LobbyManager::GoToReward() {
    SaveBabyPos();
    UISetter::OnMoveToScene(TendraGameData::Reward, ScreenData::ScreenEffectType::Fade);
}

void LobbyManager::OnReleaseObject(Node* obj) {
    if (!ReleasedOn(obj) || !_enterGame) return;
    // Clears `_enterGame` first, so a second release during the zoom stops at the check above.
    BeginEntering();
    camMove->SetMovePos(obj->Position().x, kCameraShare);
    // The place in `objects` is the game's number, so `obj` must be in that list.
    const int game = static_cast<int>(std::find(objects.begin(), objects.end(), obj) - objects.begin());
    Data()->LeaveRoom(kLeftByFirstObject + game);
    // The baby of the current visit is carried over; the game is the new one.
    Data()->BeginVisit({Data()->CurrentVisit().baby, game, false});
    Data()->CountPlay(game);
    focusInLoading->InFocus(obj->Position(), Bind([this, game] { LeaveFor(Activity(game).scene); }));
}

void LobbyManager::OnClickBabyTalk(int index) {
    baby.at(index)->OnClickTalk();
}

void LobbyManager::OnReleaseBabyTalk(int index) {
    LobbyBaby* asker = baby.at(index);
    // Read before `OnReleaseTalk`, so nothing that call does to the bubble can change the answer.
    const bool chosen = IsUnderPointer(asker->Bubble());
    asker->OnReleaseTalk();
    if (!chosen) return;
    asker->BabyStop();
    asker->returnAni = true;
    camMove->SetMovePos(asker->Position().x, kCameraShare);
    EnterWish(index);
}

void LobbyManager::EnterWish(int babyIndex) {
    const LobbyBaby* asker = baby.at(babyIndex);
    Data()->BeginVisit({babyIndex, asker->Wish(), true});
    // The wish is handed on as a plain number, so `EnterGame` still knows the game after using the
    // wish up.
    EnterGame(asker->Wish(), asker->Position() + kFocusAboveBaby, false);
}

void LobbyManager::EnterGame(int gameIndex, Vec2 pos, bool dropped) {
    // The camera and the babies may still move during the zoom, so their places are taken twice:
    // at once, and again just before the scene is left.
    const auto rememberRoom = [this] {
        Data()->KeepRoomCamera(cam->GetNode()->Position().x);
        SaveBabyPos();
    };
    Data()->UseUpWish();
    BeginEntering();
    // After a drop the zoom goes to the object instead of the `pos` passed in. For a bubble,
    // `OnReleaseBabyTalk` has already sent the camera to the baby.
    if (dropped) {
        pos = objects.at(gameIndex)->Position();
        camMove->SetMovePos(pos.x, kCameraShare);
    }
    Data()->LeaveRoom(gameIndex);
    Data()->CountPlay(gameIndex);
    rememberRoom();
    focusInLoading->InFocus(pos, Bind([this, gameIndex, rememberRoom] {
                                rememberRoom();
                                LeaveFor(Activity(gameIndex).scene);
                            }));
}

void LobbyManager::BeginEntering() {
    PlaySound("contents_select_zoom");
    SetBlock(true);
    _enterGame = false;
    BlockTouch();
}

void LobbyManager::BlockTouch() {
    camMove->check = false;
    userinput->SetEnabled(false);
}

void LobbyManager::SaveBabyPos() {
    for (const LobbyBaby* each : baby) {
        // A hidden baby, such as one in the middle of a cuddle, is passed over, and no new place
        // is kept for it.
        if (!each->GetNode()->ActiveSelf()) continue;
        Data()->KeepLobbyBabyPlace(each->babyIndex,
                                   glm::clamp(each->Position(), kSavedPlaces.min, kSavedPlaces.max));
    }
}

void LobbyManager::LeaveFor(const std::string& scene) {
    for (CommonCharDrag* character : _charList) {
        // Ends a drag or landing before the character is hidden, so that it does not run on into
        // the scene change.
        character->Interrupt();
        character->GetNode()->SetActive(false);
    }
    MoveScene(scene);
}

void LobbyManager::MoveScene(const std::string& scene) {
    // `scene` is copied into the callback, as the caller's string may be gone by the time it runs.
    Util::AfterInterstitial(
        Bind([scene] { UISetter::OnMoveToScene(scene, ScreenData::ScreenEffectType::LoadingAnimation); }),
        [] { Vorla::Module::Sound::SoundManager::Instance()->StopAll(); });
}
