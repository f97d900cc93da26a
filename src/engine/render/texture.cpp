/*
 * Holds pixels in memory, decodes PNG and JPEG content into them and keeps track of which part has
 * changed. Each Apply raises the revision and widens one rectangle of changes; a reader passes the
 * revision it last saw to ChangedSince, and ForgetChanges then starts a new rectangle.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <stb/stb_image.h>

namespace Engine {

namespace {

/// Downloaded pictures are decoded too, and a small file can claim an enormous size.
constexpr int kLargestDecodedSide = 4096;
// Small enough for Decode to cast the size to int for stb.
constexpr size_t kLargestFile = 64 << 20;

bool IsPngOrJpeg(std::string_view content) {
    return content.starts_with("\x89PNG") || content.starts_with("\xff\xd8");
}

// Counts from 1, and is atomic so that textures made on different threads get different ids.
uint64_t NewId() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace

// An empty rectangle adds nothing, wherever it lies; otherwise the default one would stretch the
// result to (0, 0).
PixelRect PixelRect::Including(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const PixelRect shared{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    return shared.Empty() ? PixelRect() : shared;
}

Texture::Texture(int width, int height, std::vector<Pixel> pixels, Alpha alpha)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(std::move(pixels)),
      _alpha(alpha),
      _id(NewId()) {
    // Fits the pixels to the size: missing ones become transparent and surplus ones are cut off.
    _pixels.resize(static_cast<size_t>(_width) * _height);
}

Texture::Texture(int width, int height, Page page)
    : _width(width), _height(height), _alpha(Alpha::Premultiplied), _page(std::move(page)), _id(NewId()) {}

void Texture::Apply(const PixelRect& changed) {
    const PixelRect inside = changed.Intersection(Whole());
    if (inside.Empty()) return;
    ++_revision;
    _changed = _changed.Including(inside);
}

PixelRect Texture::ChangedSince(int revision) const {
    if (revision == _revision) return {};
    // With changes kept from revision 3 and the present one 5, a reader at 2 gets the whole
    // texture. One at 4 gets all that changed after 3, which may be more than it needs but never
    // less.
    return revision < _keptFrom ? Whole() : _changed;
}

void Texture::ForgetChanges() {
    _keptFrom = _revision;
    _changed = {};
}

TexturePtr Texture::Create(int width, int height, std::vector<Pixel> pixels, Alpha alpha) {
    return std::make_shared<Texture>(width, height, std::move(pixels), alpha);
}

TexturePtr Texture::Decode(std::string_view content) {
    if (!IsPngOrJpeg(content) || content.size() > kLargestFile) return nullptr;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(content.data());
    const int size = static_cast<int>(content.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone gives the size, so an oversized picture is refused before memory is taken
    // for its pixels.
    if (stbi_info_from_memory(bytes, size, &width, &height, &channels) == 0) return nullptr;
    if (std::max(width, height) > kLargestDecodedSide) return nullptr;

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!decoded) return nullptr;
    TexturePtr texture = Create(width, height);
    const size_t rowBytes = sizeof(Pixel) * width;
    for (int y = 0; y < height; ++y) {
        // stb puts the top row first and a texture the bottom row: of 3 rows, decoded row 0 goes
        // to row 2.
        std::memcpy(&texture->At(0, height - 1 - y), decoded.get() + y * rowBytes, rowBytes);
    }
    return texture;
}

}  // namespace Engine
