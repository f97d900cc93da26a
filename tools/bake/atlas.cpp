#include "bake/atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_rect_pack.h>
#include <zstd.h>

#include "bake/runner.h"
#include "engine/render/page_format.h"

namespace Bake {

namespace Format = Engine::PageFormat;

namespace {

/// Sprites take whole cells, each of which becomes whole pixels of a page's small copy.
constexpr int kCell = 3;
constexpr int kSmallCell = 2;
static_assert(kCell * Format::kSmallDensity == kSmallCell * Format::kDensity);
constexpr int kPageWidth = 2048 / kCell * kCell;
constexpr int kPageHeight = 4096 / kCell * kCell;
/// Each sprite's edge is repeated outwards, so that filtering never reads a neighbour.
constexpr int kPadding = 2;
/// In pixels: a picture above the first gets its own page, an atlas page above the second a small copy.
constexpr double kLargePicture = 1'000'000;
constexpr size_t kLargeAtlas = 2'000'000;
constexpr int kCompression = 6;

void WritePixels(const Bitmap& page, const Path& file) {
    std::vector<uint8_t> pixels;
    pixels.reserve(page.pixels.size() * sizeof(uint32_t));
    for (int y = page.height - 1; y >= 0; --y) {
        for (int x = 0; x < page.width; ++x) {
            for (const int shift : {16, 8, 0, 24})
                pixels.push_back(static_cast<uint8_t>(page.At(x, y) >> shift));
        }
    }
    const size_t bytes = pixels.size();
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), bytes, kCompression);
    if (ZSTD_isError(size) != 0) throw Error(ZSTD_getErrorName(size));
    packed.resize(size);
    const Format::Header header = {page.width, page.height};
    WriteFile(file, packed.insert(0, reinterpret_cast<const char*>(&header), sizeof header));
}

/// Writes a page, and its small copy unless that is empty. Returns the record for the index.
std::string WritePage(const Bitmap& page, const Bitmap& small, const Path& file) {
    const bool hasSmall = !small.pixels.empty();
    WritePixels(page, file);
    if (hasSmall) WritePixels(small, file.string() + Format::kSmallCopySuffix);
    return fmt::format("page {} {} {} {:d} {:d}\n", file.filename().string(), page.width, page.height,
                       page.IsOpaque() && small.IsOpaque(), hasSmall);
}

/// The columns in which some pixel of the rows from `low` to `high` (counted from the bottom, and clamped) is
/// inked: one flag for each column.
std::vector<bool> InkedColumns(const Bitmap& bitmap, int low, int high) {
    std::vector<bool> columns(bitmap.width, false);
    for (int row = std::max(low, 0); row < std::min(high, bitmap.height); ++row) {
        for (int x = 0; x < bitmap.width; ++x)
            columns[x] = columns[x] || bitmap.At(x, bitmap.height - 1 - row) >> 24 > 0;
    }
    return columns;
}

/// Sprites of at least this many pixels are large: drawn band by band, and hiding what lies beneath them.
constexpr int kSmallestLarge = 200 * 200;

/// The shape of a large sprite, so that it is drawn with less than its whole rectangle: a record of bands of
/// rows from the bottom, each with the columns from its leftmost to its rightmost ink, in pixels of the page
/// from the sprite's left, or nothing for a small one. Filtering reads neighbours, so the ink reaches a pixel
/// further.
std::string ShapeRecord(const Drawing& drawing, const Bitmap& bitmap) {
    constexpr int kBand = 16;
    constexpr int kInkReach = 1;
    if (bitmap.width * bitmap.height < kSmallestLarge || bitmap.IsOpaque()) return {};
    std::string record = fmt::format("shape {} {}", drawing.name, kBand);
    for (int low = 0; low < bitmap.height; low += kBand) {
        const int high = std::min(low + kBand, bitmap.height);
        const std::vector<bool> ink = InkedColumns(bitmap, low - kInkReach, high + kInkReach);
        const auto first = std::find(ink.begin(), ink.end(), true);
        const auto last = std::find(ink.rbegin(), ink.rend(), true);
        int left = 0;
        int right = 0;
        if (first != ink.end()) {
            left = std::max(static_cast<int>(first - ink.begin()) - kInkReach, 0);
            right = std::min(static_cast<int>(ink.rend() - last) + kInkReach, bitmap.width);
        }
        record += fmt::format("  {} {}", left, right);
    }
    return record + "\n";
}

