/*
 * Makes nodes answer to touch and connects handlers to them. The makers that take an offset do the
 * work, with dragging and swiping built on MakeTappable; those without one centre the box on the
 * picture and pass it on. A draggable also gets a component that watches the screen size after a
 * drag.
 */
#include "framework/staging/touch_staging.h"

#include <optional>

#include "engine/render/sprite_renderer.h"

using Vorla::Module::Input::UserInputEvent;

namespace {

/// Brings a prop that lies where it was dropped back into reach when the window changes its shape.
class KeepInReach : public Component {
public:
    explicit KeepInReach(UserInput* input) : _input(input) {
        input->onDrag.Wire(Bind([this] { _screenAtDrag = Screen::Size(); }));
    }

protected:
    void Update() override {
        // Switching the input off forgets the drag, so the prop is left alone until it is dragged
        // again.
        if (!_input->Enabled()) _screenAtDrag.reset();
        if (!_screenAtDrag || *_screenAtDrag == Screen::Size()) return;
        _screenAtDrag = Screen::Size();
        // The target is the place where the prop already lies, so any shift comes from Move
        // itself. The new size is stored first, which gives one Move for one change.
        _input->Move(GetNode()->Position());
    }

private:
    Ref<UserInput> _input;
    std::optional<Vec2> _screenAtDrag;
};

/// The middle of the node's picture, in its own units.
Vec2 PictureMiddle(const Node* node) {
    const auto* picture = node->Get<SpriteRenderer>();
    const Rect bounds = picture ? picture->LocalBounds() : Rect();
    // Without a picture, or with an empty one, the touch box is centred on the node itself.
    return bounds.Empty() ? Vec2(0) : bounds.Center();
}

}  // namespace

UserInput* MakeTappable(Node* node, Vec2 size) {
    return MakeTappable(node, size, PictureMiddle(node));
}

UserInput* MakeDraggable(Node* node, Vec2 size) {
    return MakeDraggable(node, size, PictureMiddle(node));
}

UserInput* MakeSwipeable(Node* node, Vec2 size) {
    return MakeSwipeable(node, size, PictureMiddle(node));
}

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
    node->Add<KeepInReach>(input);
    return input;
}

UserInput* MakeSwipeable(Node* node, Vec2 size, Vec2 offset) {
    UserInput* input = MakeTappable(node, size, offset);
    input->useDrag = true;
    // With both axes barred the drag events still come, but the node does not follow the finger.
    input->allowXAxis = false;
    input->allowYAxis = false;
    return input;
}

BoxCollider* AddZone(Node* parent, std::string name, Vec2 position, Vec2 size, Vec2 offset) {
    return Node::Create(std::move(name), parent, position)->Add<BoxCollider>(size, offset);
}

UserInput* WireTouch(UserInput* input, Callback<Node*> click, Callback<Node*> drag, Callback<Node*> release) {
    const auto wire = [input](UserInputEvent& event, const Callback<Node*>& handler) {
        // An empty callback is not wired at all. The handler is copied into the lambda because the
        // reference ends with this call, while the event may fire much later.
        if (handler) event.Wire(input->Bind([input, handler] { handler(input->GetNode()); }));
    };
    wire(input->onPress, click);
    wire(input->onDrag, drag);
    wire(input->onRelease, release);
    return input;
}
