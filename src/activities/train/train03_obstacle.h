#pragma once

#include <array>

#include "activities/train/train.h"
#include "framework/gestures/crank.h"
#include "module/hands_guide/circling_guides.h"
#include "module/hands_guide/pressing_guides.h"

/// The task that clears the track at a stop. The ride starts it with `Init` and, once it has called back,
/// ends it with `Disable`.
class Train03ObstacleCommon : public Component {
public:
    virtual void Init(Action act);
    virtual void Disable() {}

    /// From 0 to 1 as the track is cleared.
    float value = 0;
    Action callback;

protected:
    /// The track is clear: the sound and the effect now, the praise and the callback a little later.
    void Complete(const std::string& sound, Vec2 effectAt);
    /// The obstacle's skeletons show how far it has got.
    void ShowProgress(const std::vector<Skeleton*>& skeletons) const;
};

/// Turning a crank three times round, counter-clockwise, winds the gate up.
class Train03Obstacle00 : public Train03ObstacleCommon {
public:
    void Init(Action act) override;
    void OnClick();
    void OnDrag();
    void OnRelease();

    /// The hub, which turns; its child `stick` is the handle.
    Ref<Node> center;
    Ref<Node> stick;
    std::array<Ref<Skeleton>, 2> sk;
    /// Shown counter-clockwise, since they lie under a mirrored holder.
    Ref<TurnArrows> arrows;
    /// With the arrows, a hand takes the handle round the way that it turns, from where it stands.
    Ref<Vorla::Module::HandsGuide::Scripts::HandsGuideAllSide> hand;
    float sumAngleMax = 1080;

private:
    Sequence SetTouchGuide(const std::string& soundId, float delay, int loop) const;
    void StartIdle();
    void StopIdle();

    /// Turning back winds the gate down again.
    Crank _crank{sumAngleMax, Crank::Way::CounterClockwise, Crank::Back::Unwinds};
    Sequence _sequence;
};

/// Holding the crane's button for four seconds in all lifts the block off the track.
class Train03Obstacle01 : public Train03ObstacleCommon {
public:
    void Init(Action act) override;
    void Disable() override;
    void OnClick();
    void OnRelease();

    /// The button's pictures: pressed, and up.
    std::array<Ref<Node>, 2> spriteObject;
    Ref<Skeleton> sk;
    /// With the pulse, a hand holds the button down, since a tap does little.
    Ref<Vorla::Module::HandsGuide::Scripts::HandsGuideHold> hand;
    float timer = 0;

protected:
    void Update() override;

private:
    void StartSwing();
    void SetButton(int shown) const;
    Sequence SetTouchGuide(const std::string& soundId) const;
    void StopGuide();
    void HandleEvent(const std::string& event);

    Bone* _bone = nullptr;
    Tween _swing;
    Sequence _sequence;
    bool _isClick = false;
    bool _checkSound = true;
};

/// Pulling a lever down through its arc lifts the barrier.
class Train03Obstacle02 : public Train03ObstacleCommon, public UserInputInterface {
public:
    void Init(Action act) override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    /// The pivot, which turns between `min` and `max` degrees; the grip hangs from it.
    Ref<Node> center;
    /// Beside the pivot, unseen, turned towards the finger; the pivot follows it slowly.
    Ref<Node> tempCenter;
    Ref<UserInput> input;
    std::array<Ref<Skeleton>, 2> sk;
    float min = 108;
    float max = 252;

protected:
    void Update() override;

private:
    Sequence SetTouchGuide(const std::string& soundId) const;

    Sequence _sequence;
    bool _isClick = false;
};

/// Puts the block in the crane's hook.
class Train03SetObstacle01 : public Component {
public:
    Ref<Skeleton> sk;

protected:
    void Start() override { SetSkeletonSlot(sk, "block", "block"); }
};
