/*
 * Reads the two colours from a JSON file among the assets. If either cannot be read, the problem
 * is reported and the caller gets default colours for both.
 */
#include "shell/scenes/loading_bar_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/prelude.h"

namespace Vorla::Module::CommonScene {
namespace {

constexpr char kFile[] = "CommonScene/loadingbar_data.json";

Color ReadColorData(const nlohmann::json& color) {
    // The file holds channels from 0 to 255 and the engine wants 0 to 1, so 51 becomes 0.2. A
    // missing channel throws, and Load catches it.
    const auto channel = [&](const char* name) { return color.at(name).get<float>() / 255; };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

}  // namespace

LoadingBarData LoadingBarData::Load() {
    try {
        const auto json = nlohmann::json::parse(ReadFile(Paths::Assets() / kFile).value_or(""));
        return {ReadColorData(json.at("background")), ReadColorData(json.at("bar"))};
    } catch (const nlohmann::json::exception&) {
        ReportMissing("file", kFile);
        return {};
    }
}

}  // namespace Vorla::Module::CommonScene
