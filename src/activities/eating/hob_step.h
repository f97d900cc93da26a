#pragma once

#include "activities/eating/eating.h"
#include "framework/gestures/push_button.h"

/// Base of a step in which food is carried to the hob and then cooked at the press of its button.
/// The step puts the food in from `OnPlaced`, calls `OfferButton`, and says in `Cook` what follows.
class HobStep : public DragStep, public PushButton {
public:
    enum class State { Food, Button, Cooking };

    void OnClickOnButton();
    void StartSequence() override;

    Ref<Skeleton> inductionSk;
    /// Steam or smoke, which rises while the hob is on.
    Ref<ParticleSystem> particle;

protected:
    void OfferButton();
    /// The emptied dish leaves, the lid comes down to local y 0, and the button is offered.
    Routine Cover(Node* lid);
    /// The hob has just been switched on.
    virtual Routine Cook() = 0;
    void SwitchOff();

    State state = State::Food;
};
