/*
 * Finds rigs by walking the asset folder and checks one by loading it and looking up each
 * attachment's picture in each skin. Faults come back as text, and an empty list means none were
 * found.
 */
#include "rig_preview/rig_check.h"

#include <fmt/core.h>

#include "engine/core/paths.h"
#include "engine/skeleton/posing.h"
#include "engine/skeleton/rig_library.h"

using namespace Engine;

std::vector<std::string> AllRigs() {
    constexpr std::string_view kSuffix = ".rig.toml";
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Assets())) {
        const std::string path = file.path().lexically_relative(Paths::Assets());
        // "cast/baby.rig.toml" becomes "cast/baby", the form in which the library is asked for a
        // rig.
        if (path.ends_with(kSuffix)) names.push_back(path.substr(0, path.size() - kSuffix.size()));
    }
    // Directory iteration has no fixed order, so sorting keeps the output the same between runs.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> FaultsOfRig(const std::string& name) {
    std::shared_ptr<const Rig> rig;
    try {
        rig = Use<RigLibrary>().Get(name);
    } catch (const RigError& error) {
        return {error.what()};
    }

    // A rig without skins gets one empty name, so that its pictures are still looked up once.
    const std::vector<std::string> skins = rig->skins.empty() ? std::vector<std::string>(1) : rig->skins;
    std::vector<std::string> faults;
    for (const Part& part : rig->parts) {
        for (const Attachment& attachment : part.attachments) {
            const auto lacking = std::ranges::find_if(
                skins, [&](const std::string& skin) { return !FindPicture(part, attachment, skin); });
            // Only the first skin that lacks the picture is named, which gives at most one fault
            // for each attachment.
            if (lacking == skins.end()) continue;
            faults.push_back(fmt::format(R"({}.rig.toml: part "{}" has no picture "{}" in the skin "{}")",
                                         name, part.name, attachment.picture, *lacking));
        }
    }
    return faults;
}
