#pragma once

// What every stage and step of the art workshop is written with.

#include "activities/art/art_stage_data.h"
#include "framework/activity.h"

/// The scene's stages, in the manager's list.
namespace ArtStages {
enum : int { Choice, WreathFirst, WreathSecond, DollFirst, DollSecond, Result };
}  // namespace ArtStages

/// The indices of the scene's effect pool.
enum class ArtEffect {
    WiltedInBin = 1,
    FreshInBasket,
    Sorted,
    BloomPlucked,
    BudOpened,
    TwigCut,
    OnWreath,
    FlowerTied,
    StickersDone,
    Finished,
    DollChosen,
    DollMade,
    CottonIn,
    SeamClosed,
    DollSewn,
    DecoStuck,
    DecoDone,
    Stitch,
};

/// Sorting orders shared by the stages.
namespace ArtOrder {
constexpr int kRoom = -10;
constexpr int kTable = -5;
constexpr int kBaby = 10;
constexpr int kHand = 600;
constexpr int kPopup = 500;
}  // namespace ArtOrder

/// How much a prop swells under the finger.
constexpr float kPressedScale = 1.1f;
/// Far enough to leave the view on any screen.
constexpr float kAwayX = 12;

inline ArtStageData* ArtData() {
    return ArtStageData::Instance();
}

/// Something waiting below the screen comes up to local y 0.
inline Tween RiseIn(Node* node, float seconds = 0.5f) {
    return Tweens::LocalMoveY(node, 0, seconds).SetEase(Ease::OutBack);
}

/// The number that a touch object's name spells.
inline int NumberOf(const Node* node) {
    return std::stoi(node->Name());
}

/// Every sprite of the node and those below it, in the order of the tree, takes an order from `first` up.
void SetFlowerOrder(Node* node, int first);

/// The squash of something that was just given something, started afresh.
inline void Squash(Node* node) {
    Tweens::Kill(node);
    SetScale(node, 1);
    ObjectCommonAnimationWave(node);
}
