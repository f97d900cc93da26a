#include "driver/players/art_player.h"

#include "framework/stage/base_life_cycle.h"

std::vector<std::string> ArtPlayer::Routes() {
    return {"wreath"};
}

void ArtPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    PlayChoice(step);
    PlayFlowers(step);
}
