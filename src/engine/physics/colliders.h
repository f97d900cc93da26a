#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace Engine {

class Collider;

/// The colliders on stage, for rays, and the contacts that triggers have among them.
class Colliders : public Service {
public:
    void Join(Collider* collider);
    /// Ends the collider's contacts, and tells both sides.
    void Leave(Collider* collider);

    /// In the order in which they came on stage.
    std::span<Collider* const> OnStage() const { return _onStage; }

    /// Ends the contacts of shapes that have come apart, and starts those of triggers that have met.
    void BeginFrame() override;

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
    };

    bool InContact(const Collider* a, const Collider* b) const;
    static void TellOfExit(const Contact& contact);

    std::vector<Collider*> _onStage;
    std::vector<Contact> _contacts;
};

}  // namespace Engine
