#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// Whether two triangles `a b c` and `a c d`, as a quad is drawn, make an upright rectangle of one colour,
/// which the texture covers evenly. `alongX` tells whether `a b` is level.
bool IsRectangle(std::span<const Vertex> vertices, std::span<const uint32_t, 6> corners, bool& alongX);

/// A frame's triangles cut to the areas that are redrawn, each batch also to its clip: drawn without a
/// scissor or a stencil, only the pixels inside them are shaded, and what lies between them is not touched.
/// A rectangle stays a rectangle of the same corners' order, which a software rasteriser fills fastest.
///
/// What lies beneath the frame's covers is left out too: a triangle wholly beneath one, and the parts of a
/// rectangle beneath any, which is then drawn as the few rectangles round them.
class RedrawGeometry {
public:
    /// The run of indices that a batch of the frame draws.
    struct Run {
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// `areas` must not overlap, or what lies in two of them would be blended twice.
    void Cut(const DrawList& frame, std::span<const Rect> areas);

    /// The frame's own corners, then those that cutting made.
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    /// One for each of the frame's batches.
    const std::vector<Run>& Runs() const { return _runs; }
    /// The screen pixels that the triangles cover, counting a pixel once for every triangle over it: what
    /// the rasteriser shades.
    double ShadedPixels() const;

private:
    /// A cover within one of the areas, in whole pixels.
    struct Hiding {
        Rect area;
        size_t firstIndex;
    };
    /// An area as a batch reaches it, and the covers in it.
    struct Reached {
        Rect area;
        std::span<const Hiding> covers;
    };

    void FindCovers(const DrawList& frame, std::span<const Rect> areas);
    /// The covers of an area that lie over the triangle that starts at `index`.
    static std::span<const Hiding> Over(const Reached& reached, size_t index);
    void CutRectangle(std::span<const uint32_t, 6> corners, bool alongX, const Rect& area,
                      std::span<const Hiding> covers);
    void CutTriangle(std::span<const uint32_t, 3> corners, const Rect& area, std::span<const Hiding> covers);
    /// Leaves in `_pieces` the rectangles that make what of `rect` the covers leave open.
    void Uncover(const Rect& rect, std::span<const Hiding> covers);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<Hiding> _hiding;
    std::vector<size_t> _hidingStarts;
    std::vector<Reached> _reached;
    std::vector<Rect> _pieces;
    std::vector<Rect> _parts;
};

}  // namespace Engine
