/*
 * Chooses a dish in the menu and plays the running step until the baby is fed. Act offers the step
 * to every chain, and those it doesn't belong to leave it alone. The button of a hob and the prop
 * of a drag step come last, as several chains share them.
 */
#include "driver/players/eating_player.h"

#include "activities/eating/feeding/eating0405_spoon.h"
#include "activities/eating/hob_step.h"

namespace {

/// In the order of their bits.
const std::array<std::string, Fruit::kCount> kFruitNames{"apple", "banana", "avocado", "lemon"};

}  // namespace

std::vector<std::string> EatingPlayer::Routes() {
    std::vector<std::string> routes{"milk", "baby-food"};
    for (const std::string& one : kFruitNames) {
        for (const std::string& other : kFruitNames) {
            // Both orders are listed: four names give 12 pairs, and 14 routes with the two above.
            if (one != other) routes.push_back(fmt::format("{}+{}", one, other));
        }
    }
    return routes;
}

int EatingPlayer::WantedFruits() const {
    int bits = 0;
    for (int i = 0; i < Fruit::kCount; ++i) {
        // "apple+lemon" sets bits 0 and 3, which makes 9; "milk" names no fruit and gives 0.
        if (route.find(kFruitNames[i]) != std::string::npos) bits |= 1 << i;
    }
    return bits;
}

void EatingPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    PlayMenu(step);
    PlayPantry(step);
    PlayMilk(step);
    PlayBabyFood(step);
    PlayPuree(step);
    PlayFeeding(step);

    // A push of the hob's button takes up the turn; the prop is dragged only when there was
    // nothing to push.
    if (auto* hob = dynamic_cast<HobStep*>(step); !hob || !PushTheButton(*hob)) {
        if (auto* drag = dynamic_cast<DragStep*>(step)) PlayDragStep(*drag);
    }
}

void EatingPlayer::PlayMenu(BaseLifeCycle* step) {
    if (!step || step->GetNode() != StageManager::Instance()->stages[EatingStages::Menu]) return;
    // Stands for every route that names neither of the two dishes below, and so for the fruit
    // pairs.
    int firstStage = EatingStages::FruitChoice;
    if (route == "milk") firstStage = EatingStages::Milk;
    if (route == "baby-food") firstStage = EatingStages::Washing;
    TapIfThere(std::to_string(firstStage));
}

void EatingPlayer::PlayFeeding(BaseLifeCycle* step) {
    auto* feeding = dynamic_cast<Eating0405Spoon*>(step);
    if (!feeding || feeding->IsFull() || !CanTouch(feeding->obj)) return;
    Drag(feeding->obj, feeding->bowlZone->Center());
}
