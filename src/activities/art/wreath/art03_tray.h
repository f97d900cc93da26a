#pragma once

#include "activities/art/art.h"

/// The tray brings the five blooms, each on the place that it took as it opened. The child puts each one on a
/// free spot of the wreath.
class Art03Tray : public BaseLifeCycle, public UserInputInterface {
public:
    /// The order of the bloom on each tray place.
    static constexpr std::array<int, 5> basketOrder{9, 10, 11, 7, 8};

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(ObjectTouchGuideRandom(flowers)); }
    /// The blooms still on the tray take touches, or not.
    void SetTouch(bool value) const;

    Ref<Node> tray;
    /// The spots on the wreath, each with its outline.
    std::array<Ref<Collider>, 5> target;
    /// Holds the holders: holder n holds bloom n, named by its number.
    Ref<Node> flowers;
    std::array<Ref<Node>, 5> flowerPos;
    /// The wreath, which squashes as a bloom lands.
    Ref<Node> wreath;

    int count = 0;

protected:
    void Begin() override;

private:
    Routine Rise();
    void OnGuide();
    void OffGuide();
    void Stick(Node* flower, int spot);

    int _tempOrder = 0;
    std::array<Tween, 5> _pulses;
};
