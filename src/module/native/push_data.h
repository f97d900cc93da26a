#pragma once

#include <string>

namespace Vorla::Module::Core {

/// A local notification, as the plugin takes it.
struct PushData {
    std::string SaveToJson() const;

    std::string key;
    std::string title;
    std::string contents;
    float duration = 0;
    float renewTime = 0;
    bool isTest = false;
};

}  // namespace Vorla::Module::Core
