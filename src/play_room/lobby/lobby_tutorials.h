#pragma once

#include "engine/prelude.h"

class CameraMove;
class DragTutorial;
class LobbyBaby;
class LobbyCast;

/// The play room's three tutorials, each shown once: the child taps the first baby's bubble, slides the first
/// baby up onto the eating object, and, with the first gift, opens the door of the reward room. While one is
/// on, the camera stands still; the room hears the child's answer and goes on from there.
class LobbyTutorials : public Component {
public:
    enum class EPhase { None = -1, Bubble, Drag, DragSolved, Reward };

    // The saved flags.
    static constexpr const char* kBubbleShown = "LobbyTuto0";
    static constexpr const char* kDragShown = "LobbyTuto1";
    static constexpr const char* kRewardShown = "LobbyRewardTuto";

    /// Picks the one that is due as the room opens.
    void Choose();
    EPhase Phase() const { return _phase; }

    void ShowBubble();
    /// The bubble's tutorial was answered.
    void OnClickBubble();
    /// The album was opened: the bubble's tutorial counts as seen, and the door's guide stops.
    void Dismiss();
    /// The hand shows the drag, and presses count, after a while.
    void BeginDrag();
    /// The first gift is on its way, and its tutorial has not been shown.
    bool IsRewardDue() const;
    void ShowReward();

    /// The child tapped the first baby's bubble; it then slid the first baby far enough.
    Event<> onBubbleAnswered;
    Event<> onDragSolved;

    Ref<LobbyCast> cast;
    Ref<CameraMove> camera;
    /// The reward room's button.
    Ref<Node> door;

    Ref<Node> bubbleOverlay;
    Ref<Node> bubbleButton;
    Ref<Node> dragOverlay;
    Ref<DragTutorial> dragTutorial;
    Ref<Node> doorOverlay;
    /// The hole in the door's dim.
    Ref<Node> doorCircle;
    Ref<Node> doorButton;

private:
    /// The baby that the first two show.
    LobbyBaby* Pupil() const;
    void Enter(EPhase phase);

    EPhase _phase = EPhase::None;
    Sequence _guide;
};
