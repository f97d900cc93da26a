#pragma once

#include <array>
#include <vector>

#include "activities/walk/walk.h"

class BezierPath;

/// One mosquito: it flies in from its side and wanders there along flight paths, until it is swatted.
class Walk03MosquitoMove : public Component {
public:
    /// Flies in to a random entry point of its side; then `callback`, and the wandering.
    void SetMosquito(Action callback);
    /// One flight along a path that ends within its side, and then the next.
    void MoveMosquito();
    void StopMove();
    /// Belongs to the other side from now on.
    void ChangeParent();
    void SetParent();
    Skeleton* Look() const;

    /// Hidden paths, each a curve through its children.
    Ref<Node> pathParent;
    /// The left side and the right side.
    std::array<Ref<Node>, 2> parents;
    /// For each side, a node whose children are the entry points.
    std::array<Ref<Node>, 2> startPos;
    /// The area of the side it is on, named by the side's number.
    Ref<Collider> col;
    Ref<BezierPath> curve;
    Tween tw;
    bool isInScreen = false;
    bool isAlive = true;
    bool isBite = false;
};

/// Mosquitoes: ten fly in and wander; one bites the baby every five seconds that nobody taps, and the child
/// swats them all.
class Walk03Mosquito : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr int countMax = 10;

    void OnClick(Node* mosquito) override;
    void StartSequence() override;

    std::vector<Ref<Walk03MosquitoMove>> mosquitos;
    /// The left side and the right side, each with its area.
    std::array<Ref<Node>, 2> sideParent;
    /// For each baby, its three bite spots.
    std::vector<Ref<Node>> hitPos;

    std::vector<Ref<Walk03MosquitoMove>> leftSide;
    std::vector<Ref<Walk03MosquitoMove>> rightSide;
    int createCount = 0;
    int showCount = 1;
    int getCount = 0;
    int BiteCount = 0;

protected:
    void Begin() override;

private:
    Routine CreateMosquito();
    void SetSide();
    Sequence SetTouchGuide();
    void Bite();
    void Bitten(Walk03MosquitoMove* mosquito, int spot);

    Ref<Node> _point;
};
