#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/walk/walk.h"

/// What an obstacle tells the run: a can or a peel is touched, mud or water is entered or left, an item is
/// taken, a walker bumps into Vovud, or she steps off a peel.
namespace WalkEvent {
enum : int { Can, Banana, MudIn, MudOut, WaterIn, WaterOut, Item, Walker, BananaOut };
}  // namespace WalkEvent

/// Base of everything on the road of the run. Its first child carries its picture or skeleton, and its box is
/// a trigger that tells it of the shapes that it comes to touch and stops touching.
class Walk04EnemyCommon : public Component {
public:
    using Report = Callback<int, Node*>;

    /// Stands at `xx` in the lane `index`, armed, and sorted for that lane.
    virtual void Init(float xx, int index, Report callback);
    void SetTrigger(bool value) { isTrigger = value; }
    virtual void SetOrder(int index) = 0;

    /// Each kind's height in each lane, from the top lane down.
    std::array<Ref<Node>, 3> pos;
    Ref<BoxCollider> box;

protected:
    void Awake() override;
    virtual void OnTriggerEnter(Node* /*other*/) {}
    virtual void OnTriggerExit(Node* /*other*/) {}
    void Tell(int event);
    Renderer* Look() const;

    bool isTrigger = true;
    Report eventCallback;
};

/// Vovud's shape is on a node of this name.
inline bool IsVovud(const Node* node) {
    return node->Name() == "Char";
}

class Walk04EnemyCan : public Walk04EnemyCommon {
public:
    void SetOrder(int index) override;

private:
    void OnTriggerEnter(Node* other) override;
};

class Walk04EnemyBanana : public Walk04EnemyCommon {
public:
    void SetOrder(int index) override;

private:
    void OnTriggerEnter(Node* other) override;
    void OnTriggerExit(Node* other) override;
};

/// Mud and water, which slow Vovud while she is in them.
class Walk04EnemyPatch : public Walk04EnemyCommon {
public:
    void SetOrder(int index) override;

    int enterEvent = WalkEvent::MudIn;
    int exitEvent = WalkEvent::MudOut;

private:
    void OnTriggerEnter(Node* other) override;
    void OnTriggerExit(Node* other) override;
};

class Walk04EnemyMuddy : public Walk04EnemyPatch {};

class Walk04EnemyWater : public Walk04EnemyPatch {
public:
    Walk04EnemyWater() {
        enterEvent = WalkEvent::WaterIn;
        exitEvent = WalkEvent::WaterOut;
    }
};

class Walk04EnemyItem : public Walk04EnemyCommon {
public:
    void SetOrder(int index) override;

private:
    void OnTriggerEnter(Node* other) override;
};

class Walk04EnemyBird : public Walk04EnemyCommon {
public:
    void Init(float xx, int index, Report callback) override;
    void SetOrder(int index) override;

    Ref<Skeleton> sk;

private:
    void OnTriggerEnter(Node* other) override;
};

/// A walker, who goes faster than the road and steps aside from what lies in the way.
class Walk04EnemyMoveEnemy : public Walk04EnemyCommon {
public:
    void Init(float xx, int index, Report callback) override;
    void SetOrder(int index) override;
    void MoveLine();
    void MoveUp();
    void MoveDown();

    /// Played when the walker bumps into Vovud; none when empty.
    std::string soundId;
    int lineNum = 1;

private:
    void OnTriggerEnter(Node* other) override;
    void Move();
};
