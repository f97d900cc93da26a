/*
 * Lays out three rows of scenery and scrolls them as endless loops, by sending a piece that has
 * passed the left limit back to the right.
 */
#include "activities/train/train_scenery.h"

#include "activities/train/train_common.h"

using namespace TrainPlace;

void TrainScenery::Lay(const std::vector<int>& order) const {
    for (int i = 0; i < railParent->ChildCount(); ++i) {
        railParent->Child(i)->SetLocalX(kRailSpacing * static_cast<float>(i) + kRailStart);
    }
    for (int i = 0; i < backgroundParent->ChildCount(); ++i) {
        backgroundParent->Child(i)->SetLocalX(kPanelWidth * static_cast<float>(i));
    }
    for (int i = 0; i < std::ssize(order); ++i) {
        // With the order {2, 0, 1}, child 2 stands at -6.418 and child 0 at 3.582.
        objectParent->Child(order[i])->SetX(kWallObjectSpacing * static_cast<float>(i) + kWallObjectStart);
    }
}

void TrainScenery::Scroll(float dx, float panelWrapX, float panelJump) const {
    const auto scroll = [dx](Node* parent, float wrapX, float jump) {
        for (Node* piece : parent->Children()) {
            piece->SetLocalX(piece->LocalPosition().x + dx);
            // The jump is added to x, so the distance past the limit is kept and the spacing
            // holds; a piece jumps once at most per call.
            if (piece->LocalPosition().x < wrapX) piece->SetLocalX(piece->LocalPosition().x + jump);
        }
    };
    scroll(railParent, kRailWrapX, static_cast<float>(railParent->ChildCount()) * kRailSpacing);
    scroll(objectParent, kWallObjectWrapX,
           static_cast<float>(objectParent->ChildCount()) * kWallObjectSpacing);
    scroll(backgroundParent, panelWrapX, panelJump);
}
