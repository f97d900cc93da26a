#include "driver/players/eating_player.h"

void EatingPlayer::PlayBabyFood(BaseLifeCycle* /*step*/) {}
