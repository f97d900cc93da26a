/*
 * Finds the player that can play a given scene and makes it for a route. Players joins a fixed
 * list of scenes with one entry for each activity record, whose maker and routes come from
 * kActivityPlayers. MakePlayer searches that list by the scene's name, works out the route, and
 * makes the player only once the route is known to exist.
 */
#include "driver/players/player_list.h"

#include "driver/players/art_player.h"
#include "driver/players/bath_player.h"
#include "driver/players/diaper_player.h"
#include "driver/players/eating_player.h"
#include "driver/players/hide_player.h"
#include "driver/players/intro_player.h"
#include "driver/players/lobby_player.h"
#include "driver/players/reward_player.h"
#include "driver/players/shell_player.h"
#include "driver/players/sleep_player.h"
#include "driver/players/train_player.h"
#include "driver/players/walk_player.h"
#include "framework/data/activities.h"
#include "shell/scenes/shell_scenes.h"

namespace {

// What MakePlayer needs to know of a scene. The routes must not be empty, because the front one is
// taken as the default.
struct Entry {
    std::string scene;
    std::unique_ptr<Player> (*make)(Driver&, const std::string& route);
    /// The default first.
    std::vector<std::string> routes{""};
};

// Gives every player type the same signature, so that a plain function pointer can stand for it in
// the tables. T must be constructible from a driver and a route.
template <class T>
std::unique_ptr<Player> Make(Driver& driver, const std::string& route) {
    return std::make_unique<T>(driver, route);
}

using Routes = std::vector<std::string>;

struct ActivityPlayer {
    // The routes are a function here, not a list, because a constexpr table can't keep vectors of
    // strings.
    std::unique_ptr<Player> (*make)(Driver&, const std::string& route);
    /// The default first.
    Routes (*routes)();
};

constexpr auto kActivityPlayers = ByActivity<ActivityPlayer>({
    {GameId::Eating, {Make<EatingPlayer>, EatingPlayer::Routes}},
    {GameId::Diaper,
     {Make<DiaperPlayer>,
      [] {
          return Routes{"clean", "clumsy"};
      }}},
    {GameId::Train, {Make<TrainPlayer>, TrainPlayer::Routes}},
    {GameId::Walk, {Make<WalkPlayer>, WalkPlayer::Routes}},
    {GameId::Bath, {Make<BathPlayer>, BathPlayer::Routes}},
    {GameId::Art, {Make<ArtPlayer>, ArtPlayer::Routes}},
    {GameId::Hide, {Make<HidePlayer>, HidePlayer::Routes}},
    {GameId::Sleep,
     {Make<SleepPlayer>,
      [] {
          return Routes{"tidy", "clumsy", "bombs"};
      }}},
});

std::vector<Entry> Players() {
    std::vector<Entry> players{
        {kLogoScene, Make<ShellPlayer>},
        {kSplashScene, Make<ShellPlayer>},
        {kConsentScene, Make<ShellPlayer>},
        {kHomeScene, Make<ShellPlayer>},
        {"05.Lobby", Make<LobbyPlayer>, {"bubble", "drop", "tap", "reward"}},
        {"04.Intro", Make<IntroPlayer>, {"care", "skip"}},
        {"06.Reward", Make<RewardPlayer>},
    };
    for (const ActivityRecord& activity : kActivities) {
        // The table is indexed by the activity's id, so the order of kActivities doesn't matter.
        const ActivityPlayer& player = kActivityPlayers.at(static_cast<std::size_t>(activity.id));
        players.push_back({activity.scene, player.make, player.routes()});
    }
    return players;
}

}  // namespace

std::unique_ptr<Player> MakePlayer(const std::string& scene, Driver& driver, const std::string& route) {
    for (const Entry& entry : Players()) {
        if (entry.scene != scene) continue;
        // No route means the scene's default, played without the child's hand.
        if (route.empty()) return entry.make(driver, entry.routes.front());
        // The child's hand can be asked for alone, which takes the default route, or as a prefix:
        // the prefix followed by "crawl" gives the way "crawl".
        const bool byChild = route == kChildRoute || route.starts_with(kChildRoutePrefix);
        const std::string way = route == kChildRoute ? entry.routes.front()
                                : byChild ? route.substr(std::string_view(kChildRoutePrefix).size())
                                          : route;
        // Checked after the prefix is cut off, so a child's route must name a way that the scene
        // has.
        if (std::count(entry.routes.begin(), entry.routes.end(), way) == 0) {
            throw UsageError(fmt::format("{} has no route \"{}\"", scene, way));
        }
        std::unique_ptr<Player> player = entry.make(driver, way);
        if (byChild) player->UseHand(Player::Hand::Child);
        return player;
    }
    // Reached only when no entry bears the scene's name; an unknown route has thrown a UsageError
    // above.
    throw Stuck(fmt::format("{} has no player", scene));
}
