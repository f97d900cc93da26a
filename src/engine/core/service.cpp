#include "engine/core/service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Engine {

Services::Services() {
    if (_current) Log::Fatal("only one world can exist at a time");
    _current = this;
}

Services::~Services() {
    // Newest first, so that a service can still use those that it was made with.
    while (!_inOrder.empty()) {
        const std::unique_ptr<Service> last = std::move(_inOrder.back());
        _inOrder.pop_back();
        std::replace(_bySlot.begin(), _bySlot.end(), last.get(), static_cast<Service*>(nullptr));
    }
    _current = nullptr;
}

Services& Services::Current() {
    if (!_current) Log::Fatal("there is no world");
    return *_current;
}

// By index, because a service may bring others into being.
void Services::BeginFrame() {
    for (std::size_t i = 0; i < _inOrder.size(); ++i) _inOrder[i]->BeginFrame();
}

void Services::EndFrame() {
    for (std::size_t i = 0; i < _inOrder.size(); ++i) _inOrder[i]->EndFrame();
}

void Services::NotProvided(const std::type_info& type) {
    Log::Fatal(fmt::format("the service {} has not been provided", TypeName(type)));
}

Service& Services::Add(std::size_t slot, std::unique_ptr<Service> service) {
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1);
    if (_bySlot[slot]) Log::Fatal(fmt::format("the service {} is already in use", TypeNameOf(*service)));
    _bySlot[slot] = service.get();
    return *_inOrder.emplace_back(std::move(service));
}

}  // namespace Engine
