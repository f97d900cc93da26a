#pragma once

#include <array>

#include "activities/walk/walk.h"
#include "activities/walk/walk01_bag.h"
#include "framework/gestures/drag_pace.h"

/// Soap bubbles: waving the wand blows pairs of bubbles, and so does the baby when the wand is dropped on it.
/// Twenty pairs fill the gauge; then the wand goes into the bag.
class Walk03Bubble : public OfferStep {
public:
    static constexpr int countMax = 20;

    void OnClick(Node* wand) override;
    void OnDrag(Node* wand) override;
    void OnRelease(Node* wand) override;
    void StartSequence() override;

    bool IsFull() const { return state == 1; }

    /// The baby, who blows when the wand is dropped on it.
    Ref<Collider> target;
    Ref<Walk01Bag> bag;
    Ref<Gauge> gauge;
    /// Hidden bubbles, each named by a number: its pop is the effect of that number plus 5.
    Ref<Node> bubbleParent;
    /// Where the wand's bubbles start, and where the baby's do.
    std::array<Ref<Node>, 2> bubblePos;
    std::array<Ref<Node>, 2> mouthPos;
    /// Where the wand waits under its holder while the baby blows.
    Ref<Node> wandHome;
    Ref<ParticleSystem> particle;

    float timer = 0;
    float timerMax = 0.5f;
    int count = 0;
    int state = 0;
    Vec2 tempPos{0};

protected:
    void Begin() override;
    void OnDisable() override;

private:
    void HandleEvent(const std::string& event);
    void CreateBubbleRequest(Vec2 direction, float scale);
    void CreateBubble(int index, Vec2 direction, float scale);
    Vec2 SetBubbleDir(bool fromWand, Vec2 direction) const;
    void SetBubbleAnimation(int round);
    void Landed();
    void Pop(Node* bubble);

    bool _listening = false;
    /// The waving counts the frames that each drag event stands for, so that a slow finger blows as often.
    DragPace _pace;
};
