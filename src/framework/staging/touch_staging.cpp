#include "framework/staging/touch_staging.h"

using Vorla::Module::Input::UserInputEvent;

UserInput* MakeTappable(Node* node, Vec2 size, Vec2 offset) {
    auto* input = node->Add<UserInput>();
    input->touchCollider = node->Add<BoxCollider>(size, offset);
    input->useClick = true;
    input->SetEnabled(false);
    return input;
}

UserInput* MakeDraggable(Node* node, Vec2 size, Vec2 offset) {
    UserInput* input = MakeTappable(node, size, offset);
    input->useDrag = true;
    return input;
}

UserInput* MakeSwipeable(Node* node, Vec2 size, Vec2 offset) {
    UserInput* input = MakeDraggable(node, size, offset);
    input->allowXAxis = false;
    input->allowYAxis = false;
    return input;
}

BoxCollider* AddZone(Node* parent, std::string name, Vec2 position, Vec2 size, Vec2 offset) {
    return Node::Create(std::move(name), parent, position)->Add<BoxCollider>(size, offset);
}

UserInput* WireTouch(UserInput* input, Callback<Node*> click, Callback<Node*> drag, Callback<Node*> release) {
    const auto wire = [input](UserInputEvent& event, const Callback<Node*>& handler) {
        if (handler) event.Wire(input->Bind([input, handler] { handler(input->GetNode()); }));
    };
    wire(input->onPress, click);
    wire(input->onDrag, drag);
    wire(input->onRelease, release);
    return input;
}
