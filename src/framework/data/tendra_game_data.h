#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/activities.h"
#include "module/core/singleton.h"

/// The game's memory: the saved progress, and what the play room hands to an activity and gets back.
/// A `Get` loads its value from the preferences and a `Set` saves it.
class TendraGameData : public Vorla::Module::Core::PersistentSingleton<TendraGameData> {
public:
    static constexpr int kGameCount = kActivityCount;
    static constexpr int kBabyCount = 4;
    static constexpr int kMaxRewardCount = 8;
    /// In `gameCommand` and `babyIndex`.
    static constexpr int kNone = -1;

    static constexpr const char* Home = "3.Home";
    static constexpr const char* Lobby = "05.Lobby";
    static constexpr const char* Reward = "06.Reward";
    static constexpr int MaxExp = 30;
    /// The wish slot of each baby, and the baby of each wish slot.
    static constexpr std::array<int, kBabyCount> BABYINDEX{0, 2, 1, 3};
    static constexpr std::array<const char*, kBabyCount> babyName{"tumo", "mipa", "dano", "zuo"};
    static constexpr std::array<const char*, kBabyCount> babyGender{"girl", "girl", "boy", "boy"};
    /// The reward at each experience: 0 none, 1 to 8 a gift, 11 to 13 a new baby, 14 the final reward.
    static constexpr std::array<int, MaxExp + 1> expValue{0, 0, 0, 1, 0, 12, 0, 0, 2, 0, 11, 0, 0, 3, 0, 13,
                                                          0, 0, 4, 0, 5, 0,  0, 6, 0, 7, 0,  0, 8, 0, 14};

    // Babies.
    /// `babyIndex`, or the first baby while none has been chosen.
    int ChosenBaby() const { return std::max(babyIndex, 0); }
    std::string GetBabyName() const { return babyName.at(ChosenBaby()); }
    std::string GetBabyGender(int index) const { return babyGender.at(index); }
    void SetBabyIndex(int index);
    int GetBabyLock();
    /// Unlocks that baby.
    void SetBabyLock(int index);
    bool CheckBabyLock(int index);
    int GetBabyCount() const;
    int GetBabyPopup();
    void SetBabyPopup(int index);

    // Experience and rewards.
    int GetExpData();
    void SetExpData();
    /// Earns the pending point, if there is one.
    void AddExp();
    int GetRewardChange() const;
    void SetRewardChange();
    int GetRewardObjectData();
    void SetRewardObjectData();
    int GetRewardCount();
    void SetRewardCount();
    /// Earns the object, or raises an earned one to its second level. Does not save.
    void UpgradeRewardObject(int index);

    // Play counts and wishes.
    /// Loads the counts and appends the play order to `gamePriority`: call `ClearGamePriority` first.
    void GetGameCount();
    void SetGameCount(int index, int count);
    void AddGameCount(int index);
    void ClearGamePriority() { gamePriority.clear(); }
    /// Counts a visit to that game and makes it the last of the play order.
    void SetGamePriority(int index);
    /// Orders `tempCommand` from the least played game to the most played.
    void GetGameCountRank();
    /// Uses up the chosen baby's wish.
    void StartGame();
    /// Fills empty wish slots with the least played games.
    void SetGameIcon();

    // One-time flags and markers.
    int GetTutorial(const std::string& key) const;
    void SetTutorial(const std::string& key, int value);

    std::array<int, kGameCount> gameCount{};
    /// The wished game of each wish slot.
    std::array<int, kBabyCount> gameCommand{kNone, kNone, kNone, kNone};
    std::array<int, kGameCount> tempCommand{};
    /// The game ids, the one entered most recently last.
    std::vector<int> gamePriority;
    /// Bit i: baby i is unlocked.
    int babyLock = 1;
    /// Bit i: object i is earned. Bit i + 9: it is at its second level.
    int rewardData = 1;
    int rewardCount = 0;
    /// The bits of `babyLock` that have been announced.
    int BabyPopup = 0;
    int saveExp = 0;
    /// The experience that the play room's gauge shows.
    int lobbyExp = 0;
    /// 1 while the running activity is to earn a point.
    int addExp = 0;
    float cameraPosX = 0;
    int gameId = 0;
    int babyIndex = kNone;
    /// Where each baby was left; empty until it has been somewhere.
    std::array<std::optional<Vec2>, kBabyCount> rewardBabyPos;
    std::array<std::optional<Vec2>, kBabyCount> lobbyBabyPos;
};
