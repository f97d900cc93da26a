/*
 * Keeps a level within 0 and `maxValue` and shows it through the anchors of the fill and handle; a
 * drag runs the same mapping backwards, from pointer to value.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, maxValue);
    if (std::exchange(_value, value) != value) onValueChanged.Invoke(value);
}

void Slider::Arrange() {
    const float tip = Directed(InverseLerp(0, maxValue, _value));
    if (fillRect) {
        // Right to left, 0.3 of 1 gives a tip of 0.7 and a fill from 0.7 to 1.
        fillRect->anchorMin.x = std::min(Directed(0), tip);
        fillRect->anchorMax.x = std::max(Directed(0), tip);
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = tip;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const RectTransform* moving = handleRect ? handleRect : fillRect;
    const Rect track = ScreenRect(moving ? moving->GetNode()->Parent() : GetNode());
    SetValue(maxValue * Directed(InverseLerp(track.min.x, track.max.x, event.position.x)));
}

}  // namespace Engine
