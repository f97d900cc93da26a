#include "driver/players/intro_player.h"

#include "play_room/intro/intro_body.h"
#include "play_room/intro/intro_rattle.h"
#include "play_room/intro/intro_stage01.h"

void IntroPlayer::Act() {
    const Node* skip = FindFirst<IntroStage01>()->skipButton;
    if (route == "skip" && CanTouch(skip)) return Tap(skip);

    const BaseLifeCycle* step = BaseLifeCycle::Running();
    // The rattle plays at the first touch; the bottle and the pacifier are carried to the baby.
    if (const auto* rattle = dynamic_cast<const IntroRattle*>(step)) {
        if (CanTouch(rattle->obj)) Tap(rattle->obj);
    } else if (const auto* giving = dynamic_cast<const DragStep*>(step)) {
        PlayDragStep(*giving);
    }
    if (const auto* lamp = dynamic_cast<const IntroBody*>(step);
        lamp && !Tweens::IsTweening(lamp->objParent)) {
        if (CanTouch(lamp->line)) Swipe(lamp->line->Position(), lamp->line->Position() - Vec2(0, 0.8f));
    }
}
