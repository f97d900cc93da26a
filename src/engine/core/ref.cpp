/*
 * Hands out slots and reuses them, with generations telling a destroyed object from the next one
 * in its slot.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void Detail::DeadReference() {
    Log::Fatal("an empty reference, or one to a destroyed object, was followed");
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        // Slot 0 exists from the start, so new slots begin at 1 and a default `Lifetime`,
        // generation 0 in slot 0, is not alive.
        freeSlots.push_back(static_cast<std::uint32_t>(Detail::generations.size()));
        Detail::generations.push_back(1);
    }
    _lifetime = {freeSlots.back(), Detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++Detail::generations[_lifetime.slot];
    freeSlots.push_back(_lifetime.slot);
}

}  // namespace Engine
