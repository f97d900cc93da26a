/*
 * In an `ArtStage01` step, taps the icon named "3" for routes that start with "doll", and "1" for
 * the others.
 */
#include "activities/art/art_stages.h"
#include "driver/players/art_player.h"

void ArtPlayer::PlayChoice(BaseLifeCycle* step) {
    auto* choice = dynamic_cast<ArtStage01*>(step);
    if (!choice) return;
    const std::string wanted = route.starts_with("doll") ? "3" : "1";
    for (const Node* icon : choice->icon) {
        if (icon->Name() == wanted && CanTouch(icon)) Tap(icon);
    }
}
