/*
 * Keeps scene builders by name and changes scenes in two steps: `Load` only records the request,
 * and `CarryOutLoad` later tears down the old scene and builds the new one.
 */
#include "engine/scene/scenes.h"

#include "engine/core/report.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates.h"

namespace Engine {

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : _builders) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{name});
    if (Has(name)) {
        _pending = load;
    } else {
        ReportMissing("scene", name);
    }
    return load;
}

void Scenes::CarryOutLoad() {
    if (!_pending) return;
    _pending->progress = SceneLoad::kReadyProgress;
    if (!_pending->allowActivation) return;

    // Emptying `_pending` first means that a `Load` made by a listener or builder below stays
    // pending for the next call instead of being lost.
    const std::shared_ptr<SceneLoad> load = std::move(_pending);
    Use<Lifecycle>().DestroyScene(false);
    onUnloaded.Invoke();
    _current = load->name;
    ++_loadCount;
    Report("scene", {{"name", _current}});
    {
        const BuildScope scope;
        _builders.at(_current)();
    }
    load->progress = 1;
    load->isDone = true;
    onLoaded.Invoke(_current);
}

}  // namespace Engine
