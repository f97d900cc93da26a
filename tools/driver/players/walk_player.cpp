#include "driver/players/walk_player.h"

#include "activities/walk/walk01_stage01.h"

void WalkPlayer::Act() {
    const BaseLifeCycle* step = BaseLifeCycle::Running();
    if (const auto* packing = dynamic_cast<const Walk01Stage01*>(step)) Pack(*packing);
}
