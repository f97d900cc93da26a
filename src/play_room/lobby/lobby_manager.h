#pragma once

#include <optional>

#include "framework/activity.h"

class BabyPresentation;
class CameraMove;
class FocusInLoading;
class HeartBurst;
class LobbyBaby;
class LobbyCast;
class LobbyGauge;
class LobbyPopup;
class LobbyTutorials;

namespace Vorla::Module::Core {
class CustomUIButton;
}

/// The hub of the game. It opens the play room, shows what the last activity has earned, and takes the child
/// on to the next activity. Its characters, its tutorials and its gauge are components of their own, which it
/// starts and answers. Each group of operations has the file that it names.
class LobbyManager : public Component {
public:
    /// The saved flag.
    static constexpr const char* kGreeted = "LobbyFirstSound";

    /// The room opens for the first time in this run.
    static bool IsFirstEntry() { return Data()->RoomLeftBy() == 0 && Data()->RoomCameraX() == 0; }

    // The room (lobby_manager.cpp).
    /// With a place, the activity objects there swell; all others take their own size.
    void HighlightObjectAt(std::optional<Vec2> pos);

    // Touches, and the ways out (lobby_touches.cpp).
    void OnReleaseBabyTalk(int index);
    /// A baby let go over an activity's object enters it; elsewhere the room's characters take it.
    void OnBabyLetGo(LobbyBaby* baby);
    /// Takes that baby into the game that it wishes for.
    void EnterWish(int babyIndex);
    /// The drag tutorial's baby hops onto the eating object.
    void OnDragSolved();
    void OnClickObject(Node* obj);
    void OnReleaseObject(Node* obj);
    /// A press on the reward room's button or the album's.
    void OnPressButton(Node* obj);
    void OnReleaseReward(Node* obj);
    void OnReleaseAlbum(Node* obj);

    Ref<Camera> cam;
    Ref<CameraMove> camMove;
    /// The background, by which the room is scrolled.
    Ref<UserInput> userinput;
    /// While active it takes every touch of the room.
    Ref<Node> block;
    Ref<FocusInLoading> focusInLoading;
    /// There and back: the ease of the opening pan and of the bobbing icons.
    Curve curve;
    float startX = 2.569f;

    /// By game id.
    std::array<Ref<Node>, TendraGameData::kGameCount> objects;
    std::array<Sprite, TendraGameData::kGameCount> iconSprites;
    std::vector<Ref<Node>> gameIcons;
    /// The babies and Vovud, on the node that holds them.
    Ref<LobbyCast> cast;

    Ref<LobbyGauge> lobbyGauge;
    Ref<HeartBurst> effectParent;
    Ref<BabyPresentation> presentation;
    Ref<Node> rewardButton;
    Ref<Node> selectButton;
    Ref<Vorla::Module::Core::CustomUIButton> backButton;
    Ref<LobbyPopup> popup;

    Ref<LobbyTutorials> tutorials;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float kHintSeconds = 4;

    static TendraGameData* Data() { return TendraGameData::Instance(); }

    // The room.
    void Greet();
    void SetBlock(bool value);
    /// The game whose object is at that place.
    std::optional<int> GameAt(Vec2 pos) const;
    /// Puts a baby among the room's characters.
    void Admit(LobbyBaby* newcomer);
    void SetCam();
    void BeginDragTutorial();
    void PanOverRoom();
    void UnblockUnlessInTutorial();
    void HintWhenIdle();

    // Touches, and the ways out.
    /// Lets a pressed thing spring back. True when the pointer is still on it.
    bool ReleasedOn(Node* obj);
    /// The baby hops onto that game's object, and enters the game.
    void HopInto(LobbyBaby* baby, int gameIndex);
    /// Takes the chosen baby into that game. The focus closes on its object if `dropped`, or else on `pos`.
    void EnterGame(int gameIndex, Vec2 pos, bool dropped);
    void BeginEntering();
    void BlockTouch();
    void GoToReward();
    void LeaveFor(const std::string& scene);

    // Experience (lobby_experience.cpp).
    /// Sets the gauge up. With `playAni`, a point that it has not shown yet is celebrated.
    void SetGauge(bool playAni);
    void PlayExpEffect();
    /// Shows the new point, and hands out its reward.
    void OnClickButton();
    void SendGift(int rewardCode);
    void OnGiftArrived();
    void ShowGetCharacter(int rewardCode, const Action& act);
    void CreateBaby(int index);
    void FullGaugeAction();

    float _touchTime = kHintSeconds;
    bool _enterGame = true;
};
