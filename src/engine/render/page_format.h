#pragma once

#include <cstdint>

/// The files that the bake writes for pictures and the engine reads, below `pictures/<folder>/`.
///
/// An index is text with one record a line. A sprite lies on the page named last:
///
///     page FILE WIDTH HEIGHT OPAQUE HAS_SMALL_COPY
///     sprite NAME X Y WIDTH HEIGHT  LEFT BOTTOM WIDTH HEIGHT  BORDER_LEFT TOP RIGHT BOTTOM
///     shape NAME BAND  INK_LEFT INK_RIGHT  ...
///     core NAME  LEFT BOTTOM WIDTH HEIGHT  ...
///
/// The first rectangle is in pixels of the page; the rest is in design pixels from the pivot. Y is up.
///
/// A large sprite may follow with its shape: for each band of BAND rows of its pixels, from the bottom, the
/// columns that hold its ink, in pixels from its left. Then may come its opaque cores: rectangles, in pixels
/// from its bottom left, where it is opaque even when filtered.
///
/// A page is a `Header`, then one Zstandard frame of premultiplied R, G, B, A bytes, bottom row first.
namespace Engine::PageFormat {

inline constexpr const char* kFolder = "pictures";
inline constexpr const char* kIndexExtension = ".sprites";
inline constexpr const char* kSmallCopySuffix = ".small";

/// Pixels per design pixel: of every page, and of the small copies that large pages have for small
/// windows.
inline constexpr double kDensity = 1.5;
inline constexpr double kSmallDensity = 1;

struct Header {
    int32_t width;
    int32_t height;
};

}  // namespace Engine::PageFormat
