#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"

/// A ring of hearts that springs from a baby and flies, one by one, to the gauge.
class HeartBurst : public Component {
public:
    void Play(Vec2 from, Node* target);

    /// On the children of its node.
    std::array<Ref<SpriteRenderer>, 10> heartEff;

private:
    Routine Fly(Ref<SpriteRenderer> heart, Ref<Node> target, int turn);
};
