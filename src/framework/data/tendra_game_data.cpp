#include "framework/data/tendra_game_data.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/storage/preferences.h"

namespace {

constexpr const char* kBabyIndexKey = "BabyIndex";
constexpr const char* kBabyLockKey = "BabyLock";
constexpr const char* kBabyPopupKey = "BabyPopup";
constexpr const char* kExpKey = "ExpData";
constexpr const char* kRewardChangeKey = "RewardChange";
constexpr const char* kRewardObjectsKey = "RewardObjectsData";
constexpr const char* kRewardCountKey = "RewardCount";

/// The game ids in a new game's play order.
constexpr auto kDefaultPlayOrder = [] {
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

void TendraGameData::SetBabyIndex(int index) {
    Save(kBabyIndexKey, index);
}

int TendraGameData::GetBabyLock() {
    constexpr int kFirstBaby = 1;
    constexpr int kAllBabies = (1 << kBabyCount) - 1;
    const int stored = Load(kBabyLockKey, kFirstBaby);
    return babyLock = stored < 0 ? kFirstBaby : stored & kAllBabies;
}

void TendraGameData::SetBabyLock(int index) {
    babyLock |= 1 << index;
    Save(kBabyLockKey, babyLock);
}

bool TendraGameData::CheckBabyLock(int index) {
    return (GetBabyLock() & 1 << index) != 0;
}

int TendraGameData::GetBabyCount() const {
    return std::popcount(static_cast<unsigned>(babyLock));
}

int TendraGameData::GetBabyPopup() {
    return BabyPopup = Load(kBabyPopupKey);
}

void TendraGameData::SetBabyPopup(int index) {
    BabyPopup = index;
    Save(kBabyPopupKey, index);
}

int TendraGameData::GetExpData() {
    return saveExp = std::clamp(Load(kExpKey), 0, MaxExp);
}

void TendraGameData::SetExpData() {
    Save(kExpKey, saveExp);
}

void TendraGameData::AddExp() {
    if (addExp != 1) return;
    addExp = 0;
    saveExp = std::min(saveExp + 1, MaxExp);
    SetExpData();
}

int TendraGameData::GetRewardChange() const {
    return Load(kRewardChangeKey);
}

void TendraGameData::SetRewardChange() {
    Save(kRewardChangeKey, 1);
}

int TendraGameData::GetRewardObjectData() {
    return rewardData = Load(kRewardObjectsKey, 1);
}

void TendraGameData::SetRewardObjectData() {
    Save(kRewardObjectsKey, rewardData);
}

int TendraGameData::GetRewardCount() {
    return rewardCount = std::clamp(Load(kRewardCountKey), 0, kMaxRewardCount);
}

void TendraGameData::SetRewardCount() {
    Save(kRewardCountKey, rewardCount);
}

void TendraGameData::UpgradeRewardObject(int index) {
    const int earned = 1 << index;
    rewardData =
        rewardData & earned ? (rewardData & ~earned) | earned << kSecondLevelShift : rewardData | earned;
}

void TendraGameData::GetGameCount() {
    auto order = kDefaultPlayOrder;
    for (int i = 0; i < kGameCount; ++i) {
        gameCount[i] = std::max(Load(GameCountKey(i)), 0);
        order[i] = Load(GamePriorityKey(i), kDefaultPlayOrder[i]);
    }
    if (!std::is_permutation(order.begin(), order.end(), kDefaultPlayOrder.begin()))
        order = kDefaultPlayOrder;
    gamePriority.insert(gamePriority.end(), order.begin(), order.end());
}

void TendraGameData::SetGameCount(int index, int count) {
    gameCount.at(index) = count;
    Save(GameCountKey(index), count);
}

void TendraGameData::AddGameCount(int index) {
    const int count = gameCount.at(index);
    SetGameCount(index, count == std::numeric_limits<int>::max() ? count : count + 1);
}

void TendraGameData::SetGamePriority(int index) {
    AddGameCount(index);
    const auto played = std::find(gamePriority.begin(), gamePriority.end(), index);
    if (played != gamePriority.end()) gamePriority.erase(played);
    gamePriority.push_back(index);
    for (int i = 0; i < kGameCount; ++i) Save(GamePriorityKey(i), gamePriority.at(i));
}

// The order that these exchanges leave among equal counts decides the wishes; a library sort gives another.
void TendraGameData::GetGameCountRank() {
    for (int i = 0; i < kGameCount; ++i) tempCommand[i] = gamePriority.at(i);
    for (int i = 0; i < kGameCount; ++i) {
        for (int m = i + 1; m < kGameCount; ++m) {
            if (gameCount[tempCommand[m]] < gameCount[tempCommand[i]])
                std::swap(tempCommand[i], tempCommand[m]);
        }
    }
}

void TendraGameData::StartGame() {
    gameCommand[BABYINDEX.at(ChosenBaby())] = kNone;
}

void TendraGameData::SetGameIcon() {
    GetGameCountRank();
    const int babies = GetBabyCount();
    if (babies == 1) gameCommand[0] = tempCommand[0];
    if (babies < 2 || babies > kBabyCount) return;

    // Among three or four, the baby who has just played takes a rest.
    const bool oneRests = babies > 2;
    const int wishes = oneRests ? babies - 1 : babies;
    for (int rank = 0; rank < wishes; ++rank) {
        const int game = tempCommand[rank];
        if (std::find(gameCommand.begin(), gameCommand.end(), game) != gameCommand.end()) continue;
        for (int slot = 0; slot < babies; ++slot) {
            if (gameCommand[slot] != kNone || (oneRests && BABYINDEX[slot] == babyIndex)) continue;
            gameCommand[slot] = game;
            break;
        }
    }
}

int TendraGameData::GetTutorial(const std::string& key) const {
    return Load(key);
}

void TendraGameData::SetTutorial(const std::string& key, int value) {
    Save(key, value);
}
