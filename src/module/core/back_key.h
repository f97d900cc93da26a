#pragma once

#include "module/core/custom_ui_button.h"

namespace Vorla::Module::Core {

/// Lets the back key complete the button on its node. Of several, the one enabled last has the key.
class BackKey : public Component {
public:
    void AddBackKey();
    void RemoveBackKey();

protected:
    void OnEnable() override { AddBackKey(); }
    void OnDisable() override { RemoveBackKey(); }
    void Update() override;

private:
    Ref<CustomUIButton> _backButton;
};

}  // namespace Vorla::Module::Core
