#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"

namespace Engine {

/// Where web pages are shown. Until it has an opener, as in the driver and the tests, it only logs them.
class Browser : public Service {
public:
    void UseSystemBrowser();

    /// Anything but an http or https address is logged and ignored.
    void Open(const std::string& url) const;

    std::function<void(const std::string& url)> opener;
};

}  // namespace Engine
