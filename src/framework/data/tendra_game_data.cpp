/*
 * Keeps progress as integers in the preferences and works out which games the babies wish for.
 * Several getters force a stored value into its range, so a missing or odd entry still gives a
 * usable result. `CountPlay` updates a game's count and its place in the play order;
 * `GamesByPlays` ranks the games from both, and `FilledWishes` hands the first of them to empty
 * wish slots. The visit and the wishes live only in memory.
 */
#include "framework/data/tendra_game_data.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "engine/storage/preferences.h"

namespace {

constexpr const char* kBabyLockKey = "BabyLock";
constexpr const char* kBabyPopupKey = "BabyPopup";
constexpr const char* kExpKey = "ExpData";
constexpr const char* kRewardChangeKey = "RewardChange";
constexpr const char* kRewardObjectsKey = "RewardObjectsData";
constexpr const char* kRewardCountKey = "RewardCount";

/// The game ids in a new game's play order.
constexpr auto kDefaultPlayOrder = [] {
    // Turns the records around, from a rank for each game to a game for each rank. Diaper, id 1,
    // has rank 0, so the order begins 1, 0, 2. The records' `static_assert` makes the ranks
    // distinct, so no position is left unfilled.
    std::array<int, TendraGameData::kGameCount> order{};
    for (const ActivityRecord& activity : kActivities)
        order.at(activity.firstPlay) = static_cast<int>(activity.id);
    return order;
}();
constexpr int kSecondLevelShift = 9;

std::string GameCountKey(int game) {
    return fmt::format("GameCount{}", game);
}

std::string GamePriorityKey(int position) {
    return fmt::format("GamePriority{}", position);
}

int Load(const std::string& key, int fallback = 0) {
    return Use<Preferences>().GetInt(key, fallback);
}

void Save(const std::string& key, int value) {
    Use<Preferences>().SetInt(key, value);
}

}  // namespace

void TendraGameData::EarnVisitPoint() {
    // Clearing the flag as it is read lets a visit earn its point once, however often this is
    // called.
    if (!std::exchange(_visit.wished, false)) return;
    EarnPoint();
}

int TendraGameData::UnlockedBabies() const {
    constexpr int kFirstBaby = 1;
    constexpr int kAllBabies = (1 << kBabyCount) - 1;
    const int stored = Load(kBabyLockKey, kFirstBaby);
    // A negative value falls back to the first baby alone, and bits beyond the fourth baby are
    // dropped: 19, binary 10011, becomes 3. This keeps `UnlockedCount` at 4 or less.
    return stored < 0 ? kFirstBaby : stored & kAllBabies;
}

int TendraGameData::UnlockedCount() const {
    // `std::popcount` takes only unsigned types.
    return std::popcount(static_cast<unsigned>(UnlockedBabies()));
}

void TendraGameData::Unlock(int index) {
    Save(kBabyLockKey, UnlockedBabies() | 1 << index);
}

int TendraGameData::AnnouncedBabies() const {
    return Load(kBabyPopupKey);
}

void TendraGameData::AnnounceUnlockedBabies() {
    // Copies the whole set, so babies unlocked together are all marked as shown.
    Save(kBabyPopupKey, UnlockedBabies());
}

int TendraGameData::Points() const {
    return std::clamp(Load(kExpKey), 0, MaxExp);
}

void TendraGameData::EarnPoint() {
    // `Points` is already clamped, so adding 1 cannot overflow.
    Save(kExpKey, std::min(Points() + 1, MaxExp));
}

bool TendraGameData::RewardRoomChanged() const {
    return Load(kRewardChangeKey) == 1;
}

void TendraGameData::ChangeRewardRoom() {
    Save(kRewardChangeKey, 1);
}

void TendraGameData::LoadRewardObjects() {
    // With nothing saved, bit 0 is set: object 0 is earned from the start.
    _rewardObjects = Load(kRewardObjectsKey, 1);
}

void TendraGameData::SaveRewardObjects() {
    Save(kRewardObjectsKey, _rewardObjects);
}

