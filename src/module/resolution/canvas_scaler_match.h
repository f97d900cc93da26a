#pragma once

#include "engine/prelude.h"

namespace Vorla::Module::Resolution {

/// Scales its node's canvas by the width on screens narrower than 16:9, and by the height on the others.
class CanvasScalerMatch : public Component {
protected:
    void Update() override;
};

}  // namespace Vorla::Module::Resolution
