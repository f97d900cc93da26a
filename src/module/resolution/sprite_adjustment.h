#pragma once

#include "engine/prelude.h"

namespace Vorla::Module::Resolution {

/// Keeps a box against an edge or in a corner of the playable area.
class SpriteAdjustment : public Component {
public:
    // clang-format off
    enum class EPreset {
        TopLeft, TopCenter, TopRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        BottomLeft, BottomCenter, BottomRight,
    };
    // clang-format on

    /// Moves the collider's node at the end of the frame, when a changed size has been stored.
    void UpdateAnchor();

    Ref<BoxCollider> collider;
    EPreset preset = EPreset::MiddleCenter;
    Vec2 offset{0};
    /// Anchors in every frame, not only when the resolution changes.
    bool updateAnchor = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine CAnchor();
};

}  // namespace Vorla::Module::Resolution
