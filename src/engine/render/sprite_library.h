#pragma once

#include <istream>
#include <map>
#include <set>

#include "engine/core/service.h"
#include "engine/render/sprite.h"

namespace Engine {

/// The baked sprites by name. A folder's indexes are read when one of its sprites is first asked for.
class SpriteLibrary : public Service {
public:
    Sprite Find(std::string_view name);

    /// A white disc with a smooth rim, one unit across.
    const Sprite& Disc(int pixelsAcross);

private:
    void ReadFolder(const std::string& folder);
    void ReadIndex(const std::filesystem::path& file, const std::string& folder);
    /// The rest of a shape record.
    static void ReadShape(std::istream& in, Sprite::Data& sprite);
    /// The rest of a record of opaque cores.
    static void ReadCores(std::istream& in, Sprite::Data& sprite);

    std::set<std::string> _folders;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<int, Sprite> _discs;
};

}  // namespace Engine
