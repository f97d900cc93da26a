/*
 * Sets the text of its node, and on a click asks that text which link lies under the pointer.
 */
#include "shell/widgets/tmpro_hyper_link.h"

#include "engine/ui/text.h"
#include "module/native/native_manager.h"

void TMProHyperLink::SetMessage(const std::string& message) {
    GetNode()->Get<Text>()->SetText(message);
}

void TMProHyperLink::OnPointerClick(const PointerEvent& eventData) {
    // A click beside the links yields no address and opens nothing.
    if (const auto address = GetNode()->Get<Text>()->LinkAt(eventData.position)) {
        Vorla::Module::Native::NativeManager::NativeBridge()->OpenWebView(*address);
    }
}
