#include "engine/render/sprite_library.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/paths.h"
#include "engine/render/page_format.h"

namespace Engine {

namespace {

Rect ReadRect(std::istream& in, Vec2 divisor) {
    Vec2 corner(0);
    Vec2 size(0);
    in >> corner.x >> corner.y >> size.x >> size.y;
    return {corner / divisor, (corner + size) / divisor};
}

}  // namespace

Sprite SpriteLibrary::Find(std::string_view name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) {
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
            const float depth = radius - 0.5f - glm::length(Vec2(x, y) + 0.5f - radius);
            texture->At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * Clamp01(depth / kRim))};
        }
    }
    return disc = Sprite::FromTexture(std::move(texture), 2 * radius);
}

void SpriteLibrary::ReadFolder(const std::string& folder) {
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
            if (in) read = std::move(sprite);
        }
    }
    keep();
}

void SpriteLibrary::ReadShape(std::istream& in, Sprite::Data& sprite) {
    std::string line;
    std::getline(in, line);
    std::istringstream numbers(line);
    int band = 0;
    numbers >> band;
    const Vec2 pixels =
        glm::round(sprite.uv.Size() * Vec2(sprite.texture->Width(), sprite.texture->Height()));
    const Vec2 unit = sprite.bounds.Size() / glm::max(pixels, Vec2(1));
    const auto at = [&](float column, float row) { return sprite.bounds.min + Vec2(column, row) * unit; };
    float left = 0;
    float right = 0;
    float opaqueLeft = 0;
    float opaqueRight = 0;
    for (float low = 0; band > 0 && numbers >> left >> right >> opaqueLeft >> opaqueRight; low += band) {
        const float high = std::min(low + static_cast<float>(band), pixels.y);
        sprite.shape.push_back({{at(left, low), at(right, high)}, at(opaqueLeft, 0).x, at(opaqueRight, 0).x});
    }
    // A shape that does not fit its sprite is not trusted: the sprite is then drawn whole.
    if (sprite.shape.size() != static_cast<size_t>(std::ceil(pixels.y / std::max(band, 1))))
        sprite.shape.clear();
}

}  // namespace Engine
