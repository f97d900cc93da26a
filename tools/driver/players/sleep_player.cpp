#include "driver/players/sleep_player.h"

#include "activities/sleep/sleep_blanket.h"
#include "activities/sleep/sleep_crescent.h"
#include "activities/sleep/sleep_doll.h"
#include "activities/sleep/sleep_orgel.h"

namespace {

/// How far beside a drop zone a clumsy child lets go.
constexpr float kBesideZone = 0.5f;
/// Where a clumsy child lets go of the cord.
constexpr Vec2 kOffTheCord{-2, 0};

}  // namespace

void SleepPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    for (const DragStep* prop : {static_cast<const DragStep*>(dynamic_cast<SleepDoll*>(step)),
                                 static_cast<const DragStep*>(dynamic_cast<SleepBlanket*>(step)),
                                 static_cast<const DragStep*>(dynamic_cast<SleepOrgel*>(step))}) {
        if (!prop || !CanTouch(prop->obj)) continue;
        const std::string name = prop->GetNode()->Name();
        if (Slips(name)) {
            const Rect zone = prop->target->Bounds();
            PlayDragStep(*prop, Vec2(zone.max.x + kBesideZone, zone.Center().y));
        } else {
            PlayDragStep(*prop);
        }
    }
    if (const auto* lamp = dynamic_cast<const SleepCrescent*>(step)) PullTheCord(*lamp);
}

void SleepPlayer::PullTheCord(const SleepCrescent& step) {
    if (!CanTouch(step.line)) return;
    if (Slips("cord")) {
        Press(SpotOn(step.line));
        MoveTo(SpotOn(step.line) + kOffTheCord);
        Release();
        return;
    }
    Tap(step.line);
}
