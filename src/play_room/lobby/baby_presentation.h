#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton.h"

/// The overlay on which a new baby comes out of a flower. Its portrait then flies to the album's button.
class BabyPresentation : public Component {
public:
    /// `act` runs when the overlay has gone again.
    void Show(int babyIndex, Node* albumButton, const Action& act);

    Ref<Renderer> dim;
    /// Holds a portrait each for babies 1 to 3.
    Ref<Node> labels;
    Ref<Node> decoration;
    /// Grows and shrinks; the skeleton is below it.
    Ref<Node> holder;
    Ref<Skeleton> sk;

private:
    Routine Present(Ref<Node> albumButton, Action act);
    void RaisePortrait();
    Tween SendPortraitTo(Vec2 position);
};
