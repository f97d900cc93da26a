#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/data/activities.h"
#include "module/core/singleton.h"

/// The game's memory: the saved progress, the visit that the play room hands to an activity, and how the
/// rooms were left. What is saved is read from the preferences when it is asked for, and saved when it
/// changes.
class TendraGameData : public Vorla::Module::Core::PersistentSingleton<TendraGameData> {
public:
    static constexpr int kGameCount = kActivityCount;
    static constexpr int kBabyCount = 4;
    static constexpr int kMaxRewardCount = 8;
    /// For a wish or a baby: none.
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

    /// A visit to an activity: which baby plays it, which activity it is, and whether it was the baby's wish,
    /// which earns a point when the activity is done.
    struct Visit {
        int baby = kNone;
        int game = 0;
        bool wished = false;
    };
    using Wishes = std::array<int, kBabyCount>;
    using Games = std::array<int, kGameCount>;

    // The visit, which the play room hands to the activity.
    /// From now on the visit's baby is the chosen one.
    void BeginVisit(Visit visit) { _visit = visit; }
    const Visit& CurrentVisit() const { return _visit; }
    /// Earns the visit's point, if it was a wish and has not earned it yet.
    void EarnVisitPoint();
    /// The visit is over: its baby stays the chosen one, and a point that it did not earn is gone.
    void EndVisit() { _visit.wished = false; }
    /// Makes that baby the chosen one, within the visit.
    void ChooseBaby(int index) { _visit.baby = index; }

    // Babies.
    /// The visit's baby, or the first baby while none has been chosen.
    int ChosenBaby() const { return std::max(_visit.baby, 0); }
    std::string GetBabyName() const { return babyName.at(ChosenBaby()); }
    std::string GetBabyGender(int index) const { return babyGender.at(index); }
    /// Bit i: baby i is unlocked. The first always is.
    int UnlockedBabies() const;
    bool IsUnlocked(int index) const { return (UnlockedBabies() & 1 << index) != 0; }
    int UnlockedCount() const;
    void Unlock(int index);
    /// The bits of `UnlockedBabies` that the child has been shown.
    int AnnouncedBabies() const;
    void AnnounceUnlockedBabies();

    // Points and rewards.
    /// The points earned so far, from 0 to `MaxExp`.
    int Points() const;
    /// Earns a point, up to `MaxExp`.
    void EarnPoint();
    /// The points that the play room's gauge has shown; they catch up with `Points` as it fills.
    int ShownPoints() const { return _shownPoints; }
    void ShowAllPoints() { _shownPoints = Points(); }
    /// Whether the reward room has put on its final look.
    bool RewardRoomChanged() const;
    void ChangeRewardRoom();
    /// The reward room works on its objects as loaded, and saves them when a box is opened.
    void LoadRewardObjects();
    void SaveRewardObjects();
    /// Bit i: object i is earned. Bit i + 9: it is at its second level.
    int RewardObjects() const { return _rewardObjects; }
    /// Earns the object, or raises an earned one to its second level. Does not save.
    void UpgradeRewardObject(int index);
    /// The gifts that have been sent to the reward room, from 0 to `kMaxRewardCount`.
    int RewardCount() const;
    void SetRewardCount(int count);

    // Play counts and wishes.
    int PlayCount(int game) const;
    /// The game ids, the one entered most recently last.
    Games PlayOrder() const;
    /// Counts a visit to that game and makes it the last of the play order.
    void CountPlay(int game);
    /// The games from the least played to the most.
    Games GamesByPlays() const { return RankByPlays(PlayOrder(), PlayCounts()); }
    /// The games of `order` from the least played to the most, with the `counts` of each game id.
    static Games RankByPlays(Games order, const Games& counts);
    /// The game that this baby wishes for, or `kNone`.
    int WishOf(int baby) const { return _wishes.at(BABYINDEX.at(baby)); }
    /// Uses up the chosen baby's wish.
    void UseUpWish();
    /// Fills empty wishes with the least played games.
    void FillWishes() { _wishes = FilledWishes(_wishes, UnlockedCount(), _visit.baby, GamesByPlays()); }
    /// The wishes of the first `babies`, their empty slots filled from `ranked`; among three or four, the
    /// baby `resting` (who has just played, or `kNone`) takes a rest.
    static Wishes FilledWishes(Wishes wishes, int babies, int resting, const Games& ranked);

    // The rooms, as they were left in this run.
    /// How the play room was left last, in the play room's own codes; 0 until then.
    int RoomLeftBy() const { return _roomLeftBy; }
    void LeaveRoom(int how) { _roomLeftBy = how; }
    float RoomCameraX() const { return _roomCameraX; }
    void KeepRoomCamera(float x) { _roomCameraX = x; }
    /// Where each baby was left in the play room or the reward room; empty until it has been somewhere.
    std::optional<Vec2> LobbyBabyPlace(int baby) const { return _lobbyBabyPlaces.at(baby); }
    void KeepLobbyBabyPlace(int baby, Vec2 place) { _lobbyBabyPlaces.at(baby) = place; }
    std::optional<Vec2> RewardBabyPlace(int baby) const { return _rewardBabyPlaces.at(baby); }
    void KeepRewardBabyPlace(int baby, Vec2 place) { _rewardBabyPlaces.at(baby) = place; }

    // One-time flags and markers.
    int GetTutorial(const std::string& key) const;
    void SetTutorial(const std::string& key, int value);

private:
    Games PlayCounts() const;

    Visit _visit;
    /// The wished game of each wish slot.
    Wishes _wishes{kNone, kNone, kNone, kNone};
    int _rewardObjects = 1;
    int _shownPoints = 0;
    int _roomLeftBy = 0;
    float _roomCameraX = 0;
    std::array<std::optional<Vec2>, kBabyCount> _lobbyBabyPlaces;
    std::array<std::optional<Vec2>, kBabyCount> _rewardBabyPlaces;
};
