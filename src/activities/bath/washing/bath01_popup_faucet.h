#pragma once

#include <array>

#include "activities/bath/bath.h"

/// The view pans to the tub and the baby's chair follows; in a popup the child turns the cold tap a full
/// turn clockwise, which stops the cold water, and then the warm tap a full turn the other way.
class Bath01PopupFaucet : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* handle) override;
    void OnDrag(Node* handle) override;
    void OnRelease(Node* handle) override;
    void StartSequence() override;

    /// A full counted turn, in degrees.
    static constexpr float angleMax = 360;

    Ref<Node> stage;
    Ref<CommonPopup> popup;
    Ref<Node> chair;
    Ref<Node> chairPos;
    /// The running water: its x scale is its width.
    Ref<Skeleton> water;
    /// What slides from the first tap to the second.
    Ref<Node> movePos;
    /// The taps, each turning about its own position.
    std::array<Ref<Node>, 2> obj;
    /// Hidden once the water is warm.
    Ref<SpriteRenderer> colorSprite;
    /// Shows the thermometer's level, from empty to full.
    Ref<Node> thermometerMask;
    std::array<Ref<Node>, 2> maskPos;
    /// The thermometer with its level and its cold mark, which wait unseen at the panel's edge and fade in as
    /// the panel slides to the warm tap.
    Ref<Node> thermometer;
    Ref<Node> particle;
    /// The shape of a tap's nudge.
    Curve curve{{0, 0}, {0.5f, 1}, {1, 0}};

    int State() const { return state; }
    /// The counted turn of the tap in hand, from 0 to 1.
    float Value() const { return value; }

private:
    void Begin() override;
    Routine LeadIn();
    Sequence SetTouchGuide01(Node* handle, float rotate, const std::string& soundId, float delay, int loop);
    /// The tap in hand has had its full turn.
    Routine TapDone();

    int state = 0;
    /// The cold tap turns clockwise, the warm one the other way.
    std::array<Crank, 2> _taps;
    float value = 0;
    Sequence tempSequence;
};
