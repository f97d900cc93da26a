#include "driver/players/room_player.h"

#include "play_room/common/room_character.h"

namespace {

/// Things this near to the middle of the view are on screen at any shape of it.
constexpr float kReach = 4.5f;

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

void RoomPlayer::CarryOrApproach(const RoomCharacter* character, Vec2 target,
                                 const std::function<bool()>& arrived) {
    if (!CanTouch(character->Body())) {
        ScrollTowards(character->Position().x);
        return;
    }
    Press(SpotOn(character->Body()));
    if (character->isClick) {
        // At the screen's edge the room scrolls, until the target is near or the room ends.
        MoveTo(target);
        WaitUntil([&] { return std::abs(target.x - View().Center().x) < kReach; });
        MoveTo(target);
        WaitUntil(arrived, 2);
    }
    Release();
}
