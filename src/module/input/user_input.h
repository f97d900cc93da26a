#pragma once

#include "engine/prelude.h"

namespace Vorla::Module::Input {

class UserInput;
using UserInputEvent = Event<UserInput*>;

/// Makes its node something to press and drag. It takes touches while it is enabled; disabling it during a
/// press ends that press without a release event.
class UserInput : public Component {
public:
    enum class EColliderType { Circle, Box, Polygon };

    /// Goes to the world point `to`, as far as the axis locks and the allowed area let it.
    void Move(Vec2 to);
    /// Measures the collider again, after it, the scale or a custom padding has changed.
    void RefreshColliderData();
    /// The sorting order of its first sprite, or else of its first skeleton.
    int GetZOrder() const;

    /// `touchCollider`, or else the node's first collider.
    Collider* TouchCollider() const;
    EColliderType ColliderType() const;
    /// Takes the node's circle, box or polygon as `touchCollider`, and adds a circle when it has none.
    void FindColliderType();
    void ModifyCollsionRadius(float radius);
    void ModifyCollisionSize(Vec2 size);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsClicked() const { return _isClicked; }
    /// Tells a listener of `onRelease` whether the finger was lifted over the collider.
    bool IsEnter() const { return _isEnter; }
    /// Tells a listener of `onRelease` that no finger was lifted: the back key, a pause or the game sent to
    /// the background ended the press, and the thing is back where it was pressed.
    bool IsLetGo() const { return _isLetGo; }
    Vec2 StartPosition() const { return _startPosition; }
    void SaveStartPosition() { _startPosition = GetNode()->Position(); }
    void SetActive(bool active) { GetNode()->SetActive(active); }
    void RemoveAllListeners();

    UserInputEvent onPress;
    UserInputEvent onDrag;
    UserInputEvent onRelease;

    bool useClick = false;
    bool useDrag = false;
    Ref<Collider> touchCollider;

    /// Keeps the collider inside the view, or inside the input manager's `MovableBoundary`.
    bool boundraryScreen = true;
    /// Added to the collider's reach on that side; a negative one lets it pass the edge.
    float customPaddingLeft = 0;
    float customPaddingRight = 0;
    float customPaddingTop = 0;
    float customPaddingBottom = 0;
    bool addBannerHeight = false;

    bool allowXAxis = true;
    bool allowLeft = true;
    bool allowRight = true;
    bool allowYAxis = true;
    bool allowUp = true;
    bool allowDown = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputManager;

    Vec2 Confined(Vec2 position) const;

    bool _interactable = true;
    bool _isClicked = false;
    bool _isEnter = false;
    bool _isLetGo = false;
    Vec2 _startPosition{0};
    /// How far it reaches from its position: to the left and down, and to the right and up.
    Vec2 _paddingBelow{0};
    Vec2 _paddingAbove{0};
};

}  // namespace Vorla::Module::Input
