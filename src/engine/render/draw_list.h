#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class Blend { Normal, Additive };
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// A corner of a mesh. `uv` runs from 0 to 1 over the sprite, from its bottom left.
struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct MaskShape {
    Sprite sprite;
    Affine transform;
};

/// A corner as it is drawn: in screen pixels, with a premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

/// Where a frame is opaque, upright and in whole screen pixels once rounded inwards: whatever was added
/// before it is hidden there, and need not be drawn.
struct Cover {
    Rect area;
    /// The triangles that start before this index lie beneath it.
    size_t firstIndex = 0;
    /// A corner of what covers, and where it was put. Drawn elsewhere (see `SlowMotion`), the cover goes with
    /// it; drawn less than opaque, it covers nothing.
    uint32_t anchor = 0;
    Vec2 at{0};
};

/// A run of triangles that one draw call draws.
struct Batch {
    enum class Kind {
        Blended,
        Opaque,
        Hole,  ///< The colour shows where the texture is clear.
        Mask,  ///< Draws nothing, but puts `stencil` where the texture is solid.
    };

    Kind kind = Kind::Blended;
    TexturePtr texture;  ///< Null for plain colour.
    Rect clip;
    MaskInteraction masking = MaskInteraction::None;
    int stencil = 0;  ///< Counts up from 1 through the frame, with each new set of masks.
    /// It is drawn at less than half a screen pixel for each of the texture's, one way or the other, which
    /// calls for smaller copies of the texture. What is drawn nearer its size is a batch of its own, which
    /// reads the texture itself: without a graphics card, choosing among the copies costs more than reading.
    bool reduced = false;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// All that one frame shows, back to front, without any GL. Each `transform` takes what is added into
/// the current view: the world under a camera, or screen pixels in an overlay. What is out of sight is
/// left out, and neighbours that share a texture share a batch (see `Batch::reduced`).
class DrawList {
public:
    /// A sprite at its own size, round its pivot. An empty one draws nothing.
    void Add(const Sprite& sprite, const Affine& transform, const Color& color = {},
             Blend blend = Blend::Normal);

    /// For these four, an empty sprite stands for plain colour.
    void AddStretched(const Sprite& sprite, const Rect& area, const Affine& transform,
                      const Color& color = {}, Blend blend = Blend::Normal);
    /// `areaPerUnit` is how many of the area's units make one of the sprite's: 100 for design pixels.
    void AddSliced(const Sprite& sprite, const Rect& area, const Affine& transform, const Color& color = {},
                   float areaPerUnit = 1);
    void AddTiled(const Sprite& sprite, const Rect& area, const Affine& transform, const Color& color = {},
                  float areaPerUnit = 1);
    void AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> triangles,
                 const Affine& transform, const Color& color = {}, Blend blend = Blend::Normal);

    /// Covers the whole view but for a hole in the sprite's shape, which is stretched over `hole`. An empty
    /// sprite gives a round hole. The transform must not turn it.
    void AddSpotlight(const Sprite& shape, const Rect& hole, const Affine& transform, const Color& color);

    /// Until the matching pop, only what lies within the (upright) area shows. Clips nest.
    void PushClip(const Rect& area, const Affine& transform);
    void PopClip() { _clips.pop_back(); }

    /// Until the next call, what is added shows only inside, or outside, these shapes.
    void SetMasks(MaskInteraction masking, std::span<const MaskShape> shapes = {});

    // For whoever builds the frame.
    void Begin(Vec2 screenSize);
    void SetView(const Affine& toScreen, const Rect& viewport);
    /// Covers the whole view.
    void Fill(const Color& color) { AddPlain(Shown(), color); }
    /// Takes away the last `indexCount` indices added, which the last batch draws: what lies in front.
    void RemoveFrontmost(size_t indexCount);

    // For whoever draws it.
    Vec2 ScreenSize() const { return _screen.max; }
    /// Whether the first batch paints every pixel, so that the screen needs no clearing.
    bool CoversScreen() const { return _coversScreen; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// For whoever draws some corners elsewhere than where they were put.
    std::span<Vertex> MovableVertices() { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// In the order added: opaque rectangles, the cores of large pictures and opaque pages.
    const std::vector<Cover>& Covers() const { return _covers; }

private:
    void AddInk(const Sprite& sprite, const Affine& toScreen, Pixel color);
    void AddOutline(const Sprite& sprite, const Affine& toScreen, Pixel color);
    /// Whatever was added from `firstIndex` on hides what lies before it within `area`, transformed.
    void AddCover(const Rect& area, const Affine& toScreen, size_t firstIndex);
    void AddPlain(const Rect& screenArea, const Color& color);
    void AddQuad(Batch::Kind kind, const TexturePtr& texture, const Rect& area, const Rect& uv,
                 const Affine& toScreen, Pixel color);
    /// `area` is the screen pixels that the triangles reach.
    void Extend(Batch::Kind kind, const TexturePtr& texture, size_t indexCount, bool reduced = false,
                float area = 0);
    void JoinSmallSharpBatch();
    /// Where what is added can show: within the clip, and within the masks' bounds when it shows only
    /// inside them, as no pixel beyond them passes.
    Rect Shown() const;
    void DropAll();

    Rect _screen;
    Affine _view;
    std::vector<Rect> _clips;
    MaskInteraction _masking = MaskInteraction::None;
    int _stencil = 0;
    std::vector<MaskShape> _stencilShapes;
    /// The whole screen pixels that the masks in the stencil reach into.
    Rect _masksBounds;
    bool _coversScreen = false;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    /// For each batch, the screen pixels that it reaches.
    std::vector<float> _areas;
    std::vector<Cover> _covers;
};

}  // namespace Engine
