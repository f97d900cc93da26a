/*
 * Draws a sprite into the node's rectangle. The area is first shrunk if the aspect is kept, and a
 * partial fill is then clipped from that area, not from the whole rectangle.
 */
#include "engine/ui/image.h"

namespace Engine {

void Image::SetNativeSize() {
    if (sprite) RectOf(this)->SetSize(sprite.Size() * kPixelsPerUnit);
}

void Image::Draw(DrawList& list) {
    Rect area = RectOf(this)->LocalRect();
    if (preserveAspect && sprite) {
        // A 50 by 50 sprite in a 200 by 100 area gives 4 and 2; the smaller factor makes it 100 by
        // 100.
        const Vec2 fit = area.Size() / sprite.Size();
        area = Rect::Around(area.Center(), sprite.Size() * std::min(fit.x, fit.y));
    }
    const Affine& transform = GetNode()->WorldTransform();
    const bool partial = fillAmount < 1;
    if (partial) {
        list.PushClip({area.min, {Lerp(area.min.x, area.max.x, Clamp01(fillAmount)), area.max.y}}, transform);
    }
    const Border& border = sprite.GetBorder();
    if (border.left + border.top + border.right + border.bottom > 0) {
        list.AddSliced(sprite, area, transform, color * tint, kPixelsPerUnit);
    } else {
        list.AddStretched(sprite, area, transform, color * tint);
    }
    if (partial) list.PopClip();
}

}  // namespace Engine
