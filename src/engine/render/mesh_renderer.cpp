/*
 * Hands a mesh laid out by game code to the frame's draw list, once its corner numbers are
 * checked.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Engine {

void MeshRenderer::Draw(DrawList& list) {
    // With 4 corners, 0 to 3 pass; an empty list of triangles passes too.
    const auto isCorner = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isCorner)) {
        Log::Fatal(fmt::format("the mesh of {} has {} corners, and triangles that name others",
                               GetNode()->Name(), vertices.size()));
    }
    list.AddMesh(sprite, vertices, triangles, GetNode()->WorldTransform(), color, blend);
}

}  // namespace Engine
