#include "driver/players/room_player.h"

#include "play_room/common/room_character.h"

namespace {

/// Things this near to the middle of the view are on screen at any shape of it.
constexpr float kReach = 4.5f;
constexpr float kNearEnough = 0.4f;

Rect View() {
    return Camera::Main()->WorldBounds();
}

}  // namespace

void RoomPlayer::TapOrApproach(const Node* node) {
    if (CanTouch(node)) {
        Tap(node);
    } else {
        ScrollTowards(node->Position().x);
    }
}

void RoomPlayer::ScrollTowards(float x) {
    // Along the bottom edge, below everyone's feet.
    const Vec2 middle{View().Center().x, View().min.y};
    const float distance = std::clamp(x - middle.x, -2 * kReach, 2 * kReach);
    Press(middle + Vec2(distance / 2, 0));
    MoveTo(middle - Vec2(distance / 2, 0), 0.5f);
    Wait(0.1f);
    Release();
}

void RoomPlayer::CarryOrApproach(const RoomCharacter* character, Vec2 target) {
    if (!CanTouch(character->Body())) {
        ScrollTowards(character->Position().x);
        return;
    }
    Press(SpotOn(character->Body()));
    // While the target is out of view the pointer stops at the screen's edge, where the room scrolls.
    while (character->isClick && glm::distance(character->Position(), target) > kNearEnough)
        MoveTo(target, 0.1f);
    Release();
}