/// The opaque cores of a large sprite, for the engine to leave out what lies fully beneath them: a record of
/// rectangles, each its left, bottom, width and height in pixels of the page from the sprite's bottom left,
/// or nothing.
std::string CoreRecord(const Drawing& drawing, const Bitmap& bitmap) {
    if (bitmap.width * bitmap.height < kSmallestLarge) return {};
    const std::vector<PixelBox> cores = OpaqueCores(bitmap);
    if (cores.empty()) return {};
    std::string record = fmt::format("core {}", drawing.name);
    for (const PixelBox& core : cores)
        record += fmt::format("  {} {} {} {}", core.x, core.y, core.width, core.height);
    return record + "\n";
}

std::string SpriteRecord(const Drawing& drawing, const Raster& raster, int left, int bottom) {
    const Box& box = raster.box;
    return fmt::format("sprite {} {} {} {} {}  {:.3f} {:.3f} {:.3f} {:.3f}  {}\n", drawing.name, left, bottom,
                       raster.bitmap.width, raster.bitmap.height, box.x, -(box.y + box.height), box.width,
                       box.height, fmt::join(drawing.border, " ")) +
           (drawing.border == decltype(drawing.border){}
                ? ShapeRecord(drawing, raster.bitmap) + CoreRecord(drawing, raster.bitmap)
                : "");
}

int RoomFor(int pixels) {
    return (pixels + 2 * kPadding + kCell - 1) / kCell * kCell;
}

Bitmap SmallCopy(const Bitmap& page) {
    Bitmap small(page.width / kCell * kSmallCell, page.height / kCell * kSmallCell);
    stbir_resize_uint8_generic(reinterpret_cast<const uint8_t*>(page.pixels.data()), page.width, page.height,
                               0, reinterpret_cast<uint8_t*>(small.pixels.data()), small.width, small.height,
                               0, sizeof(uint32_t), STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return small;
}

void Stamp(const Bitmap& sprite, Bitmap& page, const stbrp_rect& place) {
    for (int y = 0; y < place.h; ++y) {
        const int row = std::clamp(y - kPadding, 0, sprite.height - 1);
        for (int x = 0; x < place.w; ++x) {
            page.At(place.x + x, place.y + y) = sprite.At(std::clamp(x - kPadding, 0, sprite.width - 1), row);
        }
    }
}

/// Places as many of `waiting` as fit on one page, and moves those to the result.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageWidth);
    stbrp_init_target(&context, kPageWidth, kPageHeight, nodes.data(), kPageWidth);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    const auto packed = std::stable_partition(waiting.begin(), waiting.end(),
                                              [](const stbrp_rect& rect) { return !rect.was_packed; });
    std::vector<stbrp_rect> placed(packed, waiting.end());
    waiting.erase(packed, waiting.end());
    return placed;
}

}  // namespace

