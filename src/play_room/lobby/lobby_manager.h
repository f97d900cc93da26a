#pragma once

#include <optional>

#include "framework/activity.h"

class BabyPresentation;
class CameraMove;
class DragTutorial;
class FocusInLoading;
class HeartBurst;
class LobbyBaby;
class LobbyCast;
class LobbyGauge;
class LobbyPopup;

namespace Vorla::Module::Core {
class CustomUIButton;
}

/// The hub of the game. It opens the play room, shows what the last activity has earned, runs the tutorials
/// and takes the child on to the next activity. Each group of operations has the file that it names.
class LobbyManager : public Component {
public:
    enum class ETutorial { None = -1, Bubble, Drag, DragSolved, Reward };

    // The saved flags.
    static constexpr const char* kBubbleTutorialShown = "LobbyTuto0";
    static constexpr const char* kDragTutorialShown = "LobbyTuto1";
    static constexpr const char* kRewardTutorialShown = "LobbyRewardTuto";
    static constexpr const char* kGreeted = "LobbyFirstSound";

    // The room (lobby_manager.cpp).
    /// With a place, the activity objects there swell; all others take their own size.
    void HighlightObjectAt(std::optional<Vec2> pos);
    ETutorial Tutorial() const { return _tutorial; }

    // Touches, and the ways out (lobby_touches.cpp).
    void OnClickBabyTalk(int index);
    void OnReleaseBabyTalk(int index);
    /// A baby let go over an activity's object enters it; elsewhere the room's characters take it.
    void OnBabyLetGo(LobbyBaby* baby);
    void OnClickObject(Node* obj);
    void OnReleaseObject(Node* obj);
    /// A press on the reward room's button or the album's.
    void OnPressButton(Node* obj);
    void OnReleaseReward(Node* obj);
    void OnReleaseAlbum(Node* obj);
    void OnClickIcon(Node* icon);
    void OnReleaseIcon(Node* icon);

    // Tutorials (lobby_tutorials.cpp).
    void OnClickTuto01();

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

    Ref<Node> tuto01;
    Ref<Node> tuto01Button;
    Ref<Node> tuto02;
    Ref<DragTutorial> dragTutorial;
    Ref<Node> rewardTuto;
    Ref<Node> rewardCircle;
    Ref<Node> rewardTutoButton;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float kHintSeconds = 4;

    static TendraGameData* Data() { return TendraGameData::Instance(); }
    static bool IsFirstEntry() { return Data()->gameId == 0 && Data()->cameraPosX == 0; }

    void Greet();
    void SetBlock(bool value);
    /// The game whose object is at that place.
    std::optional<int> GameAt(Vec2 pos) const;
    /// Puts a baby among the room's characters.
    void Admit(LobbyBaby* newcomer);
    void SetCam();
    void PanOverRoom();
    void UnblockUnlessInTutorial();
    void HintWhenIdle();

    /// Lets a pressed thing spring back. True when the pointer is still on it.
    bool ReleasedOn(Node* obj);
    void EnterWish(int babyIndex);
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

    // Tutorials (lobby_tutorials.cpp).
    /// The baby that the first two tutorials show.
    LobbyBaby* Pupil() const;
    void ChooseTutorial();
    /// The camera stands still while one is on.
    void SetTutorial(ETutorial tutorial);
    void ShowBubbleTutorial();
    void SetTuto01();
    void BeginDragTutorial();
    void SetTuto02();
    bool IsRewardTutorialDue() const;
    void ShowRewardTutorial();

    ETutorial _tutorial = ETutorial::None;
    float _touchTime = kHintSeconds;
    bool _enterGame = true;
    Sequence _sequence;
};
