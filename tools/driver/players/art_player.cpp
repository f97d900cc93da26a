/*
 * Lists the routes, reads the wanted doll and fabric out of the route's name, and hands the
 * running step to each stage's method, which ignores steps that are not its own.
 */
#include "driver/players/art_player.h"

#include "activities/art/art_stage_data.h"
#include "framework/stage/base_life_cycle.h"

namespace {

int IndexIn(const auto& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // A name that is unknown or empty gives the first entry, which is how "doll" alone gets its
    // animal and colour.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

/// The part of "doll-ANIMAL-COLOUR" at that place, or empty.
std::string Part(const std::string& route, int place) {
    std::size_t start = 0;
    for (int i = 0; i < place; ++i) {
        start = route.find('-', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    // For "doll-rabbit-pink" and place 1, `start` is 5 and the next dash is at 11, which gives
    // "rabbit". After the last dash `find` returns `npos`, and `substr` cuts the oversized length
    // at the end.
    return route.substr(start, route.find('-', start) - start);
}

}  // namespace

std::vector<std::string> ArtPlayer::Routes() {
    std::vector<std::string> routes{"wreath", "doll"};
    for (const char* animal : ArtStageData::kDollNames) {
        for (const char* color : ArtStageData::kColorNames)
            routes.push_back(fmt::format("doll-{}-{}", animal, color));
    }
    return routes;
}

int ArtPlayer::WantedDoll() const {
    return IndexIn(ArtStageData::kDollNames, Part(route, 1));
}

int ArtPlayer::WantedFabric() const {
    return IndexIn(ArtStageData::kColorNames, Part(route, 2));
}

void ArtPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    PlayChoice(step);
    PlayFlowers(step);
    PlayWreath(step);
    PlayDoll(step);
}
