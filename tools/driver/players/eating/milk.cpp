/*
 * Makes the gesture that the running milk step needs: a tap, a winding, a drag or a stroke. The
 * first type that matches decides, and a step of another chain matches none.
 */
#include "activities/eating/milk/eating02_fan.h"
#include "activities/eating/milk/eating02_lib.h"
#include "activities/eating/milk/eating02_popup.h"
#include "activities/eating/milk/eating02_powder.h"
#include "activities/eating/milk/eating02_water.h"
#include "driver/players/eating_player.h"

void EatingPlayer::PlayMilk(BaseLifeCycle* step) {
    if (auto* water = dynamic_cast<Eating02Water*>(step)) {
        if (CanTouch(water->onButton->GetNode())) Tap(water->onButton->GetNode());
    } else if (auto* fan = dynamic_cast<Eating02Fan*>(step)) {
        Wind(fan->stick, fan->center);
    } else if (auto* powder = dynamic_cast<Eating02Powder*>(step)) {
        // The spoon goes back and forth, one drag a call: empty, to the powder; laden, to the
        // bottle.
        const Collider* zone = powder->HoldsPowder() ? powder->bottleCollider : powder->powderCollider;
        if (CanTouch(powder->spoon->GetNode())) Drag(powder->spoon->GetNode(), zone->Center());
    } else if (auto* cap = dynamic_cast<Eating02Lib*>(step)) {
        Stroke(cap->spinTarget, {-1.5f, 0});
    } else if (auto* shake = dynamic_cast<Eating02Popup*>(step)) {
        Stroke(shake->bottleSk->GetNode(), {2.5f, 0});
    }
}
