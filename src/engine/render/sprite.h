#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// The rims that keep their width when a sprite is sliced, in units.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A band of a large picture's rows: where it has ink, in units from its pivot.
struct SpriteBand {
    Rect ink;
};

/// A picture: a part of a texture with a size and a pivot. Cheap to copy; an empty one has no size.
class Sprite {
public:
    struct Data {
        std::string name;
        TexturePtr texture;
        Rect uv;
        Rect bounds;
        Border border;
        /// Empty but for large baked pictures, which are drawn band by band.
        std::vector<SpriteBand> shape;
        /// Rectangles where a large baked picture is opaque, even when filtered, in units from its pivot:
        /// what lies beneath them need not be drawn.
        std::vector<Rect> cores;
    };

    Sprite() = default;
    explicit Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

    /// A baked picture, such as "eating/milk/kettle". One that is not there is reported, and empty.
    static Sprite Find(std::string_view name);
    /// For a picture that need not exist: reports nothing.
    static Sprite FindOptional(std::string_view name);
    /// Shows all of a texture, live. `pivot` is a fraction of its size, from the bottom left.
    static Sprite FromTexture(TexturePtr texture, float pixelsPerUnit = kPixelsPerUnit,
                              Vec2 pivot = Vec2(0.5f));

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().name; }
    /// What it covers, in units from its pivot. Baked pictures are trimmed to their ink.
    const Rect& Bounds() const { return Get().bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    /// As a fraction of its size, from the bottom left.
    Vec2 Pivot() const { return *this ? -Bounds().min / Size() : Vec2(0.5f); }
    const Border& GetBorder() const { return Get().border; }
    const std::vector<SpriteBand>& Shape() const { return Get().shape; }
    const std::vector<Rect>& Cores() const { return Get().cores; }
    const TexturePtr& GetTexture() const { return Get().texture; }
    const Rect& Uv() const { return Get().uv; }

    /// A new writable texture with the picture's `Bounds`, in straight alpha; null for an empty sprite.
    /// It reads a baked page from disk: not for every frame.
    TexturePtr ReadPixels(float pixelsPerUnit = kPixelsPerUnit) const;

private:
    const Data& Get() const { return _data ? *_data : kEmpty; }

    static const Data kEmpty;
    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
