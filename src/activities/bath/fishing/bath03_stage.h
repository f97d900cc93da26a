#pragma once

#include <array>

#include "activities/bath/bath.h"
#include "activities/bath/fishing/bath03_stage_fish.h"

/// The fishing play: the baby wishes for one toy after the other, and the child scoops each out of the tub
/// with a net and puts it in the basket. The first time ever, a lesson with one toy comes first.
class Bath03Stage : public CommonStage, public UserInputInterface {
public:
    void InitStep() override;
    void OnClick(Node* net) override;
    void OnDrag(Node* net) override;
    void OnRelease(Node* net) override;
    void StartSequence() override;
    void StopSequence() override;

    /// The creatures that come after each correct catch.
    static constexpr std::array<int, 10> CREATEFISHCOUNT{1, 1, 1, 1, 2, 1, 1, 2, 1, 1};
    static constexpr int kKinds = 10;
    static constexpr int kBasketFigures = 5;
    static constexpr const char* kTutorialKey = "Bath03Stage";
    static constexpr float kEntryRadius = 10;
    static constexpr float kExitRadius = 8;

    /// The fishing, and the ending.
    std::array<Ref<Node>, 2> stage;
    /// Its children are the ten cells.
    Ref<Node> gaugeParent;
    Ref<Node> gaugePos;
    /// Its first child holds a picture of each kind.
    Ref<Node> talkParent;
    /// Its first child is the scoop, where a catch hangs.
    Ref<Skeleton> netSk;
    Ref<Node> fishParent;
    /// Two of each kind, in the order of the kinds.
    std::array<Ref<Bath03StageFish>, 2 * kKinds> fishs;
    /// The bath bomb and the boat.
    std::array<Ref<Bath03StageFish>, 2> enemyObj;
    Ref<Collider> area;
    /// Its first child is the basket.
    Ref<Node> basketPos;
    /// A figure of each kind.
    Ref<Node> basketObj;
    Ref<Node> basketEndPos;
    /// Named after the sorting order of the figure in them.
    Ref<Node> basketObjPos;
    /// Where the lesson's toy stops, and the hint while the net is free.
    Ref<Node> tutoParent;
    Ref<BezierMove> bezierMove;
    Ref<BezierMove> netBezierMove;
    Ref<Skeleton> water;
    Ref<Skeleton> netWater;
    Ref<Skeleton> fishWater;
    Ref<SpriteRenderer> handRanderer;
    std::array<Sprite, 2> handSprite;

    // What the driver's player looks at.
    bool IsTutorial() const { return tutorial; }
    bool IsFinished() const { return finish; }
    /// 0 while the net is free, 1 while it holds a catch.
    int State() const { return state; }
    int Count() const { return count; }
    /// The kind that the baby wants now.
    int Wanted() const { return randArr.index.at(std::min(count, kKinds - 1)); }
    const Bath03StageFish* TutorialFish() const { return tutoFish; }
    Bath03StageFish* GetIndexFish(int kind) const;

    void SetStage(int index);

protected:
    void Update() override;

private:
    void StartGame();
    void CreateFish(int kind, float angle);
    void SetFishPos(Bath03StageFish* fish, float angle) const;
    void SetFishGoal(Bath03StageFish* fish) const;
    static void SetBathBombGoal(Bath03StageFish* fish);
    void MoveFish(Bath03StageFish* fish);
    Bath03StageFish* TryGetFish() const;
    void Scoop();
    void PutBack(Bath03StageFish* fish);
    void PutFish();
    void SetGauge(int index);
    void SetTalk(int kind);
    void HideTalk();
    void SetBasketObj(int kind, int slot);
    Sequence SetTouchGuide01(Vec2 point, float delay, int loops);
    void ReturnNet(float seconds, Action then);
    void NetReady();
    Routine Win();

    int count = 0;
    int fishCount = 0;
    int state = 0;
    RandArr randArr;
    int basketObjCount = 0;
    bool finish = false;
    Ref<Bath03StageFish> getFish;
    Ref<Bath03StageFish> tutoFish;
    bool tutorial = true;
    bool tutorialMove = false;
    Vec2 temp{0};
};
