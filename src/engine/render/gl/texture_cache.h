#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// The GL copies of textures: made when first drawn, dropped when their texture is gone or out of use.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Makes room for, and loads, everything that the frame shows.
    void Prepare(const DrawList& frame);

    /// For a texture of the prepared frame.
    void Bind(const TexturePtr& texture) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        unsigned name = 0;
        int revision = -1;  ///< Of the texture when it was uploaded; -1 before that.
        bool small = false;
        /// Once it is drawn far below its size, it keeps smaller copies, made anew with each upload.
        bool reduced = false;
        bool hasSmallerCopies = false;
        /// Whether the frame being prepared draws it far below its size.
        bool shownReduced = false;
        size_t bytes = 0;
        Clock::time_point lastUse;
    };

    void Upload(const TexturePtr& texture, Entry& entry);
    void Evict(Clock::time_point now, size_t spareBytes);

    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> _entries;
    /// Room for pixels on their way up, kept from frame to frame.
    std::vector<Pixel> _straightened;
};

}  // namespace Engine
