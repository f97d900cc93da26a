/*
 * Reads, links and caches rigs by name, so that a rig used by several others is shared and is
 * handed out ready linked.
 */
#include "engine/skeleton/rig_library.h"

#include <fmt/core.h>

#include "engine/core/paths.h"
#include "engine/skeleton/rig_reader.h"

namespace Engine {

std::shared_ptr<const Rig> RigLibrary::Get(const std::string& name) {
    if (const auto known = _rigs.find(name); known != _rigs.end()) {
        if (!known->second) throw RigError(fmt::format("{}.rig.toml includes itself", name));
        return known->second;
    }
    const auto source = ReadFile(Paths::Assets() / (name + ".rig.toml"));
    if (!source) throw RigError(fmt::format("there is no {}.rig.toml", name));
    return Add(name, *source);
}

std::shared_ptr<const Rig> RigLibrary::Add(const std::string& name, std::string_view source) {
    // Reading may come back to Get for this same name; the null entry lets Get tell that from a
    // rig not yet read.
    _rigs[name] = nullptr;
    try {
        auto rig = std::make_shared<Rig>();
        ReadRig(source, std::filesystem::path(name).parent_path(), *this, *rig);
        rig->Link();
        return _rigs[name] = rig;
    } catch (const RigError& error) {
        // Otherwise a later Get would report a cycle in place of the real fault.
        _rigs.erase(name);
        throw RigError(fmt::format("{}.rig.toml: {}", name, error.what()));
    }
}

}  // namespace Engine
