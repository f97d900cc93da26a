#pragma once

#include <array>
#include <vector>

#include "framework/data/tendra_game_data.h"

class CommonCharDrag;
class LobbyBaby;
class LobbyVovud;

/// The babies and Vovud of the play room: who is in the room, who is drawn in front, and what comes of one
/// that is let go over another.
class LobbyCast : public Component {
public:
    /// Puts a character among those who walk about the room.
    void Admit(CommonCharDrag* newcomer);
    /// Sets everyone in the room about their business.
    void StartAll();
    /// Puts up the bubble of each unlocked baby that has a wish.
    void ShowWishes();
    /// The nearer is drawn in front, and a held one in front of all.
    void SortByDepth();
    /// While hushed, nobody in the room is heard.
    void Hush(bool value);
    bool IsHushed() const { return _hushed; }
    /// Calls back, after a scroll to `cameraX`, a baby that was left far behind.
    void CallBackStraggler(float cameraX);
    /// Keeps the place of each baby in the room, where it is found when the child comes back.
    void SavePlaces() const;
    /// Everyone stops and goes, as the room is left.
    void SendAway();

    /// A baby let go where no activity takes it: Vovud cuddles it if it is over her, or else it lands.
    void Catch(LobbyBaby* baby);
    /// Vovud let go: she cuddles a baby that she is over, or else lands.
    void CatchVovud();

    /// By baby index.
    std::array<Ref<LobbyBaby>, TendraGameData::kBabyCount> babies;
    Ref<LobbyVovud> vovud;

private:
    std::vector<Ref<CommonCharDrag>> _inRoom;
    bool _hushed = false;
};
