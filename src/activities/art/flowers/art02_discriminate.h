#pragma once

#include <vector>

#include "activities/art/art.h"
#include "activities/art/art_bezier_move.h"

/// Eight flowers lie on the table, five fresh and three wilted: the fresh ones go into the basket, the wilted
/// ones into the bin.
class Art02Discriminate : public BaseLifeCycle, public UserInputInterface {
public:
    /// The order of the fresh flowers in the basket, by arrival: the fifth lies in front, the third behind.
    static constexpr std::array<int, 5> basketOrder{12, 14, 8, 10, 16};

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    /// The flowers that still lie on their places take touches, or not.
    void SetFlowerInput(bool value) const;

    /// The flowers' containers at the start; each one's child 0 is its touch object, named by its number.
    Ref<Node> flowerParent;
    Ref<Node> flowerPosParent;
    /// The bin, then the basket.
    std::array<Ref<Collider>, 2> basket;
    std::array<Ref<Node>, 5> basketPos;
    std::vector<Ref<ArtBezierMove>> bezier;
    Ref<Node> finishBasketPos;
    std::vector<Ref<Node>> flowers;

    int flowerCount = 0;
    int wiltFlowerCount = 0;

protected:
    void Begin() override;

private:
    Routine Arrange();
    void SetBezier(Collider* goal, Node* flower, bool toBasket);
    void Landed(Node* container, ArtBezierMove* mover);
    void Finish();
    Routine End();

    RandArr _randArr;
};