void TendraGameData::UpgradeRewardObject(int index) {
    // For object 2, the first call sets bit 2. The next clears it and sets bit 11, so an object
    // raised to its second level no longer has its first bit.
    const int earned = 1 << index;
    _rewardObjects = _rewardObjects & earned ? (_rewardObjects & ~earned) | earned << kSecondLevelShift
                                             : _rewardObjects | earned;
}

int TendraGameData::RewardCount() const {
    return std::clamp(Load(kRewardCountKey), 0, kMaxRewardCount);
}

void TendraGameData::SetRewardCount(int count) {
    // Saved as given; the limits are applied by `RewardCount` when it is read.
    Save(kRewardCountKey, count);
}

int TendraGameData::PlayCount(int game) const {
    return std::max(Load(GameCountKey(game)), 0);
}

TendraGameData::Games TendraGameData::PlayCounts() const {
    Games counts{};
    for (int game = 0; game < kGameCount; ++game) counts[game] = PlayCount(game);
    return counts;
}

TendraGameData::Games TendraGameData::PlayOrder() const {
    Games order{};
    for (int i = 0; i < kGameCount; ++i) order[i] = Load(GamePriorityKey(i), kDefaultPlayOrder[i]);
    // Positions are saved one by one, so a damaged save could repeat or lack a game. Such an order
    // is dropped whole, and callers can rely on finding each id once.
    return std::is_permutation(order.begin(), order.end(), kDefaultPlayOrder.begin()) ? order
                                                                                      : kDefaultPlayOrder;
}

void TendraGameData::CountPlay(int game) {
    const int count = PlayCount(game);
    // The count stays at the largest `int`, as going past it would be undefined.
    Save(GameCountKey(game), count == std::numeric_limits<int>::max() ? count : count + 1);
    Games order = PlayOrder();
    const auto played = std::find(order.begin(), order.end(), game);
    // Moves the game to the end and keeps the others in sequence: playing 0 turns 1, 0, 2, 3 into
    // 1, 2, 3, 0.
    if (played != order.end()) std::rotate(played, played + 1, order.end());
    for (int i = 0; i < kGameCount; ++i) Save(GamePriorityKey(i), order[i]);
}

// The order that these exchanges leave among equal counts decides the wishes; a library sort gives another.
TendraGameData::Games TendraGameData::RankByPlays(Games order, const Games& counts) {
    for (int i = 0; i < kGameCount; ++i) {
        for (int m = i + 1; m < kGameCount; ++m) {
            // With games 0, 1, 2 and counts 1, 1, 0, the swap of 0 and 2 leaves 2, 1, 0, where a
            // stable sort would give 2, 0, 1.
            if (counts.at(order[m]) < counts.at(order[i])) std::swap(order[i], order[m]);
        }
    }
    return order;
}

void TendraGameData::UseUpWish() {
    // Wishes are kept by slot, not by baby: baby 1 has slot 2.
    _wishes[BABYINDEX.at(ChosenBaby())] = kNone;
}

TendraGameData::Wishes TendraGameData::FilledWishes(Wishes wishes, int babies, int resting,
                                                    const Games& ranked) {
    // A lone baby's wish is replaced on each call, even one that is still open.
    if (babies == 1) wishes[0] = ranked[0];
    if (babies < 2 || babies > kBabyCount) return wishes;

    // Among three or four, the baby who has just played takes a rest.
    const bool oneRests = babies > 2;
    const int wishing = oneRests ? babies - 1 : babies;
    for (int rank = 0; rank < wishing; ++rank) {
        const int game = ranked[rank];
        // A game already wished for is not given twice, but it still uses up one of the ranks.
        if (std::find(wishes.begin(), wishes.end(), game) != wishes.end()) continue;
        for (int slot = 0; slot < babies; ++slot) {
            // With three babies, baby 1 resting and no wishes, slots 0 and 1 get the two least
            // played games. Slot 2 belongs to baby 1 and stays empty.
            if (wishes[slot] != kNone || (oneRests && BABYINDEX[slot] == resting)) continue;
            wishes[slot] = game;
            break;
        }
    }
    return wishes;
}

int TendraGameData::GetTutorial(const std::string& key) const {
    // A key that was never set reads as 0. It is used without a prefix, so it must differ from the
    // other keys in the preferences.
    return Load(key);
}

void TendraGameData::SetTutorial(const std::string& key, int value) {
    Save(key, value);
}
