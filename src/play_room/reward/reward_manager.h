#pragma once

#include <vector>

#include "play_room/common/room_camera.h"

class BabyScript;

/// Opens the reward room and scrolls it. Once all experience is earned, it turns the room into the garden.
class RewardManager : public RoomCamera {
public:
    static constexpr int kFinalLook = 1;

    // Both are ignored during an eased move.
    void OnClickBackground() override;
    void OnReleaseBackground() override;
    /// The room takes no touches until the camera has arrived.
    void SetMovePos(float x, float share) override;

    /// Shows that look and hides the others.
    void SetBackground(int index);
    void ChangeBackground();

    /// The parent of the looks.
    Ref<Node> background;
    std::vector<Ref<Node>> backgrounds;
    Ref<Node> block;
    Ref<Node> backButton;
    std::vector<Ref<BabyScript>> babys;

protected:
    void Start() override;
    void Update() override;

private:
    void Greet();
    /// While the babies are greeting the child together, each is not heard on its own.
    void HushBabies(bool value);
    Routine Celebrate();
};
