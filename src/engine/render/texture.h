#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The smallest that holds both.
    PixelRect Including(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels that sprites show, bottom row first. One made in code is writable, and every sprite
/// over it shows what was last applied. A baked page holds no pixels, only the name of its file.
class Texture {
public:
    enum class Alpha { Straight, Premultiplied };

    struct Page {
        std::filesystem::path file;
        bool opaque = false;
        bool hasSmallCopy = false;
    };

    /// Without `pixels` the texture is transparent.
    static TexturePtr Create(int width, int height, std::vector<Pixel> pixels = {},
                             Alpha alpha = Alpha::Straight);
    /// From the content of a PNG or JPEG file. Null when it is neither, damaged or absurdly large.
    static TexturePtr Decode(std::string_view content);

    Texture(int width, int height, std::vector<Pixel> pixels, Alpha alpha);
    Texture(int width, int height, Page page);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Pixel (x, y) is entry x + y * Width(). Call `Apply` after writing.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    PixelRect Whole() const { return {0, 0, _width, _height}; }

    /// Shows what has been written: everywhere, or only within `changed`, which is all that is then
    /// brought to the graphics card. Writes outside it stay unseen until they are applied.
    void Apply() { Apply(Whole()); }
    void Apply(const PixelRect& changed);

    /// Unlike its address, never the same for two textures of a run.
    uint64_t Id() const { return _id; }
    int Revision() const { return _revision; }
    /// What has changed since `revision`: everything when that is older than the changes kept.
    PixelRect ChangedSince(int revision) const;
    /// Whoever has seen the present revision forgets the changes up to it.
    void ForgetChanges();

    bool IsPremultiplied() const { return _alpha == Alpha::Premultiplied; }
    bool IsBaked() const { return !_page.file.empty(); }
    const Page& BakedPage() const { return _page; }

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
    Alpha _alpha;
    Page _page;
    uint64_t _id;
    int _revision = 0;
    /// All that changed after `_keptFrom`.
    PixelRect _changed;
    int _keptFrom = 0;
};

}  // namespace Engine
