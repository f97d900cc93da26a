#include "driver/players/eating_player.h"

void EatingPlayer::PlayPuree(BaseLifeCycle* /*step*/) {}
