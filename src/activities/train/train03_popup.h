#pragma once

#include <array>

#include "activities/train/train.h"
#include "framework/widgets/curve_lines.h"

/// The departure lever. The child slides its handle sideways and the knob follows along its arc, a little
/// behind; let go, it settles in the nearest of four notches. Any notch but the first starts the train.
class Train03Popup : public CommonPopup, public UserInputInterface {
public:
    static constexpr int kNotches = 4;

    /// `act` runs once the lever has been pulled and the popup has closed.
    void PopupIn(Action act = {}) override;

    // The handle's touches.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    /// The knob's path.
    Ref<BezierCurve> bezier;
    /// The knob, which slides along the path and tilts.
    Ref<Node> stick;
    /// The unseen handle that the finger drags.
    Ref<Node> stickFake;
    Ref<UserInput> input;
    /// The lever's base, which the guide wiggles.
    Ref<Node> pivot;
    /// The ends of the handle's travel.
    std::array<Ref<Node>, 2> pos;
    /// Shown when the lever has been pulled.
    Ref<Node> eff;

    /// Where the knob is on its path, from 0 to 1, and where the finger wants it.
    float temp = 0;
    float fakeTemp = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceKnob(float t) const;
    Sequence SetTouchGuide(const std::string& soundId) const;

    bool _isMove = true;
    Sequence _sequence;
};
