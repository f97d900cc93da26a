#include "engine/render/sprite_library.h"

#include <fstream>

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
    for (std::string record, name; in >> record >> name;) {
        if (record == "page") {
            int width = 0;
            int height = 0;
            Texture::Page page{file.parent_path() / name};
            in >> width >> height >> page.opaque >> page.hasSmallCopy;
            texture = std::make_shared<Texture>(width, height, std::move(page));
        } else if (texture) {
            Sprite::Data sprite{folder + name, texture};
            sprite.uv = ReadRect(in, Vec2(texture->Width(), texture->Height()));
            sprite.bounds = ReadRect(in, Vec2(kPixelsPerUnit));
            Border& border = sprite.border;
            for (float* rim : {&border.left, &border.top, &border.right, &border.bottom}) {
                in >> *rim;
                *rim /= kPixelsPerUnit;
            }
            if (in) _sprites.emplace(folder + name, Sprite(std::move(sprite)));
        }
    }
}

}  // namespace Engine
