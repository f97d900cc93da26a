/*
 * Lays text out and draws it as a sprite, with a cache for each of the two steps. `Layout`
 * compares the current inputs with those of the last layout, so the public fields can be changed
 * without notice; a new layout also drops the picture. `Draw` places the block through
 * `BlockCorner`, which brings the layout up to date, and `Paint` then redraws the picture only for
 * a new scale or colour.
 */
#include "engine/ui/text.h"

#include <cstring>
#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {

constexpr float kSmallestSize = 12;
constexpr float kShrinkStep = 0.92f;

}  // namespace

// Uses a layout of its own, so that asking leaves the cached layout and picture alone.
float Text::PreferredWidth() const {
    return TextLayout(Content(), style, 0).Size().x;
}

Vec2 Text::Room() const {
    if (fit == Fit::Size) return maxSize;
    // Whole pixels, lest the rounding of a stretched rectangle lay the text out anew.
    const Vec2 size = glm::round(RectOf(this)->Size());
    // No layout is taller than this, so with `Height` the loop in `Layout` stops at its first try.
    return {size.x, fit == Fit::Height ? std::numeric_limits<float>::max() : size.y};
}

const TextLayout& Text::Layout() {
    Recipe recipe{_text, style, Room(), richText};
    if (_layout && recipe == _recipe) return *_layout;

    _recipe = std::move(recipe);
    // An empty picture has scale 0, which makes the next `Paint` draw again.
    _picture = {};
    const LinkedText content = Content();
    // A size of 14 is tried as 14, 12.88 and then 12, where the loop ends even if the text is
    // still too tall.
    for (TextStyle tried = style;; tried.size = std::max(tried.size * kShrinkStep, kSmallestSize)) {
        // Stretches of their own size shrink with the rest.
        LinkedText shrunk = content;
        // Each try starts from the unshrunk content, so the factors don't pile up.
        for (TextSize& sized : shrunk.sizes) sized.size *= tried.size / style.size;
        _layout = std::make_unique<TextLayout>(shrunk, tried, _recipe.room.x);
        if (_layout->Size().y <= _recipe.room.y || tried.size <= kSmallestSize) return *_layout;
    }
}

void Text::Arrange() {
    if (fit == Fit::Shrink) return;
    RectTransform* rect = RectOf(this);
    const Vec2 size = _text.empty() ? Vec2(0) : glm::ceil(glm::min(Layout().Size(), Room()));
    // With `Height` only the height is written, and `Room` depends only on the width, so the new
    // size does not call for another layout.
    rect->SetSize({fit == Fit::Size ? size.x : rect->Width(), size.y});
}

Vec2 Text::BlockCorner() {
    const Rect area = RectOf(this)->LocalRect();
    const Vec2 spare = area.Size() - Layout().Size();
    // Start and end swap sides in right-to-left text: its start is at the right.
    const bool atRight = (style.align == TextAlign::End) != Layout().IsRightToLeft();
    const float share = style.align == TextAlign::Center ? 0.5f : atRight ? 1.f : 0.f;
    // Text taller than its area starts at the top, so only its end is cut off.
    return {area.min.x + spare.x * share, area.max.y - std::max(spare.y, 0.f) / 2};
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) {
    return Layout().LinkAt(ToLayout(ScreenToLocal(GetNode(), screenPoint)));
}

void Text::Paint(float scale) {
    // Alpha is left to `Draw`, so a fade reuses the same picture.
    const Color opaque = color.WithAlpha(1);
    if (_picture.scale == scale && _picture.color == opaque) return;

    // Relies on `Draw` having called `BlockCorner` first, which makes the layout.
    const TextBitmap bitmap = _layout->Draw(scale, opaque);
    const Vec2 topLeft = bitmap.offset * Vec2(1, -1);
    _picture = {{}, {topLeft - Vec2(0, bitmap.height), topLeft + Vec2(bitmap.width, 0)}, scale, opaque};
    if (bitmap.pixels.empty()) return;
    std::vector<Pixel> pixels(bitmap.pixels.size() / sizeof(Pixel));
    std::memcpy(static_cast<void*>(pixels.data()), bitmap.pixels.data(), bitmap.pixels.size());
    _picture.sprite = Sprite::FromTexture(Texture::Create(bitmap.width, bitmap.height, std::move(pixels)));
}

void Text::Draw(DrawList& list) {
    const Node* node = GetNode();
    const auto* canvas = node->GetInParents<Canvas>();
    if (_text.empty() || !canvas || !ScreenRect(node).Overlaps({Vec2(0), Screen::Size()})) return;

    // The corner goes on a whole screen pixel, where an unscaled text is sharpest.
    const Affine& toScreen = canvas->WorldToScreen();
    // The picture is measured in screen pixels: at a scale factor of 2, 200 of them cover 100
    // units.
    Affine transform = node->WorldTransform() * Affine::Of(BlockCorner(), 0, Vec2(1 / canvas->ScaleFactor()));
    transform.origin = toScreen.Inverse().Point(glm::round(toScreen.Point(transform.origin)));

    Paint(canvas->ScaleFactor());
    const bool cut = Overflows();
    if (cut) list.PushClip(RectOf(this)->LocalRect(), node->WorldTransform());
    list.AddStretched(_picture.sprite, _picture.pixels, transform, tint.WithAlpha(tint.a * color.a));
    if (cut) list.PopClip();
}

}  // namespace Engine
