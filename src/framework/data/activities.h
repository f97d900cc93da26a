#pragma once

// One record per activity. Every list that goes through the activities is derived from `kActivities`; what
// only a layer above knows (how the app builds a scene, how the driver plays it) is joined to the records by
// game id with `ByActivity`, which does not compile while an activity is missing.

#include <array>
#include <cstddef>

#include "engine/prelude.h"

/// An activity's number, under which its play count (`GameCount1`), its place in the play order and the
/// babies' wishes are saved. Saved games rely on these: a new activity takes the next number.
enum class GameId { Eating, Diaper, Train, Walk, Bath, Art, Hide, Sleep };

/// Where an activity's object stands in the play room.
struct RoomPlace {
    float x;
    /// Where its balloon's string goes behind it, from its middle.
    Vec2 knot;
};

struct ActivityRecord {
    GameId id;
    /// The name of its scene, by which the scene list, the driver's players and the tests know it.
    const char* scene;
    /// What the play room calls it in the names of its object's rig, its wish and its hint.
    const char* roomName;
    RoomPlace place;
    /// Its place in a new game's play order, 0 first: among the activities played as often, the babies wish
    /// for the one that comes first.
    int firstPlay;
    /// The setting that lets a developer begin it at a later stage or step (`--set walk_start="2 3"`), with a
    /// commented line in `assets/settings.toml`; empty when it has none.
    const char* startSetting;
};

/// By game id.
inline constexpr auto kActivities = std::to_array<ActivityRecord>({
    {GameId::Eating, "101Eating", "eating", {-1.25f, {1.14f, 0.08f}}, 1, "eating_start"},
    // First in the play order: the play room's first lesson leads into it.
    {GameId::Diaper, "102Diaper", "diaper", {3.85f, {1.28f, 0}}, 0, ""},
    {GameId::Train, "103Train", "train", {11.1f, {1.1f, 0.6f}}, 2, ""},
    {GameId::Walk, "104Walk", "walk", {18.1f, {0.9f, 0}}, 3, "walk_start"},
    {GameId::Bath, "105Bath", "bath", {-17.7f, {-1.08f, 0.1f}}, 4, "bath_start"},
    {GameId::Art, "106Art", "art", {-6.2f, {1.15f, -0.8f}}, 5, "art_start"},
    {GameId::Hide, "107Hideandseek", "hide", {14.9f, {-0.95f, -0.8f}}, 6, ""},
    {GameId::Sleep, "108Sleep", "sleep", {-12.6f, {1.3f, 0.5f}}, 7, "sleep_start"},
});

inline constexpr int kActivityCount = static_cast<int>(kActivities.size());

constexpr const ActivityRecord& Activity(int id) {
    return kActivities.at(static_cast<std::size_t>(id));
}

constexpr const ActivityRecord& Activity(GameId id) {
    return Activity(static_cast<int>(id));
}

constexpr const char* SceneOf(GameId id) {
    return Activity(id).scene;
}

static_assert(
    [] {
        std::array<bool, kActivities.size()> ranked{};
        for (int id = 0; id < kActivityCount; ++id) {
            const ActivityRecord& activity = kActivities.at(static_cast<std::size_t>(id));
            if (static_cast<int>(activity.id) != id || activity.firstPlay < 0 ||
                activity.firstPlay >= kActivityCount ||
                ranked.at(static_cast<std::size_t>(activity.firstPlay)))
                return false;
            ranked.at(static_cast<std::size_t>(activity.firstPlay)) = true;
        }
        return true;
    }(),
    "each record stands at its game id, and each has a place of its own in the play order");

/// A fact that a layer above the records keeps of one activity.
template <class T>
struct ActivityFact {
    GameId id;
    T fact;
};

/// The facts of every activity by game id, from a list that names each once, in the order of `kActivities`.
/// Any other list does not compile.
template <class T, std::size_t N>
consteval std::array<T, kActivities.size()> ByActivity(const ActivityFact<T> (&facts)[N]) {
    static_assert(N == kActivities.size(), "one fact for each activity");
    std::array<T, kActivities.size()> byId{};
    for (std::size_t id = 0; id < N; ++id) {
        if (facts[id].id != kActivities.at(id).id) throw "the facts are not in the order of the records";
        byId.at(id) = facts[id].fact;
    }
    return byId;
}
