#include "framework/toolbox/ui_setter.h"
#include "framework/toolbox/util.h"
#include "module/sound/sound_manager.h"
#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/focus_in_loading.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_popup.h"
#include "play_room/lobby/lobby_tutorials.h"

namespace {

constexpr int kEating = 0;
constexpr float kCameraShare = 0.1f;
/// From a baby's seat to its face.
constexpr Vec2 kFocusAboveBaby{0, 1};
/// As `RoomLeftBy`: the room was left for the reward room, or by tapping the object of game 0; an activity
/// that a baby was taken to leaves its own game id.
constexpr int kLeftForReward = 11;
constexpr int kLeftByFirstObject = 101;

void Resize(Node* node, float scale) {
    Tweens::Scale(node, scale, 0.3f).SetEase(Ease::Linear);
}

bool IsUnderPointer(const Node* node) {
    return node->Get<Collider>()->OverlapPoint(GetMouseWorldPosition());
}

}  // namespace

void LobbyManager::OnClickObject(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 1.1f);
    PlaySound("contents_select");
}

void LobbyManager::OnPressButton(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 0.8f);
    PlaySound("object_select_03");
}

bool LobbyManager::ReleasedOn(Node* obj) {
    _touchTime = kHintSeconds;
    Resize(obj, 1);
    return IsUnderPointer(obj);
}

void LobbyManager::OnReleaseAlbum(Node* obj) {
    if (!ReleasedOn(obj)) return;
    tutorials->Dismiss();
    UnblockUnlessInTutorial();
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
    cast->SavePlaces();
    UISetter::OnMoveToScene(TendraGameData::Reward, ScreenData::ScreenEffectType::Fade);
}

void LobbyManager::OnReleaseObject(Node* obj) {
    if (!ReleasedOn(obj) || !_enterGame) return;
    BeginEntering();
    camMove->SetMovePos(obj->Position().x, kCameraShare);
    const int game = static_cast<int>(std::find(objects.begin(), objects.end(), obj) - objects.begin());
    Data()->LeaveRoom(kLeftByFirstObject + game);
    Data()->BeginVisit({Data()->CurrentVisit().baby, game, false});
    Data()->CountPlay(game);
    focusInLoading->InFocus(obj->Position(), Bind([this, game] { LeaveFor(Activity(game).scene); }));
}

void LobbyManager::OnReleaseBabyTalk(int index) {
    LobbyBaby* asker = cast->babies.at(index);
    const bool chosen = IsUnderPointer(asker->Bubble());
    asker->OnReleaseTalk();
    if (!chosen) return;
    asker->BabyStop();
    asker->returnAni = true;
    camMove->SetMovePos(asker->Position().x, kCameraShare);
    EnterWish(index);
}

void LobbyManager::EnterWish(int babyIndex) {
    const LobbyBaby* asker = cast->babies.at(babyIndex);
    Data()->BeginVisit({babyIndex, asker->Wish(), true});
    EnterGame(asker->Wish(), asker->Position() + kFocusAboveBaby, false);
}

void LobbyManager::OnBabyLetGo(LobbyBaby* baby) {
    if (const std::optional<int> game = GameAt(baby->Position())) {
        HopInto(baby, *game);
    } else {
        cast->Catch(baby);
    }
}

void LobbyManager::OnDragSolved() {
    HopInto(cast->babies.front(), kEating);
}

void LobbyManager::HopInto(LobbyBaby* baby, int gameIndex) {
    SetBlock(true);
    baby->EnterGame(gameIndex, objects.at(gameIndex)->Position(),
                    Bind([this, gameIndex] { EnterGame(gameIndex, Vec2(0), true); }));
}

void LobbyManager::EnterGame(int gameIndex, Vec2 pos, bool dropped) {
    const auto rememberRoom = [this] {
        Data()->KeepRoomCamera(cam->GetNode()->Position().x);
        cast->SavePlaces();
    };
    Data()->UseUpWish();
    BeginEntering();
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

void LobbyManager::LeaveFor(const std::string& scene) {
    cast->SendAway();
    Util::AfterInterstitial(
        Bind([scene] { UISetter::OnMoveToScene(scene, ScreenData::ScreenEffectType::LoadingAnimation); }),
        [] { Vorla::Module::Sound::SoundManager::Instance()->StopAll(); });
}
