#pragma once

#include <array>
#include <vector>

#include "activities/walk/walk.h"

class HideCountDown;
class Walk04Background;
class Walk04EnemyCommon;
class Walk04EnemyMoveEnemy;
class Walk04Gauge;

/// The run home: Vovud pushes the stroller along three lanes while the road scrolls, and the child drags up
/// or down to change lanes. Cans, peels, mud, water and walkers hold her up; an energy item gives a boost.
class Walk01Stage04 : public CommonStage, public UserInputInterface {
public:
    /// Bits of `vovudState`.
    enum : int { Boost = 1, InMud = 2, InWater = 4, Slipping = 8 };
    /// The groups of `enemyParent`.
    enum : int { Cans, Peels, Mud, Water, Birds, Walkers, Items };

    void InitStep() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void VovudEvent(int index, Node* obj);
    void MoveVovudUp();
    void MoveVovudDown();

    bool IsRunning() const { return isGame && state == 0; }
    bool IsWaitingForTheLesson() const { return tutorial && input->Enabled(); }

    Ref<Camera> cam;
    Ref<Walk04Gauge> gauge;
    Ref<Walk04Background> background;
    /// The lanes, from the top one down.
    std::array<Ref<Node>, 3> charPos;
    Ref<Skeleton> vovud;
    Ref<Node> enemyParent;
    Ref<Node> house;
    Ref<UserInput> input;
    Ref<HideCountDown> countDown;
    Ref<Node> tutorialObj;
    std::vector<Ref<Node>> boostEff;
    Ref<ParticleSystem> particle;

    float speed = 4.5f;
    float defaltSpeed = 4.5f;
    float moveEnemySpeed = 2;
    float timerMax = 200;
    float createEnemyX = 13;

    float timer = 0;
    int state = 0;
    bool isGame = false;
    int vovudPosIndex = 1;
    bool isMoving = false;
    int vovudState = 0;
    float angryTime = 0;
    float cameraSize = 0;
    bool isBackgroundCheck = true;
    bool tutorial = false;
    Vec2 tempTouchPos{0};
    Vec2 tempDragPos{0};

    // The road.
    std::vector<Ref<Walk04EnemyCommon>> enemyList;
    std::vector<Ref<Walk04EnemyMoveEnemy>> moveEnemyList;
    std::array<float, 2> birdTime{};
    std::array<float, 4> itemTime{};
    std::array<float, 4> enemyTime{};
    std::array<bool, 2> birdCreate{};
    std::array<bool, 4> itemCreate{};
    std::array<bool, 4> enemyCreate{};
    RandArr enemyIndex;
    int enemyCount = 0;

protected:
    void Update() override;

private:
    void MoveVovud(int index, float duration);
    void SetVovudAni();
    void SetBoostEffect(bool value);
    void MoveInCam();
    void MoveOutCam();
    void StartCountDown();
    void Finish();
    void HandleEvent(const std::string& event);

    void MakeSchedule();
    void SpawnAlong();
    void SetCreateEnemyX();
    void CreateEnemy();
    float InitEnemy(int index, int pos);
    float InitMoveEnemy(int index, int pos);
    void CreateTutoEnemy();
    void MoveEnemy(float roadSpeed);
    void RemoveEnemy(Walk04EnemyCommon* obstacle);
    void RemoveMoveEnemy(Walk04EnemyMoveEnemy* walker);
    void FlyAway(Node* obj);
    Walk04EnemyCommon* Pooled(int group, int child) const;

    Tween _camera;
    DragPace _pace;
    /// How far the finger has gone up (or down, below 0) since the press or the last lane change.
    float _stroke = 0;
};
