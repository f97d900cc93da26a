#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// A frame's triangles cut to the areas that are redrawn, each batch also to its clip: drawn without a
/// scissor or a stencil, only the pixels inside them are shaded, and what lies between them is not touched.
/// A rectangle stays a rectangle of the same corners' order, which a software rasteriser fills fastest.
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

private:
    void CutRectangle(std::span<const uint32_t, 6> corners, bool alongX, const Rect& area);
    void CutTriangle(std::span<const uint32_t, 3> corners, const Rect& area);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<Rect> _reached;
};

}  // namespace Engine
