/*
 * Finds sprites by name, makes them from whole textures, and copies a sprite's pixels out at a
 * chosen density. Lookups go to the sprite library. The copy takes the rows that the sprite spans,
 * from memory or unpacked from a baked page, and resizes its columns of them into a new texture.
 */
#include "engine/render/sprite.h"

#include <stb/stb_image_resize.h>

#include "engine/core/report.h"
#include "engine/render/page_reader.h"
#include "engine/render/sprite_library.h"

namespace Engine {

namespace {

/// The rows from `first` up to, but without, `end`. Empty when a baked page cannot be read.
std::vector<Pixel> ReadRows(const Texture& texture, int first, int end) {
    const size_t width = texture.Width();
    std::vector<Pixel> rows(width * (end - first));
    if (!texture.IsBaked()) {
        std::copy_n(&texture.At(0, first), rows.size(), rows.begin());
        return rows;
    }
    PageReader page(texture.BakedPage().file);
    bool whole = page.Width() == texture.Width();
    // A page unpacks only from its bottom row on, so the rows below `first` go one by one into the
    // buffer's start, which the real read then overwrites.
    for (int y = 0; whole && y < first; ++y) whole = page.Read(std::span(rows).first(width));
    if (!whole || !page.Read(rows)) rows.clear();
    return rows;
}

void Unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives 16384 / 128 = 128.
        // Clear pixels become 0 instead of dividing by zero.
        const auto over = [alpha = pixel.a](uint8_t value) {
            return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
        };
        pixel = {over(pixel.r), over(pixel.g), over(pixel.b), pixel.a};
    }
}

}  // namespace

const Sprite::Data Sprite::kEmpty;

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite = FindOptional(name);
    if (!sprite) ReportMissing("picture", name);
    return sprite;
}

Sprite Sprite::FindOptional(std::string_view name) {
    return Use<SpriteLibrary>().Find(name);
}

Sprite Sprite::FromTexture(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
    if (!texture) return {};
    // Taken before the texture is moved away below. 200 by 100 pixels at 100 per unit, pivot in
    // the middle, span -1 to 1 and -0.5 to 0.5.
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / pixelsPerUnit;
    return Sprite({.texture = std::move(texture),
                   .uv = {Vec2(0), Vec2(1)},
                   .bounds = {-pivot * size, (1.f - pivot) * size}});
}

TexturePtr Sprite::ReadPixels(float pixelsPerUnit) const {
    if (!*this) return nullptr;
    const Texture& source = *GetTexture();
    const Vec2 sourceSize(source.Width(), source.Height());
    // Rounded, since a fraction times the size may come out just below a whole pixel.
    const glm::ivec2 from(glm::round(Uv().min * sourceSize));
    const glm::ivec2 to(glm::round(Uv().max * sourceSize));
    const glm::ivec2 size(glm::round(Size() * pixelsPerUnit));
    TexturePtr copy = Texture::Create(size.x, size.y);

    const std::vector<Pixel> rows = ReadRows(source, from.y, to.y);
    // The caller still gets a texture of the size asked for, not null.
    if (rows.empty()) {
        ReportMissing("picture", Name());
        return copy;
    }
    constexpr int kChannels = sizeof(Pixel);
    constexpr int kAlphaChannel = 3;
    // The rows already start at `from.y`, so only `from.x` is added; the stride stays the source's
    // full width, which skips the columns outside the sprite.
    stbir_resize_uint8_generic(&rows[from.x].r, to.x - from.x, to.y - from.y, source.Width() * kChannels,
                               &copy->At(0, 0).r, copy->Width(), copy->Height(), 0, kChannels, kAlphaChannel,
                               source.IsPremultiplied() ? STBIR_FLAG_ALPHA_PREMULTIPLIED : 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    // Only after resizing, as the flag above told the resizer that colours were still multiplied
    // by alpha.
    if (source.IsPremultiplied()) Unpremultiply(copy->Pixels());
    return copy;
}

}  // namespace Engine
