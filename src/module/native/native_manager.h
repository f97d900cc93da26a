#pragma once

#include "module/native/native_bridge.h"

/// The only way to the platform. The bridge is made on first use and lives through all scenes.
namespace Vorla::Module::Native::NativeManager {

INativeMessageBridge* NativeBridge();
Native::NativeEvent* NativeEvent();
void Init();

/// Opens a page in the system's browser rather than in the platform's web view.
void OpenURL(const std::string& url);

/// The ad network's ids, filled in at start-up.
struct AdIds {
    std::string APP_ID;
    std::string BANNER_ID;
    std::string INTERSTITIAL_ID;
};
AdIds& Ids();

}  // namespace Vorla::Module::Native::NativeManager
