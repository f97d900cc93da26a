#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/markup.h"

namespace Engine {

/// `Start` is the left in most scripts and the right in Arabic.
enum class TextAlign { Start, Center, End };

/// The fonts are "nubariRegular", "nubariBold", "nubariBlack", "NotoSans-Regular" and "NotoSans-Bold".
/// Letters that a font lacks come from another.
struct TextStyle {
    std::string font = "nubariBold";
    float size = 32;
    TextAlign align = TextAlign::Center;

    bool operator==(const TextStyle&) const = default;
};

/// Drawn text: RGBA with straight alpha, the bottom row first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// From the block's top left corner to the bitmap's, in pixels with y down.
    Vec2 offset{0};
};

/// A block of shaped and wrapped text. Points are measured from its top left corner, with y down.
/// The first layout of a run loads the fonts.
class TextLayout {
public:
    /// Lines are broken at `wrapWidth`; at 0, only where the text says so.
    TextLayout(const LinkedText& content, const TextStyle& style, float wrapWidth);
    ~TextLayout();

    Vec2 Size() const;
    bool IsRightToLeft() const;
    int MissingGlyphCount() const;

    /// The address of the link at that point, if there is one.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// The caret before the byte `index`, as a rectangle without width, and the way back.
    Rect CaretAt(int index) const;
    int IndexAt(Vec2 point) const;
    /// The next place for a caret after (+1) or before (-1) `index`, in reading order.
    int StepCaret(int index, int direction) const;

    /// With `scale` pixels to the unit. The colour's alpha is left to whoever shows the bitmap.
    TextBitmap Draw(float scale, Color color) const;

private:
    struct Shaped;

    std::unique_ptr<Shaped> _shaped;
    std::vector<TextLink> _links;
};

}  // namespace Engine
