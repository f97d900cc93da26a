#pragma once

#include "play_room/lobby/common_char_drag.h"

class LobbyBaby;

/// The babysitter. She cuddles a baby that is dropped on her, or that she is dropped on.
class LobbyVovud : public CommonCharDrag {
public:
    /// After a cuddle further out than this, both head for the middle of the room.
    static constexpr float kRoomEndForDroppedBaby = 14.5f;
    static constexpr float kRoomEndForDroppedVovud = 15;

    LobbyVovud() : CommonCharDrag("walk", "idle") {}

    void OnClick() override;
    void OnDrag() override;
    void OnRelease() override;
    void Land() override;
    void SetAni() override;

    /// She is heard only while she is in view.
    void PlayVovudSound(const std::string& key) const;

    /// The baby is hidden meanwhile: her animation shows it in her arms.
    void Cuddle(LobbyBaby* baby, float roomEnd);
    bool IsCuddling() const { return sk->AnimationName().starts_with("rub"); }

private:
    void EndCuddle(LobbyBaby* baby, float roomEnd);
    /// Puts the baby down on that side of her (1 is the right), and sets both walking.
    void PutDown(LobbyBaby* baby, float side, float babyAngle, float vovudAngle);
};
