/*
 * Controls when new components wake by telling `Lifecycle` which list to hold them in, or null for
 * none. Each scope puts the outer target back as it ends, so scopes must end in reverse order.
 */
#include "engine/scene/templates.h"

#include "engine/core/report.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

BuildScope::BuildScope() : _outer(Use<Lifecycle>().HoldIn(&_held)) {}

BuildScope::~BuildScope() {
    Use<Lifecycle>().HoldIn(_outer);
    if (_outer) {
        _outer->insert(_outer->end(), _held.begin(), _held.end());
    } else {
        // Also reached directly inside a `WakeAtOnceScope`, where the outer target is null.
        Use<Lifecycle>().Release(std::move(_held));
    }
}

WakeAtOnceScope::WakeAtOnceScope() : _outer(Use<Lifecycle>().HoldIn(nullptr)) {}

WakeAtOnceScope::~WakeAtOnceScope() {
    Use<Lifecycle>().HoldIn(_outer);
}

Node* Instantiate(const Template& build, std::string name, Node* parent) {
    const BuildScope scope;
    Node* root = Node::Create(std::move(name), parent);
    build(root);
    return root;
}

Node* Templates::Instantiate(const std::string& path, Node* parent) const {
    const auto found = _byPath.find(path);
    if (found == _byPath.end()) {
        ReportMissing("template", path);
        return nullptr;
    }
    // "ui/Card" gives "Card". Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    return Engine::Instantiate(found->second, path.substr(path.rfind('/') + 1), parent);
}

}  // namespace Engine
