/*
 * Turns drawings into pixels through librsvg and cairo, and works out which pixels matter. `Paint`
 * renders a part of a drawing with a margin round it; `Rasterize` uses that margin to find ink
 * outside the box, then crops the result. `Under` links the two coordinate systems, converting
 * pixel areas back to design units. A drawing that is cut or empty is reported in `Raster::fault`,
 * while one that is too large or cannot be rendered throws.
 */
#include "bake/raster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace Bake {

namespace {

constexpr int kLargestSide = 8192;
/// How far outside its box, in pixels, a sprite is searched for ink that the box would cut off.
constexpr int kSearchMargin = 12;
/// The faint rim of a blur may be cut: nobody sees it.
constexpr uint32_t kVisibleAlpha = 24;

/// Pixels from `left`, `top` up to but without `right`, `bottom`.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    // Comparing columns is enough, because `Ink` returns left and right swapped when it finds
    // nothing.
    bool IsEmpty() const { return left >= right; }
    Area Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Area Within(const Area& limit) const {
        return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
                std::min(bottom, limit.bottom)};
    }
    bool operator==(const Area&) const = default;
};

Area Whole(const Bitmap& bitmap) {
    return {0, 0, bitmap.width, bitmap.height};
}

Area Ink(const Bitmap& bitmap, const Area& within, uint32_t leastAlpha) {
    // Starts inside out, so the first hit sets all four sides: within 0, 0, 10, 10 a lone pixel at
    // 3, 4 gives 3, 4, 4, 5. Rows are visited in ascending order, so the bottom needs no maximum.
    Area ink = {within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (bitmap.At(x, y) >> 24 < leastAlpha) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

bool Fills(const Bitmap& bitmap, const Area& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (bitmap.At(x, y) >> 24 == 0) return false;
        }
    }
    return true;
}

Bitmap Crop(const Bitmap& bitmap, const Area& area) {
    Bitmap cropped(area.right - area.left, area.bottom - area.top);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) cropped.At(x, y) = bitmap.At(area.left + x, area.top + y);
    }
    return cropped;
}

/// The part of a drawing that lies under `area`, when `box` lies under `boxArea`.
Box Under(const Area& area, const Area& boxArea, const Box& box) {
    // With a box 100 units wide over 50 pixels the step is 2, so an area that starts 12 pixels
    // left of `boxArea` starts 24 units before `box.x`.
    const double stepX = box.width / (boxArea.right - boxArea.left);
    const double stepY = box.height / (boxArea.bottom - boxArea.top);
    return {box.x + (area.left - boxArea.left) * stepX, box.y + (area.top - boxArea.top) * stepY,
            (area.right - area.left) * stepX, (area.bottom - area.top) * stepY};
}

std::string DescribeCut(const Drawing& drawing) {
    constexpr int kWideMargin = 400;
    // Paints again with a much wider margin, since the one in `Rasterize` shows that ink is cut
    // but not how far it reaches. Ink more than 400 pixels outside the box is missing from the
    // suggestion.
    const Bitmap wide = Paint(drawing, drawing.box, 1, kWideMargin);
    const Box ink = Under(Ink(wide, Whole(wide), 2).Grown(2), Whole(wide).Grown(-kWideMargin), drawing.box);
    return fmt::format(
        R"("{}" is cut by its box: give it data-box="{:.0f} {:.0f} {:.0f} {:.0f}", or data-bleed="true")",
        drawing.name, ink.x, ink.y, ink.width, ink.height);
}

[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    // Takes over the error, which is freed during unwinding, after the message has been copied
    // into the exception.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Error(fmt::format("\"{}\": {}", drawing.name, error->message));
}

}  // namespace

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

