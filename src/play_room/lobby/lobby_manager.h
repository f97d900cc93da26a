#pragma once

#include <optional>

#include "framework/activity.h"

class BabyPresentation;
class CameraMove;
class CommonCharDrag;
class DragTutorial;
class FocusInLoading;
class HeartBurst;
class LobbyBaby;
class LobbyGauge;
class LobbyPopup;
class LobbyVovud;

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
    void SetCam();
    void SetBabyTalk();
    void SetBlock(bool value);
    bool AbleSound() const { return _ableSound; }
    void SetAbleSound(bool value) { _ableSound = value; }
    static Vec2 GetViewPoint(const Camera* camera, Vec2 pos) { return GetViewportPoint(camera, pos); }
    /// The game whose object is at that place.
    std::optional<int> GameAt(Vec2 pos) const;

    // Touches, and the ways out (lobby_touches.cpp).
    void OnClickBabyTalk(int index);
    void OnReleaseBabyTalk(int index);
    void OnClickObject(Node* obj);
    void OnReleaseObject(Node* obj);
    void OnClickReward(Node* obj);
    void OnReleaseReward(Node* obj);
    void OnClickSelectIcon(Node* obj) { OnClickReward(obj); }
    void OnReleaseSelectIcon(Node* obj);
    void OnClickWatch(Node* obj);
    void OnClickLamp(Node* obj);
    void OnClickWindow(Node* obj);
    void OnClickIcon(Node* icon);
    void OnReleaseIcon(Node* icon);
    /// Takes the chosen baby into that game. The focus closes on its object if `dropped`, or else on `pos`.
    void EnterGame(int gameIndex, Vec2 pos, bool dropped);
    void GoToReward();
    void BlockTouch();
    void SaveBabyPos();
    void MoveScene(const std::string& scene);

    // Experience (lobby_experience.cpp).
    /// Sets the gauge up. With `playAni`, a point that it has not shown yet is celebrated.
    void SetGauge(bool playAni);
    /// Moves the gauge to the saved experience.
    void SetGauge();
    void SetExpEffect() { PlayExpEffect(); }
    void PlayExpEffect();
    /// Shows the new point, and hands out its reward.
    void OnClickButton();
    void ShowGetCharacter(int rewardCode, const Action& act);
    void CreateBaby(int index);
    void FullGaugeAction();
    /// For developers: earns a point on the spot.
    void TestExp();

    // Tutorials (lobby_tutorials.cpp).
    void SetTuto01();
    void OnClickTuto01();
    void SetTuto02();
    Sequence SetTouchGuide(Node* node, float delay, int loop);
    void StopSequence() { _sequence.RewindAndKill(); }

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
    std::array<Ref<LobbyBaby>, TendraGameData::kBabyCount> baby;
    Ref<Node> babyParent;
    Ref<LobbyVovud> vovud;

    Ref<LobbyGauge> lobbyGauge;
    Ref<HeartBurst> effectParent;
    /// Where the hearts fly to.
    Ref<Node> expTransform;
    Ref<BabyPresentation> presentation;
    Ref<Node> rewardButton;
    Ref<Node> selectButton;
    Ref<Vorla::Module::Core::CustomUIButton> backButton;
    Ref<LobbyPopup> popup;

    ETutorial tutoIndex = ETutorial::None;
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
    static bool IsFirstEntry() { return Data()->RoomLeftBy() == 0 && Data()->RoomCameraX() == 0; }

    void Greet();
    /// Puts a baby among the room's characters.
    void Admit(LobbyBaby* newcomer);
    void PanOverRoom();
    void StartCharacters();
    void UnblockUnlessInTutorial();
    void HintWhenIdle();
    void SortByDepth();

    /// Lets a pressed thing spring back. True when the pointer is still on it.
    bool ReleasedOn(Node* obj);
    void EnterWish(int babyIndex);
    void BeginEntering();
    void LeaveFor(const std::string& scene);

    void ShowLevel();
    void SendGift(int rewardCode);
    void OnGiftArrived();

    void ChooseTutorial();
    void ShowBubbleTutorial();
    void BeginDragTutorial();
    bool IsRewardTutorialDue() const;
    void ShowRewardTutorial();

    std::vector<Ref<CommonCharDrag>> _charList;
    float _touchTime = kHintSeconds;
    bool _enterGame = true;
    bool _ableSound = true;
    Sequence _sequence;
};
