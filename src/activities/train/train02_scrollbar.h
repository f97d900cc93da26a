#pragma once

#include <vector>

#include "activities/train/train.h"

class TrainStage02;

/// The endless strip of dolls that scrolls to the left by itself. The child drags it sideways, or pulls a
/// doll up or down out of it and into a car; the doll then goes back to its place, placed or not.
class Train02Scrollbar : public Component, public UserInputInterface {
public:
    // A doll's touches.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    // The touches of the strip between the dolls.
    void OnClickMask();
    void OnDragMask();
    void OnReleaseMask();

    std::vector<Node*> Holders() const;
    /// Whether a finger holds the strip or a doll is out of it.
    bool IsHeld() const { return _isClick; }

    Ref<TrainStage02> stage;
    /// The strip's window, and the area in which a doll can be pulled out.
    Ref<Collider> mask;
    /// What the strip shows the dolls inside.
    Ref<SpriteMask> window;
    /// The strip itself, which moves; its children are the holders, each with a doll named by its design.
    Ref<Node> objectParent;
    float speed = 1;
    float spacingX = 1.17f;

protected:
    void Start() override;
    void Update() override;

private:
    void SetTempMousePos();
    void MoveRoot(Vec2 pointer);
    void Wrap() const;
    /// Back in the strip, behind its window.
    void Settle(Node* doll);

    bool _isClick = false;
    bool _isScroll = true;
    Vec2 _tempMousePos{0};
    Vec2 _tempRootPos{0};
    /// The pointer at the press or the last drag.
    Vec2 _lastPointer{0};
};
