#pragma once

#include "engine/storage/preferences.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_vovud.h"
#include "support/game_test.h"

/// The play room under the driver, opened from a saved game.
class LobbyTest : public GameTest {
protected:
    using Saved = std::map<std::string, int>;

    static constexpr int kAllBabies = 0b1111;
    /// By then the opening pan is over and the bubbles are up.
    static constexpr float kOpeningSeconds = 4.5f;

    /// Starts a run past the first two tutorials, and waits until the room can be touched.
    void Open(Saved saved = {}) {
        saved.insert({{"LobbyTuto0", 1}, {"LobbyTuto1", 1}});
        Start(TendraGameData::Lobby, [&saved] {
            for (const auto& [key, value] : saved) Use<Preferences>().SetInt(key, value);
        });
        driver->Wait(kOpeningSeconds);
    }

    /// Loads the room again as the end of an activity does.
    void ComeBack(bool withPoint) {
        Data()->LeaveRoom(1);
        Data()->BeginVisit({Data()->CurrentVisit().baby, 1, withPoint});
        Data()->EarnVisitPoint();
        Use<Scenes>().Load(TendraGameData::Lobby);
        driver->Wait(0.1f);
    }

    /// Leaves a character sitting or standing still at that place.
    static void Park(CommonCharDrag* character, Vec2 place) {
        character->Interrupt();
        character->sk->ClearTrack();
        character->GetNode()->SetPosition(place);
    }

    /// Picks a character up, lets it float to that place and lets go.
    void Carry(const CommonCharDrag* character, Vec2 to) {
        driver->Press(ToPixel(character->BodyCollider()->Center()));
        ASSERT_TRUE(character->isClick);
        driver->Move(ToPixel(to), 0.2f);
        driver->Wait(1.2f);
        driver->Release();
    }

    void Tap(const Node* node) { driver->Tap(ToPixel(node->Get<Collider>()->Center())); }

    static TendraGameData* Data() { return TendraGameData::Instance(); }
    static LobbyManager* Room() { return FindFirst<LobbyManager>(); }
    static LobbyBaby* Baby(int index = 0) { return Room()->baby.at(index); }
    static float CameraX() { return Room()->cam->GetNode()->Position().x; }
    static bool IsBlocked() { return Room()->block->ActiveSelf(); }
    static int Stored(const std::string& key) { return Use<Preferences>().GetInt(key, 0); }

    std::vector<std::string> Sounds() const { return reports.Values("sound", "key"); }
    int Heard(const std::string& key) const { return static_cast<int>(std::ranges::count(Sounds(), key)); }
};
