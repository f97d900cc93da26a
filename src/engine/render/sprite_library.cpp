/*
 * Finds baked sprites by name, reading index files from disk when a lookup misses, and draws white
 * discs on demand. Find derives a folder from the name, ReadFolder goes through that folder's
 * index files once, and ReadIndex turns their records into entries of _sprites. The order of
 * records matters: a page record sets the texture for the sprite records after it, and shape and
 * core records add to the sprite just before them.
 */
#include "engine/render/sprite_library.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/paths.h"
#include "engine/render/page_format.h"

namespace Engine {

namespace {

// Takes a corner and a size and returns opposite corners: 10 20 30 40 with a divisor of 100 gives
// (0.1, 0.2) to (0.4, 0.6).
Rect ReadRect(std::istream& in, Vec2 divisor) {
    Vec2 corner(0);
    Vec2 size(0);
    in >> corner.x >> corner.y >> size.x >> size.y;
    return {corner / divisor, (corner + size) / divisor};
}

/// The size of a sprite's units in pixels of its page, and the place of its bottom left pixel.
struct PagePixels {
    // Rounding restores the whole pixel count that the division in ReadRect may leave inexact, and
    // the floor of 1 avoids dividing by zero.
    explicit PagePixels(const Sprite::Data& sprite)
        : count(glm::round(sprite.uv.Size() * Vec2(sprite.texture->Width(), sprite.texture->Height()))),
          unit(sprite.bounds.Size() / glm::max(count, Vec2(1))),
          origin(sprite.bounds.min) {}

    Vec2 At(float column, float row) const { return origin + Vec2(column, row) * unit; }

    Vec2 count;
    Vec2 unit;
    Vec2 origin;
};

// Uses up the rest of the line, so that reading goes on at the next record even if a number here
// is malformed.
std::vector<float> ReadNumbers(std::istream& in) {
    std::string line;
    std::getline(in, line);
    std::istringstream numbers(line);
    std::vector<float> read;
    for (float number = 0; numbers >> number;) read.push_back(number);
    return read;
}

}  // namespace

Sprite SpriteLibrary::Find(std::string_view name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) {
        // The folder keeps its last slash, as in "eating/milk/", because ReadIndex puts it
        // straight before a record's name. Without a slash, npos + 1 wraps to 0 and the folder is
        // empty.
        ReadFolder(std::string(name.substr(0, name.rfind('/') + 1)));
        found = _sprites.find(name);
    }
    return found == _sprites.end() ? Sprite() : found->second;
}

const Sprite& SpriteLibrary::Disc(int pixelsAcross) {
    Sprite& disc = _discs[pixelsAcross];
    if (disc) return disc;
    constexpr float kRim = 1.5f;
    const float radius = static_cast<float>(pixelsAcross) / 2;
    TexturePtr texture = Texture::Create(pixelsAcross, pixelsAcross);
    for (int y = 0; y < pixelsAcross; ++y) {
        for (int x = 0; x < pixelsAcross; ++x) {
            // Measured from the pixel's centre. With 8 pixels across, pixel (6, 4) is 2.55 from
            // the middle, so its depth is 0.95 and its alpha 161.
            const float depth = radius - 0.5f - glm::length(Vec2(x, y) + 0.5f - radius);
            texture->At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * Clamp01(depth / kRim))};
        }
    }
    return disc = Sprite::FromTexture(std::move(texture), 2 * radius);
}

void SpriteLibrary::ReadFolder(const std::string& folder) {
    // Marked before reading, so a folder that is missing or lacks the wanted name is not scanned
    // again.
    if (!_folders.insert(folder).second) return;
    std::error_code noSuchFolder;
    for (const auto& entry :
         std::filesystem::directory_iterator(Paths::Assets() / PageFormat::kFolder / folder, noSuchFolder)) {
        if (entry.path().extension() == PageFormat::kIndexExtension) ReadIndex(entry.path(), folder);
    }
}

void SpriteLibrary::ReadIndex(const std::filesystem::path& file, const std::string& folder) {
    std::ifstream in(file);
    TexturePtr texture;
    std::optional<Sprite::Data> read;
    // Stores the sprite being read once no more shape or core records can follow it. The name is
    // copied before the data is moved away, and emplace lets the first sprite of a name win.
    const auto keep = [&] {
        if (!read) return;
        std::string spriteName = read->name;
        _sprites.emplace(std::move(spriteName), Sprite(std::move(*read)));
        read.reset();
    };
    for (std::string record, name; in >> record >> name;) {
        if (record == "shape" && read && read->name == folder + name) {
            ReadShape(in, *read);
            continue;
        }
        if (record == "core" && read && read->name == folder + name) {
            ReadCores(in, *read);
            continue;
        }
        keep();
        if (record == "page") {
            int width = 0;
            int height = 0;
            Texture::Page page{file.parent_path() / name};
            in >> width >> height >> page.opaque >> page.hasSmallCopy;
            texture = std::make_shared<Texture>(width, height, std::move(page));
        } else if (record == "sprite" && texture) {
            Sprite::Data sprite{folder + name, texture};
            sprite.uv = ReadRect(in, Vec2(texture->Width(), texture->Height()));
            sprite.bounds = ReadRect(in, Vec2(kPixelsPerUnit));
            Border& border = sprite.border;
            for (float* rim : {&border.left, &border.top, &border.right, &border.bottom}) {
                in >> *rim;
                *rim /= kPixelsPerUnit;
            }
            // A record cut short leaves the stream failed, and its sprite is dropped.
            if (in) read = std::move(sprite);
        }
    }
    keep();
}

void SpriteLibrary::ReadShape(std::istream& in, Sprite::Data& sprite) {
    const std::vector<float> numbers = ReadNumbers(in);
    const PagePixels pixels(sprite);
    const float band = numbers.empty() ? 0 : numbers.front();
    float low = 0;
    // The first number is the height of a band, and each pair after it the left and right edge of
    // one band's ink. A picture 100 pixels high with bands of 32 needs four pairs, and its last
    // band runs from 96 to 100.
    for (size_t i = 1; band > 0 && i + 1 < numbers.size(); i += 2, low += band) {
        const float high = std::min(low + band, pixels.count.y);
        sprite.shape.push_back({{pixels.At(numbers[i], low), pixels.At(numbers[i + 1], high)}});
    }
    // A shape that does not fit its sprite is not trusted: the sprite is then drawn whole.
    if (band <= 0 || numbers.size() % 2 == 0 ||
        sprite.shape.size() != static_cast<size_t>(std::ceil(pixels.count.y / band)))
        sprite.shape.clear();
}

void SpriteLibrary::ReadCores(std::istream& in, Sprite::Data& sprite) {
    const std::vector<float> numbers = ReadNumbers(in);
    const PagePixels pixels(sprite);
    const Rect whole = {pixels.At(0, 0), pixels.At(pixels.count.x, pixels.count.y)};
    for (size_t i = 0; i + 3 < numbers.size(); i += 4) {
        const Rect core = {pixels.At(numbers[i], numbers[i + 1]),
                           pixels.At(numbers[i] + numbers[i + 2], numbers[i + 1] + numbers[i + 3])};
        // One that does not lie within its sprite is not trusted.
        if (core.Empty() || core.Intersection(whole) != core) return sprite.cores.clear();
        sprite.cores.push_back(core);
    }
}

}  // namespace Engine
