#pragma once

#include <optional>
#include <vector>

#include "framework/stage/user_input_interface.h"

/// An endless upright strip of stickers that scrolls by itself. The child may drag it up and down, and pulls
/// a copy of a sticker out sideways.
class TopScrollVerticalBar : public Component, public UserInputInterface {
public:
    void StartSequence();
    void StopSequence() const { sequenceGuide.RewindAndKill(); }

    // The stickers' touches.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    // The touches between the stickers.
    void OnClickMask();
    void OnDragMask();
    void OnReleaseMask();

    /// The window in which the strip is seen and can be touched.
    Ref<Collider> mask;
    /// The moving parent of `objects`, the stickers, each of which is named by its id.
    Ref<Node> objectParent;
    std::vector<Ref<Node>> objects;
    /// Holds the copies, hidden until they are pulled out.
    Ref<Node> itemParent;

    Action onClickSticker;
    /// With the sticker's id and its copy.
    Callback<int, Node*> onDragSticker;
    /// On every release from the first pull on, with the copy that was pulled out last.
    Callback<int, Node*> OnReleaseSticker;

    float speed = 1;
    /// The distance between neighbours.
    float spacingX = 1.17f;

protected:
    void Start() override;
    void Update() override;

    Sequence sequenceGuide;

private:
    void Hold();
    void PullOut(Node* sticker);
    /// The first point between two positions of the finger at which a sticker comes out.
    std::optional<Vec2> PullPoint(Vec2 from, Vec2 to) const;
    /// The strip follows the finger up and down.
    void Follow(Vec2 pointer) const;
    void WrapAround() const;

    bool _isClick = false;
    bool _isScroll = true;
    Ref<Node> _lastCopy;
    Vec2 _pressPoint{0};
    Vec2 _lastPointer{0};
    float _pressRootY = 0;
};
