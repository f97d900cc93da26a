#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

/// A load that has been asked for. While `allowActivation` is false it waits at a progress of 0.9.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The list of scenes, and the change from one to the next. A change is carried out between frames.
class Scenes : public Service {
public:
    void Add(const std::string& name, std::function<void()> build) { _builders[name] = std::move(build); }
    bool Has(const std::string& name) const { return _builders.contains(name); }
    std::vector<std::string> Names() const;

    const std::string& Current() const { return _current; }
    /// How many scenes have been loaded in this run.
    int LoadCount() const { return _loadCount; }

    /// Of several loads asked for, the last holds. An unknown name is reported and never loads.
    std::shared_ptr<SceneLoad> Load(const std::string& name);

    /// After the old scene is gone and before the new one is built.
    Event<> onUnloaded;
    /// After the new scene's `Awake`s and before its `Start`s.
    Event<const std::string&> onLoaded;

    /// Called by the world between frames.
    void CarryOutLoad();

private:
    std::map<std::string, std::function<void()>> _builders;
    std::shared_ptr<SceneLoad> _pending;
    std::string _current;
    int _loadCount = 0;
};

}  // namespace Engine
