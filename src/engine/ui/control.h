#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Base of the controls: it can be switched off, and shades its graphic while pressed or off.
class Control : public PointerHandler {
public:
    bool interactable = true;
    /// May be empty.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const override { return interactable; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { _pressed = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _pressed = false; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _pressed = false; }

protected:
    void OnDisable() override { _pressed = false; }
    void LateUpdate() override {
        if (targetGraphic) targetGraphic->tint = !interactable ? kOffTint : _pressed ? kPressedTint : Color();
    }

private:
    static constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
    static constexpr Color kOffTint{0.9f, 0.9f, 0.9f, 0.55f};

    bool _pressed = false;
};

}  // namespace Engine
