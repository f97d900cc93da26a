#pragma once

// Things to touch, and zones to drop them on. Sizes are in the node's own units.
// A touchable starts switched off: its step switches it on with `SetUserTouch` when its turn has come.

#include "framework/stage/base_life_cycle.h"
#include "framework/stage/user_input_interface.h"
#include "module/input/user_input.h"

using Vorla::Module::Input::UserInput;

// The touch area is a box of `size` round the middle of the node's picture, where the child aims, unless an
// `offset` from the node says where it lies.

/// Can be pressed and released.
UserInput* MakeTappable(Node* node, Vec2 size);
UserInput* MakeTappable(Node* node, Vec2 size, Vec2 offset);
/// Follows the finger.
UserInput* MakeDraggable(Node* node, Vec2 size);
UserInput* MakeDraggable(Node* node, Vec2 size, Vec2 offset);
/// Raises drags but stays where it is: for a swipe or a crank's handle.
UserInput* MakeSwipeable(Node* node, Vec2 size);
UserInput* MakeSwipeable(Node* node, Vec2 size, Vec2 offset);

/// An unseen box on a new node.
BoxCollider* AddZone(Node* parent, std::string name, Vec2 position, Vec2 size, Vec2 offset = Vec2(0));

/// Sends the touches to these handlers, each with the touched node:
/// `WireTouch(input, step->Bind(&Step::OnClickLid), {}, step->Bind(&Step::OnReleaseLid))`.
UserInput* WireTouch(UserInput* input, Callback<Node*> click, Callback<Node*> drag = {},
                     Callback<Node*> release = {});

/// Sends them to the owner's `OnClick`, `OnDrag` and `OnRelease`. A step's guide stops on the press, and
/// starts again after the release while the step still waits for this touch.
template <std::derived_from<UserInputInterface> Owner>
UserInput* WireTouch(UserInput* input, Owner* owner) {
    UserInputInterface* handler = owner;
    BaseLifeCycle* step = nullptr;
    if constexpr (std::derived_from<Owner, BaseLifeCycle>) step = owner;
    return WireTouch(input, owner->Bind([handler, step](Node* sender) {
        if (step) step->GuidePressed();
        handler->OnClick(sender);
        if (step) step->FirstTouchOver();
    }),
                     owner->Bind([handler](Node* sender) { handler->OnDrag(sender); }),
                     owner->Bind([handler, step](Node* sender) {
                         handler->OnRelease(sender);
                         if (step) step->GuideReleased(sender);
                     }));
}
