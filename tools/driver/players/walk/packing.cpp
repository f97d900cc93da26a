/*
 * Drags the thing asked for into the bag, one drag a call, and does nothing while none is asked
 * for or the stage is moving. A slip replaces that drag with a mistake.
 */
#include "activities/walk/walk01_stage01.h"
#include "driver/players/walk_player.h"

namespace {

/// Between the bag and the bench, where nothing takes a drop.
constexpr Vec2 kNowhere{0.2f, 1.2f};

}  // namespace

void WalkPlayer::Pack(const Walk01Stage01& stage) {
    const int asked = stage.Asked();
    if (asked < 0 || stage.IsMoving()) return;
    const Node* wanted = stage.objectParent->Child(asked)->Child(0);
    if (!CanTouch(wanted)) return;

    const Vec2 bag = DropOn(wanted, stage.bag->GetBagTransform(), stage.collider);
    if (Slips("a wrong thing")) {
        // The remainder wraps round: with 4 things and number 3 asked for, number 0 is taken.
        const Node* other =
            stage.objectParent->Child((asked + 1) % stage.objectParent->ChildCount())->Child(0);
        if (CanTouch(other)) Drag(other, bag);
    } else if (Slips("beside the bag")) {
        Drag(wanted, kNowhere);
    } else {
        Drag(wanted, bag);
    }
    Wait(0.5f);
}
