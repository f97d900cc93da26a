/*
 * Plays the diaper change, one gesture after another, for whichever step is running. Act hands the
 * step to the method that knows its type, and that method moves only what can be touched now.
 * Slips is asked within the gestures, so a clumsy player's first try misses and a later call of
 * Act gets it right.
 */
#include "driver/players/diaper_player.h"

#include "activities/diaper/diaper_diaper.h"
#include "activities/diaper/diaper_new_diaper.h"
#include "activities/diaper/diaper_tissue.h"

namespace {

/// Outside every drop zone.
constexpr Vec2 kNowhere{3.4f, 1.6f};

}  // namespace

void DiaperPlayer::Act() {
    const BaseLifeCycle* step = BaseLifeCycle::Running();
    if (const auto* removal = dynamic_cast<const DiaperDiaper*>(step)) RemoveDiaper(*removal);
    if (const auto* wiping = dynamic_cast<const DiaperTissue*>(step)) Wipe(*wiping);
    if (const auto* last = dynamic_cast<const DiaperNewDiaper*>(step)) PutOnFreshDiaper(*last);
}

void DiaperPlayer::RemoveDiaper(const DiaperDiaper& step) {
    const Node* diaper = step.input->GetNode();
    // Asking Slips uses the mistake up, so it stands behind CanTouch; asked earlier, it would be
    // spent without a drag.
    if (CanTouch(diaper)) Drag(diaper, Slips("dirty diaper") ? kNowhere : step.trash->collider->Center(), 1);
}

void DiaperPlayer::Wipe(const DiaperTissue& step) {
    const Node* tissue = step.input->GetNode();
    if (!CanTouch(tissue)) return;
    if (step.IsCrumpled()) {
        Drag(tissue, Slips("tissue") ? kNowhere : step.trash->collider->Center(), 1);
        return;
    }
    Carry(tissue, step.target->Center());
    // The first clumsy rub gets a limit of 1 instead of 10, and so may end before the tissue is
    // crumpled.
    const float patience = Slips("wiping") ? 1 : 10;
    const auto isCrumpled = [&step] { return step.IsCrumpled(); };
    Rub({0.6f, 0.1f}, isCrumpled, patience);
    Release();
}

void DiaperPlayer::PutOnFreshDiaper(const DiaperNewDiaper& step) {
    if (CanTouch(step.obj)) {
        Drag(step.obj, Slips("fresh diaper") ? kNowhere : step.target->Center(), 1);
        Wait(1);
    } else if (CanTouch(step.target->GetNode())) {
        // The full swipe runs from 0.7 below the target's centre to 0.5 above it; the slip stops
        // 0.4 below.
        const Vec2 front = step.target->Center() - Vec2(0, 0.7f);
        Swipe(front, front + Vec2(0, Slips("pull up") ? 0.3f : 1.2f));
    }
    // The straps' positions are read below, so they must have come to rest.
    if (Tweens::IsTweening(step.popup->popup)) return;
    for (const Node* strap : step.popup->target) {
        if (!CanTouch(strap)) continue;
        // A strap at x = 2 is pulled towards smaller x. The slip pulls the other way, once for all
        // the straps together, since they share one mistake.
        const Vec2 inwards(strap->Position().x > 0 ? -1 : 1, 0);
        Swipe(strap->Position(), strap->Position() + (Slips("strap") ? -inwards : inwards));
        Wait(0.5f);
    }
}