void Bitmap::CloseSeams() {
    constexpr uint32_t kClearestSeam = 160;
    constexpr size_t kPixelsPerSeamPixel = 20;
    size_t seamPixels = 0;
    for (const uint32_t pixel : pixels) {
        // One pixel clearer than this means real transparency, so the bitmap stays as it is. The
        // early return also keeps alpha 0 away from the division below.
        if (pixel >> 24 < kClearestSeam) return;
        if (pixel >> 24 != 0xff) ++seamPixels;
    }
    // Seams may make up a twentieth of the bitmap at most: of 1000 pixels, 50 are closed, but 51
    // leave everything unchanged.
    if (seamPixels * kPixelsPerSeamPixel > pixels.size()) return;
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0xff) continue;
        // Colours are premultiplied, so they are scaled up together with alpha: at alpha 200 a
        // channel of 100 becomes 100 * 255 / 200 = 127, and alpha itself becomes 255.
        const auto channel = [&](int shift) { return (pixel >> shift & 0xff) * 0xff / alpha << shift; };
        pixel = channel(24) | channel(16) | channel(8) | channel(0);
    }
}

Bitmap Paint(const Drawing& drawing, const Box& box, double density, int margin) {
    // Even the thinnest box gets one pixel. The size is checked as a double, before the cast to
    // int could overflow, and without the margin.
    const double columns = std::max(1.0, std::round(box.width * density));
    const double rows = std::max(1.0, std::round(box.height * density));
    if (std::max(columns, rows) > kLargestSide) {
        throw Error('"' + drawing.name + "\" is too large: split it, or lower its data-scale");
    }
    Bitmap bitmap(static_cast<int>(columns) + 2 * margin, static_cast<int>(rows) + 2 * margin);
    // The view grows by as many units as the margin covers, so the box itself still fills exactly
    // its own pixels. Rounding can make the steps differ, as when 10.4 units land on 10 columns;
    // `preserveAspectRatio="none"` accepts that instead of adding bars.
    const Box view = Under(Whole(bitmap), Whole(bitmap).Grown(-margin), box);
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}</svg>)",
                    view.x, view.y, view.width, view.height, drawing.rootAttributes, drawing.body);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) Fail(drawing, error);

    // Cairo draws straight into the bitmap's memory, whose layout matches ARGB32: premultiplied,
    // four bytes a pixel, no padding between rows. The vector must not be resized while the
    // surface is in use.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                            bitmap.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport = {0, 0, static_cast<double>(bitmap.width),
                                    static_cast<double>(bitmap.height)};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(drawing, error);
    // Finishing completes pending drawing and ends cairo's use of the pixels before the bitmap is
    // handed to the caller.
    cairo_surface_finish(surface.get());
    return bitmap;
}

Raster Rasterize(const Drawing& drawing, double density) {
    const Bitmap painted = Paint(drawing, drawing.box, density * drawing.scale, kSearchMargin);
    const Area box = Whole(painted).Grown(-kSearchMargin);
    // Any pixel that is not fully clear counts for trimming, whereas the check for cuts below
    // looks for clearly visible ones.
    const Area ink = Ink(painted, box, 1);

    // One clear pixel is kept round the ink, so that its edge stays smooth when the sprite turns.
    const Area kept = drawing.trims && !ink.IsEmpty() ? ink.Grown(1).Within(box) : box;
    Raster raster = {Crop(painted, kept), Under(kept, box, drawing.box), ""};

    // Searches the margin as well. Ink that spills one pixel over the box is tolerated, as
    // smoothed edges do that.
    const Area visible = Ink(painted, Whole(painted), kVisibleAlpha);
    const bool cut = !visible.IsEmpty() && visible.Within(box.Grown(1)) != visible;
    // A picture that covers every pixel of its box is taken to run over the edge on purpose, as a
    // backdrop does, and needs no `data-bleed`.
    if (cut && !drawing.bleeds && !Fills(painted, box)) {
        raster.fault = DescribeCut(drawing);
    } else if (ink.IsEmpty() && drawing.trims) {
        raster.fault =
            '"' + drawing.name + "\" draws nothing inside its box (sprites are drawn round their own origin)";
    }
    return raster;
}

}  // namespace Bake
