/*
 * Draws the sprites of one sheet side by side on a single picture and saves it as a PNG. Sprites
 * are rasterized in parallel, then set in rows, then painted one after another. That order
 * matters: the rows need the sizes of the finished bitmaps, and the height of the picture comes
 * from the rows. A sprite with a fault is still drawn, under a red label, and its message joins
 * the returned list.
 */
#include "bake/sheet_preview.h"

#include <algorithm>
#include <memory>

#include <cairo.h>

#include "bake/raster.h"
#include "bake/runner.h"

namespace Bake {

namespace {

constexpr int kWidth = 1600;
constexpr int kGap = 16;
constexpr int kLabelHeight = 18;
constexpr int kLetterWidth = 7;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Cell {
    std::string name;
    Raster raster;
    int x = 0;
    int y = 0;
};

/// Sets the cells in rows and returns the height that they take.
int Arrange(std::vector<Cell>& cells) {
    int x = kGap;
    int top = kGap;
    int bottom = kGap;
    for (Cell& cell : cells) {
        // A name may be wider than its picture: ten letters reserve 70 pixels, an estimate that
        // needs no text measured.
        const int width =
            std::max(cell.raster.bitmap.width, static_cast<int>(cell.name.size()) * kLetterWidth);
        if (x > kGap && x + width > kWidth) {
            x = kGap;
            top = bottom;
        }
        cell.x = x;
        cell.y = top + kLabelHeight;
        x += width + kGap;
        // The tallest cell sets where the next row starts: from top 16, a height of 100 gives 34 +
        // 100 + 16 = 150, and a neighbour of 40 leaves that standing.
        bottom = std::max(bottom, cell.y + cell.raster.bitmap.height + kGap);
    }
    return bottom;
}

void Show(cairo_t* cairo, Cell& cell) {
    Bitmap& bitmap = cell.raster.bitmap;
    // Borrows the pixels without copying them, so the bitmap must stay alive and in place while it
    // is painted.
    const Surface picture(cairo_image_surface_create_for_data(
                              reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                              bitmap.width, bitmap.height, bitmap.width * 4),
                          cairo_surface_destroy);
    cairo_set_source_surface(cairo, picture.get(), cell.x, cell.y);
    cairo_paint(cairo);

    cairo_set_source_rgb(cairo, cell.raster.fault.empty() ? 0.2 : 0.9, 0.2, 0.3);
    cairo_move_to(cairo, cell.x, cell.y - 5);
    cairo_show_text(cairo, cell.name.c_str());

    const Box& box = cell.raster.box;
    // The pivot is the origin of the box's coordinates: with x -20, width 80 and a bitmap 160
    // wide, it lies 40 pixels right of the cell's left edge.
    const double pivotX = cell.x - box.x / box.width * bitmap.width;
    const double pivotY = cell.y - box.y / box.height * bitmap.height;
    cairo_set_source_rgba(cairo, 0, 0.2, 0.8, 0.6);
    cairo_rectangle(cairo, pivotX - 4, pivotY - 0.5, 8, 1);
    cairo_rectangle(cairo, pivotX - 0.5, pivotY - 4, 1, 8);
    cairo_fill(cairo);
}

}  // namespace

std::vector<std::string> PreviewSheet(const Path& sheet, const Path& png, double zoom,
                                      const std::string& filter) {
    std::vector<Drawing> drawings = ReadSheet(sheet);
    std::erase_if(drawings,
                  [&](const Drawing& drawing) { return drawing.name.find(filter) == std::string::npos; });
    // Sized beforehand, so that each parallel task writes its own slot and the sheet's order is
    // kept.
    std::vector<Cell> cells(drawings.size());
    ParallelFor(drawings.size(), [&](size_t index) {
        const Drawing& drawing = drawings[index];
        // Wide sprites are shrunk to the 1568 pixels between the margins: a box 500 wide at zoom 4
        // gets 3.136.
        const double fitted = std::min(zoom, (kWidth - 2 * kGap) / drawing.box.width);
        cells[index] = {drawing.name, Rasterize(drawing, fitted / drawing.scale)};
    });

    // Arrange also places the cells here, so it must run before Show.
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, Arrange(cells)),
                          cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0.87, 0.89, 0.9);
    cairo_paint(cairo.get());
    cairo_set_font_size(cairo.get(), 12);
    std::vector<std::string> faults;
    for (Cell& cell : cells) {
        Show(cairo.get(), cell);
        if (!cell.raster.fault.empty()) faults.push_back(sheet.string() + ": " + cell.raster.fault);
    }
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot write " + png.string());
    }
    return faults;
}

}  // namespace Bake
