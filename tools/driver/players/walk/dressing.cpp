#include "activities/walk/walk01_stage02.h"
#include "driver/players/walk_player.h"
#include "framework/widgets/common_done_button.h"

namespace {

/// Left of the wardrobe, above the baby's head.
constexpr Vec2 kBesideTheBaby{-0.6f, 1.6f};

/// A hat or an outfit that hangs ready, other than the one worn.
const Node* OnAPeg(const Player& player, const Node* pegs, bool hats, const std::string& worn) {
    for (const Node* peg : pegs->Children()) {
        const Node* holder = hats ? peg : peg->Child(0);
        for (const Node* item : holder->Children()) {
            if (item->Name() != worn && player.CanTouch(item)) return item;
        }
    }
    return nullptr;
}

}  // namespace

void WalkPlayer::Dress(const Walk01Stage02& stage) {
    if (stage.IsFinished()) return;
    const std::array<std::string, 2>& worn = WalkData()->babyClothes;
    // Each route's put-ons, in turn: h for a hat, c for clothes.
    const std::string plan = route == "clumsy"     ? "h"
                             : route == "bitten"   ? "c"
                             : route == "wardrobe" ? "hchc"
                                                   : "hc";
    if (_putOns < std::ssize(plan)) {
        const bool hat = plan[_putOns] == 'h';
        const Node* item =
            OnAPeg(*this, hat ? stage.hatPosParent : stage.ClothesPosParent, hat, worn[hat ? 0 : 1]);
        if (!item) return;
        if (Slips(hat ? "a hat" : "an outfit")) {
            Drag(item, kBesideTheBaby);
        } else {
            Drag(item, DropOn(item, stage.sk->GetNode(), stage.target));
            ++_putOns;
        }
        Wait(1);
        return;
    }
    PressDone(*stage.done);
}
