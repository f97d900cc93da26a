/*
 * Chooses a touchable sticker near the middle of the strip's mask, pulls it sideways first, then
 * carries it to the drop point.
 */
#include "driver/players/art_player.h"
#include "framework/widgets/top_scroll_vertical_bar.h"

namespace {

constexpr float kPull = 1.2f;
constexpr float kInView = 2.4f;

}  // namespace

bool ArtPlayer::PullSticker(const TopScrollVerticalBar* strip, Vec2 to, int wanted) {
    const Node* chosen = nullptr;
    for (const Node* sticker : strip->objects) {
        const bool inView = std::abs(sticker->Position().y - strip->mask->Center().y) < kInView;
        if (!inView || !CanTouch(sticker)) continue;
        // The first one found stands in until the wanted number turns up.
        if (!chosen || std::stoi(sticker->Name()) == wanted) chosen = sticker;
    }
    if (!chosen) return false;
    const Vec2 spot = chosen->Position();
    Press(spot);
    MoveTo(spot - Vec2(kPull, 0), 0.3f);
    MoveTo(to, 0.5f);
    Release();
    Wait(1);
    return true;
}