std::vector<PixelBox> OpaqueCores(const Bitmap& bitmap) {
    // A pixel is solid when every pixel within the margin of it is opaque, so that filtering, in the page and
    // in its small copy, reads nothing clear there.
    constexpr int kMargin = 3;
    constexpr int kMostCores = 3;
    constexpr int kLeastSide = 24;
    constexpr int kLeastArea = 64 * 64;
    const int width = bitmap.width;
    const int height = bitmap.height;
    // Clear pixels in the rectangle from the top left to each pixel, exclusive.
    std::vector<int> clear(static_cast<size_t>(width + 1) * (height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return clear[static_cast<size_t>(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (bitmap.At(x, y) >> 24 != 0xff);
    }
    std::vector<bool> solid(static_cast<size_t>(width) * height, false);
    for (int y = kMargin; y < height - kMargin; ++y) {
        for (int x = kMargin; x < width - kMargin; ++x) {
            const int x0 = x - kMargin;
            const int y0 = y - kMargin;
            const int x1 = x + kMargin + 1;
            const int y1 = y + kMargin + 1;
            solid[static_cast<size_t>(y) * width + x] =
                at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
        }
    }

    std::vector<PixelBox> cores;
    std::vector<int> depth(width + 1, 0);
    std::vector<int> stack;
    for (int round = 0; round < kMostCores; ++round) {
        // The largest rectangle of solid pixels: for each row, that which stands on it, as a histogram of the
        // solid pixels above each of its columns.
        PixelBox best{};
        std::fill(depth.begin(), depth.end(), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                depth[x] = solid[static_cast<size_t>(y) * width + x] ? depth[x] + 1 : 0;
            stack.clear();
            for (int x = 0; x <= width; ++x) {
                while (!stack.empty() && depth[stack.back()] >= depth[x]) {
                    const int tall = depth[stack.back()];
                    stack.pop_back();
                    const int left = stack.empty() ? 0 : stack.back() + 1;
                    if (tall * (x - left) > best.width * best.height)
                        best = {left, y + 1 - tall, x - left, tall};
                }
                stack.push_back(x);
            }
        }
        if (best.width < kLeastSide || best.height < kLeastSide || best.width * best.height < kLeastArea)
            break;
        for (int y = best.y; y < best.y + best.height; ++y)
            std::fill_n(solid.begin() + static_cast<ptrdiff_t>(y) * width + best.x, best.width, false);
        // From the bottom.
        cores.push_back({best.x, height - best.y - best.height, best.width, best.height});
    }
    return cores;
}

bool NeedsOwnPage(const Drawing& drawing) {
    const double width = std::ceil(drawing.box.width * drawing.scale * Format::kDensity);
    const double height = std::ceil(drawing.box.height * drawing.scale * Format::kDensity);
    const bool coversScreen = drawing.box.width >= 1280 && drawing.box.height >= 720;
    return coversScreen || width * height > kLargePicture ||
           std::max(width, height) + 2 * kPadding > kPageWidth;
}

void WriteOwnPage(const Drawing& drawing, const Path& folder) {
    Raster raster = Rasterize(drawing, Format::kDensity);
    if (!raster.fault.empty()) throw Error(raster.fault);
    Bitmap small = Paint(drawing, raster.box, Format::kSmallDensity * drawing.scale);
    raster.bitmap.CloseSeams();
    small.CloseSeams();

    const std::string page = WritePage(raster.bitmap, small, folder / (drawing.name + ".page"));
    WriteFile(folder / (drawing.name + Format::kIndexExtension), page + SpriteRecord(drawing, raster, 0, 0));
}

void WriteAtlas(const std::vector<Drawing>& drawings, const Path& folder) {
    std::vector<Raster> rasters(drawings.size());
    ParallelFor(drawings.size(),
                [&](size_t index) { rasters[index] = Rasterize(drawings[index], Format::kDensity); });

    std::string faults;
    std::vector<stbrp_rect> waiting(rasters.size());
    for (size_t index = 0; index < rasters.size(); ++index) {
        const Raster& raster = rasters[index];
        if (!raster.fault.empty()) faults += "\n  " + drawings[index].sheet + ": " + raster.fault;
        waiting[index].id = static_cast<int>(index);
        waiting[index].w = RoomFor(raster.bitmap.width);
        waiting[index].h = RoomFor(raster.bitmap.height);
    }
    if (!faults.empty()) throw Error("bad sprites" + faults);

    std::string index;
    for (int number = 0; !waiting.empty(); ++number) {
        const std::vector<stbrp_rect> placed = FillPage(waiting);
        int width = 0;
        int height = 0;
        for (const stbrp_rect& place : placed) {
            width = std::max(width, place.x + place.w);
            height = std::max(height, place.y + place.h);
        }
        Bitmap page(width, height);
        std::string sprites;
        for (const stbrp_rect& place : placed) {
            const Raster& raster = rasters[place.id];
            Stamp(raster.bitmap, page, place);
            sprites += SpriteRecord(drawings[place.id], raster, place.x + kPadding,
                                    height - place.y - kPadding - raster.bitmap.height);
        }
        const Bitmap small = page.pixels.size() > kLargeAtlas ? SmallCopy(page) : Bitmap();
        index += WritePage(page, small, folder / fmt::format("@atlas{}.page", number)) + sprites;
    }
    WriteFile(folder / (std::string("@atlas") + Format::kIndexExtension), index);
}

}  // namespace Bake
