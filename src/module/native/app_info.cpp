/*
 * The version is fixed when compiling, while the debug flag is read from the settings on each
 * call.
 */
#include "module/native/app_info.h"

#include "engine/core/settings.h"

namespace Vorla::Module::Native::AppInfo {

std::string Version() {
    return TENDRA_VERSION;
}

bool IsDebug() {
    return Engine::Use<Engine::Settings>().GetBool("debug");
}

}  // namespace Vorla::Module::Native::AppInfo
