#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

/// Opens the links of the rich text on its node in the platform's web view.
class TMProHyperLink : public PointerHandler {
public:
    void SetMessage(const std::string& message);
    void OnPointerClick(const PointerEvent& eventData) override;
};
