#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Vorla::Module::Native {

/// The platform's plugin: two objects whose methods are called by name, and which answer with messages.
/// This one is the desktop's. It has no ad network, and shows pages in the system's browser.
class Plugin : public Engine::Service {
public:
    using Arguments = std::vector<std::string>;
    enum class Object { Util, AdmobManager };

    virtual bool Has(Object) const { return true; }
    /// The method's result as text; empty when it has none.
    std::string Call(Object object, const std::string& method, const Arguments& arguments = {});

    /// Messages arrive at the start of the next frame, never inside a call.
    void Post(const std::string& message, const std::string& argument = "");
    Engine::Event<const std::string&, const std::string&> onMessage;

    void BeginFrame() override;

protected:
    virtual std::string CallUtil(const std::string& method, const std::string& argument);
    virtual std::string CallAdmob(const std::string& method);

private:
    std::vector<std::pair<std::string, std::string>> _posted;
};

}  // namespace Vorla::Module::Native
