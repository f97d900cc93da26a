#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Sets the node's active children out in sibling order, and makes its rectangle fit round them. Children
/// are centred in the height of their row; the rows of a single column are centred in its width.
class LayoutGroup : public Component, public Arranger {
public:
    static constexpr int kOneRow = 0;

    /// How many children make a row.
    int columns = 1;
    Vec2 spacing{0};
    Vec2 padding{0};

    void Arrange() override;
};

}  // namespace Engine
