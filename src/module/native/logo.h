#pragma once

#include "engine/prelude.h"

namespace Vorla::Module::Native {

/// The game's name in letters that can move, on a cloud about 10 units wide.
class Logo : public Component {
public:
    /// Takes the sorting orders `order` and the next.
    static Logo* Add(Node* parent, Vec2 position, float scale, int order);

    /// The cloud puffs up and the letters drop onto it, one by one.
    Sequence Appear();
    /// The letters hop in turn.
    Sequence Ripple();

private:
    Ref<Node> _cloud;
    std::vector<Ref<Node>> _letters;
};

}  // namespace Vorla::Module::Native
