#pragma once

#include <array>
#include <vector>

#include "activities/train/train.h"
#include "activities/train/train_scenery.h"

class Train03ObstacleCommon;
class Train03Popup;
class TrainStage03Wind;

/// The ride. The decorated train stands while the scenery scrolls past; the child starts it with the
/// departure lever, may speed it up with the boost lever, clears the track at two stops and waits at two red
/// lights, until the train reaches the baby at the end of the track.
class TrainStage03 : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr int kStops = 8;
    static constexpr int kFirstTaskStop = 2;
    static constexpr int kSecondTaskStop = 6;

    // The boost lever's touches.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    /// The task of a stop is solved: the ride goes on.
    void StartTrain();
    /// The task that is being played, or null.
    Train03ObstacleCommon* CurrentTask() const { return curController; }
    /// Whether the train has arrived at the baby.
    bool HasArrived() const { return !isFinish; }

    /// All that the close-ups of the tasks zoom in on.
    Ref<Node> stage;
    Ref<TrainScenery> scenery;
    /// Its children are the stops 0 to 7.
    Ref<Node> obstacleParent;
    /// The signs before stops 0 and 4.
    std::array<Ref<Node>, 2> signObject;
    Ref<Node> trainParent;
    Ref<Skeleton> engine;
    std::array<Ref<Skeleton>, 3> trains;
    Ref<Node> babyParent;
    Ref<Skeleton> sk;
    Ref<Train03Popup> popup;
    Ref<Node> bang;
    /// The boost lever; its child 0 is its picture.
    Ref<Node> lever;
    /// 0 to 2 the tasks of the first task stop for designs 0 to 2, 3 to 5 those of the second.
    std::array<Ref<Train03ObstacleCommon>, 6> obstacleController;
    Ref<Train03ObstacleCommon> curController;
    Ref<TrainStage03Wind> wind;
    Ref<ParticleSystem> eff;

    float speed = 0;
    bool isRun = false;
    bool leverCheck = true;
    bool soundCheck = true;
    bool isFinish = true;
    std::array<bool, kStops> obstacleCheck{false, false, true, true, false, false, true, true};

protected:
    void Update() override;

private:
    void Begin() override;
    void PlaceStops();
    void StartGame();
    void ChangeSpeed(float speedValue, float duration, Action act = {});
    void LeverIn();
    void LeverOut();
    void TrainAni(bool on);
    void SetBaby();
    void MoveBackground(float dx);
    void Halt(int stop);
    void Arrive();
    void HandleEvent(const std::string& event);
    Node* Stop(int i) const { return obstacleParent->Child(i); }

    Action _leave;
};

/// The streaks of wind that show the train speeding.
class TrainStage03Wind : public Component {
public:
    /// Fades the streaks in or out.
    void ChangeAlpha(float alpha);

    std::vector<Ref<SpriteRenderer>> wind;
    float speed = 10;

protected:
    void Update() override;

private:
    float _alpha = 0;
};
