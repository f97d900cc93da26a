#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace Engine {

/// While one lives, new components are held back; they wake together when the outermost scope ends, so that
/// every `Awake` finds its fields wired. Scenes and templates are built inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    std::vector<Component*> _held;
    std::vector<Component*>* _outer;
};

/// While one lives, new components wake at once even though a scene is being built.
class WakeAtOnceScope {
public:
    WakeAtOnceScope();
    ~WakeAtOnceScope();
    WakeAtOnceScope(const WakeAtOnceScope&) = delete;
    WakeAtOnceScope& operator=(const WakeAtOnceScope&) = delete;

private:
    std::vector<Component*>* _outer;
};

/// Furnishes the new, empty node that it is given.
using Template = std::function<void(Node* root)>;

/// Makes a node under `parent` (null: the scene), has `build` furnish it and then wakes it.
Node* Instantiate(const Template& build, std::string name, Node* parent = nullptr);

/// Templates by path, registered by the module that owns them.
class Templates : public Service {
public:
    void Add(const std::string& path, Template build) { _byPath[path] = std::move(build); }
    bool Has(const std::string& path) const { return _byPath.contains(path); }

    /// The node is named after the end of the path. An unknown path is reported as missing and gives null.
    Node* Instantiate(const std::string& path, Node* parent = nullptr) const;

private:
    std::map<std::string, Template> _byPath;
};

}  // namespace Engine
