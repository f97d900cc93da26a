#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/core/report.h"
#include "engine/render/page_format.h"
#include "engine/render/page_reader.h"

namespace Engine {

namespace {

/// Before a page is loaded, the textures that the frame does not show are cut down to this. That is
/// what clears out a scene's pictures when the next scene comes.
constexpr size_t kSpareBytes = 12 << 20;
constexpr std::chrono::seconds kIdleLife(20);
constexpr int kRowsPerUpload = 64;
/// The smaller copies go down to an eighth. Sprites on a page lie only a few pixels apart, and smaller still
/// they would bleed into each other.
constexpr int kSmallerCopies = 3;

/// Whether the design area is shown so little enlarged that the small copies of large pages will do.
bool IsSmall(Vec2 screen) {
    return std::min(screen.x / 1280, screen.y / 720) <= PageFormat::kSmallDensity * 1.1;
}

size_t ExpectedBytes(const Texture& texture, bool small) {
    const double ratio = small ? PageFormat::kSmallDensity / PageFormat::kDensity : 1;
    return static_cast<size_t>(ratio * ratio * texture.Width() * texture.Height() * sizeof(Pixel));
}

/// How many smaller copies a texture of that size keeps, each half the size of the one before.
int CopiesFor(int width, int height, bool reduced) {
    int copies = 0;
    while (reduced && copies < kSmallerCopies && std::max(width, height) >> (copies + 1) > 0) ++copies;
    return copies;
}

/// A texture with room for its smaller copies, when it keeps them, from the start: room that a driver has to
/// add later means moving the whole page to new storage, and holding both on the way.
unsigned CreateTexture(int width, int height, bool reduced) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1 + CopiesFor(width, height, reduced), GL_RGBA8, width, height);
    return name;
}

/// Makes the smaller copies of a page from its rows as they are read, bottom first, and brings them up a
/// few rows at a time. Made by the graphics driver instead, they would take it several passes over the
/// page, and a software driver holds on to every page that such a pass has read for as long as it keeps
/// the pass.
class SmallerCopies {
public:
    SmallerCopies(int width, int height, int copies) {
        for (int level = 1; level <= copies; ++level) {
            Level& made = _levels.emplace_back();
            made.number = level;
            made.width = std::max(1, width >> level);
            made.height = std::max(1, height >> level);
            made.heightAbove = std::max(1, height >> (level - 1));
            const int widthAbove = std::max(1, width >> (level - 1));
            for (int x = 0; x < made.width; ++x) made.columns.push_back(Place(x, made.width, widthAbove));
        }
    }

    /// The page's next row.
    void Add(std::span<const Pixel> row) { Add(0, row); }

private:
    /// Where the middle of a pixel of the copy falls in the size above: between pixel `first` and the next,
    /// `weight` 256ths of the way.
    struct Spot {
        int first;
        int weight;
    };

    struct Level {
        int number = 0;
        int width = 0;
        int height = 0;
        int heightAbove = 0;
        std::vector<Spot> columns;
        std::array<std::vector<Pixel>, 2> lastRows;  ///< Of the size above, by the parity of their number.
        int rowsSeen = 0;
        int rowsMade = 0;
        std::vector<Pixel> made;  ///< Rows not yet brought up.
        int madeFrom = 0;         ///< The row where `made` begins.
    };

    static Spot Place(int index, int size, int sizeAbove) {
        const double at = std::max((index + 0.5) * sizeAbove / size - 0.5, 0.0);
        const int first = std::min(static_cast<int>(at), sizeAbove - 1);
        return {first, static_cast<int>(std::lround((at - first) * 256))};
    }

    /// Each pixel of a copy is read from the size above where its middle falls, between the four pixels
    /// round it, as a graphics card would: for even sizes, the mean of a square of two by two.
    void Add(size_t index, std::span<const Pixel> row) {
        if (index == _levels.size()) return;
        Level& level = _levels[index];
        const int number = level.rowsSeen++;
        level.lastRows[number % 2].assign(row.begin(), row.end());
        while (level.rowsMade < level.height) {
            const Spot spot = Place(level.rowsMade, level.height, level.heightAbove);
            const int second = std::min(spot.first + 1, level.heightAbove - 1);
            if (second > number) return;
            MakeRow(level, level.lastRows[spot.first % 2], level.lastRows[second % 2], spot.weight);
            Add(index + 1, std::span(level.made).subspan(level.made.size() - level.width));
            ++level.rowsMade;
            const int rows = static_cast<int>(level.made.size()) / level.width;
            if (rows == kRowsPerUpload || level.rowsMade == level.height) {
                glTexSubImage2D(GL_TEXTURE_2D, level.number, 0, level.madeFrom, level.width, rows, GL_RGBA,
                                GL_UNSIGNED_BYTE, level.made.data());
                level.madeFrom += rows;
                level.made.clear();
            }
        }
    }

    static void MakeRow(Level& level, std::span<const Pixel> below, std::span<const Pixel> above, int up) {
        const auto last = static_cast<int>(below.size()) - 1;
        for (const Spot column : level.columns) {
            const int left = column.first;
            const int right = std::min(left + 1, last);
            const int across = column.weight;
            const auto mix = [&](auto channel) {
                const int low = channel(below[left]) * (256 - across) + channel(below[right]) * across;
                const int high = channel(above[left]) * (256 - across) + channel(above[right]) * across;
                return static_cast<uint8_t>((low * (256 - up) + high * up + (1 << 15)) >> 16);
            };
            level.made.push_back(
                {mix([](const Pixel& p) { return p.r; }), mix([](const Pixel& p) { return p.g; }),
                 mix([](const Pixel& p) { return p.b; }), mix([](const Pixel& p) { return p.a; })});
        }
    }

