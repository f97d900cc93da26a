#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Triangles that game code lays out itself, often anew every frame: a fan, a ribbon, a torn edge. The
/// corners are in the node's space; each three entries of `triangles` name the corners of one triangle.
/// It sorts among the sprites like any renderer.
class MeshRenderer : public Renderer {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    /// The corners' `uv` run over it. Without one the triangles are plain `color` times each corner's colour.
    Sprite sprite;
    Blend blend = Blend::Normal;

    /// A triangle that names a corner the mesh lacks is a mistake in the program, and stops it.
    void Draw(DrawList& list) override;
};

}  // namespace Engine
