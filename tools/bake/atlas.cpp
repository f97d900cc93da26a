#include "bake/atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>
#include <zstd.h>

#include "bake/runner.h"
#include "engine/render/page_format.h"

namespace Bake {

namespace Format = Engine::PageFormat;

namespace {

constexpr int kPageSide = 2048;
/// Each sprite's edge is repeated outwards, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
constexpr double kLargeArea = 1'000'000;  // In pixels of a page.
constexpr int kCompression = 6;

void WritePage(const Bitmap& page, const Path& file) {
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

std::string PageRecord(const std::string& file, const Bitmap& page, const Bitmap* smallCopy = nullptr) {
    const bool opaque = page.IsOpaque() && (!smallCopy || smallCopy->IsOpaque());
    return fmt::format("page {} {} {} {:d} {:d}\n", file, page.width, page.height, opaque,
                       smallCopy != nullptr);
}

std::string SpriteRecord(const Drawing& drawing, const Raster& raster, int left, int bottom) {
    const Box& box = raster.box;
    return fmt::format("sprite {} {} {} {} {}  {:.3f} {:.3f} {:.3f} {:.3f}  {}\n", drawing.name, left, bottom,
                       raster.bitmap.width, raster.bitmap.height, box.x, -(box.y + box.height), box.width,
                       box.height, fmt::join(drawing.border, " "));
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
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    const auto packed = std::stable_partition(waiting.begin(), waiting.end(),
                                              [](const stbrp_rect& rect) { return !rect.was_packed; });
    std::vector<stbrp_rect> placed(packed, waiting.end());
    waiting.erase(packed, waiting.end());
    return placed;
}

}  // namespace

bool NeedsOwnPage(const Drawing& drawing) {
    const double width = std::ceil(drawing.box.width * drawing.scale * Format::kDensity);
    const double height = std::ceil(drawing.box.height * drawing.scale * Format::kDensity);
    const bool coversScreen = drawing.box.width >= 1280 && drawing.box.height >= 720;
    return coversScreen || width * height > kLargeArea || std::max(width, height) + 2 * kPadding > kPageSide;
}

void WriteOwnPage(const Drawing& drawing, const Path& folder) {
    Raster raster = Rasterize(drawing, Format::kDensity);
    if (!raster.fault.empty()) throw Error(raster.fault);
    Bitmap small = Paint(drawing, raster.box, Format::kSmallDensity * drawing.scale);
    raster.bitmap.CloseSeams();
    small.CloseSeams();

    const std::string file = drawing.name + ".page";
    WritePage(raster.bitmap, folder / file);
    WritePage(small, folder / (file + Format::kSmallCopySuffix));
    WriteFile(folder / (drawing.name + Format::kIndexExtension),
              PageRecord(file, raster.bitmap, &small) + SpriteRecord(drawing, raster, 0, 0));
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
        waiting[index].w = raster.bitmap.width + 2 * kPadding;
        waiting[index].h = raster.bitmap.height + 2 * kPadding;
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
                                    height - place.y - place.h + kPadding);
        }
        const std::string file = fmt::format("@atlas{}.page", number);
        WritePage(page, folder / file);
        index += PageRecord(file, page) + sprites;
    }
    WriteFile(folder / (std::string("@atlas") + Format::kIndexExtension), index);
}

}  // namespace Bake
