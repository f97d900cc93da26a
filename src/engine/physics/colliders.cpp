/*
 * Keeps the list of enabled colliders and the contacts of triggers. Colliders join and leave as
 * they are switched on and off; `BeginFrame` first ends the contacts that no longer hold, then
 * tests each trigger against all the others. Listeners run in the midst of this and may call back
 * into `Join` and `Leave`.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace Engine {

void Colliders::Join(Collider* collider) {
    _onStage.push_back(collider);
}

void Colliders::Leave(Collider* collider) {
    std::erase(_onStage, collider);
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.a != collider && contact.b != collider) return false;
        ended.push_back(contact);
        return true;
    });
    for (const Contact& contact : ended) TellOfExit(contact);
}

// Listeners may switch any collider off, which ends its contacts there and then; so each contact is taken
// off the list before anyone hears of it, and each side is looked at again just before it is told.
void Colliders::BeginFrame() {
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& contact) {
        // `isTrigger` is not asked here, so a contact lasts until the shapes part, even if the
        // trigger has stopped being one.
        if (contact.a && contact.b && contact.a->Touches(*contact.b)) return false;
        ended.push_back(contact);
        return true;
    });
    for (const Contact& contact : ended) TellOfExit(contact);

    // A copy, since listeners may change `_onStage` during the loops. Colliders that join
    // meanwhile wait for the next frame.
    const std::vector<Ref<Collider>> onStage(_onStage.begin(), _onStage.end());
    for (const Ref<Collider>& trigger : onStage) {
        for (const Ref<Collider>& other : onStage) {
            if (!trigger || !trigger->isTrigger || !trigger->IsActiveAndEnabled()) break;
            if (!other || !other->IsActiveAndEnabled() || other->GetNode() == trigger->GetNode()) continue;
            // `InContact` takes either order, so two triggers that meet share one contact.
            if (InContact(trigger, other) || !trigger->Touches(*other)) continue;
            // Listed before anyone is told, so that `Leave` finds it if a listener switches a side
            // off.
            _contacts.push_back({trigger, other});
            trigger->onTriggerEnter.Invoke(other->GetNode());
            // If the first listener ended the contact, both sides have had their exit, and an
            // enter must not follow it.
            if (InContact(trigger, other)) other->onTriggerEnter.Invoke(trigger->GetNode());
        }
    }
}

bool Colliders::InContact(const Collider* a, const Collider* b) const {
    return std::ranges::any_of(_contacts, [a, b](const Contact& contact) {
        return (contact.a == a && contact.b == b) || (contact.a == b && contact.b == a);
    });
}

void Colliders::TellOfExit(const Contact& contact) {
    if (contact.a && contact.b) contact.a->onTriggerExit.Invoke(contact.b->GetNode());
    if (contact.a && contact.b) contact.b->onTriggerExit.Invoke(contact.a->GetNode());
}

}  // namespace Engine
