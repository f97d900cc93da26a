#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace Engine {

/// Each click turns it on or off. It starts off.
class Toggle : public Control, public Arranger {
public:
    /// Shown while the toggle is on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) {
        if (std::exchange(_isOn, on) != on) onValueChanged.Invoke(on);
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (interactable) SetOn(!_isOn);
    }
    void Arrange() override {
        if (graphic) graphic->SetEnabled(_isOn);
    }

private:
    bool _isOn = false;
};

}  // namespace Engine
