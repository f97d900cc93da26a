#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// Finds where a frame differs from the one before, without drawing either: the screen is cut into tiles, and
/// a tile has changed when the triangles over it, with all that decides how they are drawn, are not the same
/// ones in the same order.
class Damage {
public:
    static constexpr int kTile = 32;
    /// Changes that lie near each other are drawn together when that shades no more than a tile or two
    /// more, and there are never more than a few dozen rectangles.
    static constexpr size_t kMostRectangles = 32;
    static constexpr float kFreeArea = 2 * kTile * kTile;

    /// Compares `frame` with the one before. The result holds until the next call: rectangles in whole screen
    /// pixels, apart, outside of which the frame is the same as the one before. The first frame, one of
    /// another size and one after `Forget` change everywhere.
    ///
    /// With a `tolerance`, in screen pixels, a frame that differs from the last one compared without it only
    /// by corners that have moved less than that, and colours by no more than a level, counts as unchanged:
    /// what moves that slowly is drawn once it has moved far enough to be seen.
    const std::vector<Rect>& Compare(const DrawList& frame, float tolerance = 0);
    /// The next frame changes everywhere, as after drawing that has nothing to do with draw lists.
    void Forget() { _previous.clear(); }

private:
    /// All of a batch but where its triangles lie.
    struct Shape {
        uint64_t state;
        size_t firstIndex;
        size_t indexCount;
        bool operator==(const Shape&) const = default;
    };

    bool HardlyDiffers(const DrawList& frame, float tolerance) const;
    void Keep(const DrawList& frame);
    void Merge();

    glm::ivec2 _tiles{0};
    std::vector<uint64_t> _previous;
    std::vector<uint64_t> _current;
    std::vector<Rect> _changed;
    /// The frame last drawn: what later frames are held against.
    std::vector<Shape> _shapes;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    bool _coversScreen = false;
};

}  // namespace Engine
