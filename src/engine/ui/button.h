#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace Engine {

/// A plain button: silent, and clicked by a press and release over it.
class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (interactable) onClick.Invoke();
    }
};

}  // namespace Engine
