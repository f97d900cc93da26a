#pragma once

#include "driver/player.h"

class BaseLifeCycle;

/// Plays the eating activity. Its routes are "milk", "baby-food" and any two fruits, as in "apple+banana".
/// What has been chosen already stands, whatever the route.
class EatingPlayer : public Player {
public:
    using Player::Player;

    static std::vector<std::string> Routes();

private:
    void Act() override;

    // One for each chain, in eating/. They do nothing in the steps of the others, and leave the prop of a
    // `DragStep` and the button of a `HobStep` to `Act`.
    void PlayMenu(BaseLifeCycle* step);
    void PlayPantry(BaseLifeCycle* step);
    void PlayMilk(BaseLifeCycle* step);
    void PlayBabyFood(BaseLifeCycle* step);
    void PlayPuree(BaseLifeCycle* step);
    void PlayFeeding(BaseLifeCycle* step);

    /// The bits of the fruits that the route names.
    int WantedFruits() const;
};