    std::vector<Level> _levels;
};

/// Returns the new texture: the page, with its smaller copies when it is `reduced`, or a clear pixel when the
/// page cannot be read.
unsigned UploadPage(std::filesystem::path file, bool small, bool reduced) {
    if (small) file += PageFormat::kSmallCopySuffix;
    PageReader page(file);
    if (page.Width() > 0) {
        const unsigned name = CreateTexture(page.Width(), page.Height(), reduced);
        SmallerCopies copies(page.Width(), page.Height(), CopiesFor(page.Width(), page.Height(), reduced));
        bool whole = true;
        std::vector<Pixel> strip;
        for (int y = 0; whole && y < page.Height(); y += kRowsPerUpload) {
            const int rows = std::min(kRowsPerUpload, page.Height() - y);
            strip.resize(static_cast<size_t>(rows) * page.Width());
            whole = page.Read(strip);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, page.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            strip.data());
            for (int row = 0; row < rows; ++row)
                copies.Add(std::span(strip).subspan(static_cast<size_t>(row) * page.Width(), page.Width()));
        }
        if (whole) return name;
        glDeleteTextures(1, &name);
    }
    ReportMissing("picture", file.string());
    const unsigned name = CreateTexture(1, 1, false);
    const Pixel clear;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    return name;
}

Pixel Premultiplied(Pixel pixel) {
    const auto times = [alpha = pixel.a](uint8_t value) { return static_cast<uint8_t>(value * alpha / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

/// Brings up only the pixels within `area`, straight from the texture when they need no change, and else a
/// few rows at a time, so that the room for the changed pixels stays small.
void UploadPixels(const Texture& texture, const PixelRect& area, std::vector<Pixel>& straightened) {
    if (area.Empty()) return;
    if (texture.IsPremultiplied()) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.At(area.x, area.y));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return;
    }
    for (int y = area.y; y < area.y + area.height; y += kRowsPerUpload) {
        const int rows = std::min(kRowsPerUpload, area.y + area.height - y);
        straightened.clear();
        for (int row = y; row < y + rows; ++row) {
            for (int x = area.x; x < area.x + area.width; ++x)
                straightened.push_back(Premultiplied(texture.At(x, row)));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, y, area.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        straightened.data());
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, entry] : _entries) glDeleteTextures(1, &entry.name);
}

void TextureCache::Prepare(const DrawList& frame) {
    const Clock::time_point now = Clock::now();
    bool loadsPage = false;
    for (const Batch& batch : frame.Batches()) {
        if (!batch.texture) continue;
        Entry& entry = _entries[batch.texture];
        const bool small = batch.texture->BakedPage().hasSmallCopy && IsSmall(frame.ScreenSize());
        const bool reduced = entry.reduced || batch.reduced;
        // A texture made without room for smaller copies is made anew with it.
        if (small != entry.small || reduced != entry.reduced) entry.revision = -1;
        entry.small = small;
        entry.reduced = reduced;
        entry.bytes = ExpectedBytes(*batch.texture, small) * (entry.reduced ? 4 : 3) / 3;
        if (entry.lastUse != now) entry.shownReduced = false;
        entry.shownReduced = entry.shownReduced || batch.reduced;
        entry.lastUse = now;
        loadsPage = loadsPage || (entry.revision < 0 && batch.texture->IsBaked());
    }
    Evict(now, loadsPage ? kSpareBytes : SIZE_MAX);
    for (const Batch& batch : frame.Batches()) {
        if (!batch.texture) continue;
        Entry& entry = _entries[batch.texture];
        if (entry.revision != batch.texture->Revision()) Upload(batch.texture, entry);
        // A page has brought its copies up with itself. Those of a painted texture are made anew only when
        // it is drawn so small, not on every change while it is shown nearer its size.
        const bool baked = batch.texture->IsBaked();
        if (entry.reduced && !entry.hasSmallerCopies && (baked || entry.shownReduced)) {
            entry.hasSmallerCopies = true;
            glBindTexture(GL_TEXTURE_2D, entry.name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerCopies);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            if (!baked) glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
}

void TextureCache::Upload(const TexturePtr& texture, Entry& entry) {
    const bool fresh = entry.name == 0 || entry.revision < 0;
    if (fresh) {
        // The old storage goes before the new is taken.
        glDeleteTextures(1, &entry.name);
        entry.name = texture->IsBaked() ? UploadPage(texture->BakedPage().file, entry.small, entry.reduced)
                                        : CreateTexture(texture->Width(), texture->Height(), entry.reduced);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    if (!texture->IsBaked()) {
        UploadPixels(*texture, fresh ? texture->Whole() : texture->ChangedSince(entry.revision),
                     _straightened);
        texture->ForgetChanges();
        // Until they are made again, the old copies are not read.
        if (entry.hasSmallerCopies) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    entry.revision = texture->Revision();
    entry.hasSmallerCopies = false;
}

void TextureCache::Bind(const TexturePtr& texture) const {
    glBindTexture(GL_TEXTURE_2D, _entries.find(texture)->second.name);
}

void TextureCache::Evict(Clock::time_point now, size_t spareBytes) {
    size_t total = 0;
    std::vector<decltype(_entries)::iterator> unused;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->second.lastUse == now) continue;
        total += entry->second.bytes;
        unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (const auto entry : unused) {
        if (total <= spareBytes && !entry->first.expired() && now - entry->second.lastUse < kIdleLife)
            continue;
        total -= entry->second.bytes;
        glDeleteTextures(1, &entry->second.name);
        _entries.erase(entry);
    }
}

}  // namespace Engine
