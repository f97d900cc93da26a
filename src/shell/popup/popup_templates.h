#pragma once

#include <optional>
#include <string>

#include "shell/popup/define.h"

namespace Vorla::Module::Popup {

constexpr const char* kPopupCanvasPath = "PopupResources/Prefabs/PopupCanvas";
constexpr const char* kToastPath = "PopupResources/Prefabs/Toast";

/// Nothing for a type that is none.
std::optional<std::string> PopupTemplatePath(EType type);

void AddPopupTemplates();

}  // namespace Vorla::Module::Popup
