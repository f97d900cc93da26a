#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"

namespace Engine {

struct Rig;

/// Reads each rig of the assets once.
class RigLibrary : public Service {
public:
    /// The rig of the file `<name>.rig.toml`. Throws a `RigError` that names the file and its fault.
    std::shared_ptr<const Rig> Get(const std::string& name);

    /// Makes a rig known by its source text, in place of a file.
    std::shared_ptr<const Rig> Add(const std::string& name, std::string_view source);

private:
    /// Null while a rig is being read.
    std::map<std::string, std::shared_ptr<const Rig>> _rigs;
};

}  // namespace Engine
