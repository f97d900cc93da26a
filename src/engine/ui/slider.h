#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace Engine {

/// A level bar for a value from 0 to `maxValue`. With a graphic that catches the pointer, it can be dragged.
class Slider : public Control, public Arranger {
public:
    enum class Direction { LeftToRight, RightToLeft };

    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    /// The one stretches, and the other travels, over its parent. Either may be empty.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

    void Arrange() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2 /*direction*/) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override;

private:
    /// Between a fraction of the range and a fraction of the width, either way.
    float Directed(float fraction) const {
        return direction == Direction::LeftToRight ? fraction : 1 - fraction;
    }

    float _value = 0;
};

}  // namespace Engine
