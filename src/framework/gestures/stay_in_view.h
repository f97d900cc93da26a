#pragma once

#include "engine/core/screen.h"
#include "engine/prelude.h"
#include "module/input/user_input.h"

/// For a draggable prop that stays where it is dropped: a window that changes its shape does not leave it
/// out of reach.
class StayInView : public Component {
protected:
    // After the camera has fitted itself to the window.
    void LateUpdate() override {
        if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) return;
        auto* input = GetNode()->Get<Vorla::Module::Input::UserInput>();
        if (input->Enabled()) input->Move(GetNode()->Position());
    }

private:
    Vec2 _screenSize = Screen::Size();
};
