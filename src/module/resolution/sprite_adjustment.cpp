/*
 * Places a box by its preset, from the playable half size that `ResolutionManager` holds.
 * Resolution changes, enabling and the optional refresh in every frame all lead to one routine,
 * which does the move.
 */
#include "module/resolution/sprite_adjustment.h"

#include "module/resolution/resolution_manager.h"

namespace Vorla::Module::Resolution {

void SpriteAdjustment::Awake() {
    ResolutionManager::Instance()->OnChangedResolution.Add(Bind(&SpriteAdjustment::UpdateAnchor));
}

// The resolution was settled in an earlier scene, or while this node was hidden.
void SpriteAdjustment::OnEnable() {
    UpdateAnchor();
}

void SpriteAdjustment::Update() {
    if (updateAnchor) UpdateAnchor();
}

void SpriteAdjustment::UpdateAnchor() {
    // A hidden node skips the change; `OnEnable` catches up.
    if (GetNode()->ActiveInHierarchy()) StartRoutine(CAnchor());
}

Routine SpriteAdjustment::CAnchor() {
    co_await EndOfFrame();
    const int column = static_cast<int>(preset) % 3;
    const int row = static_cast<int>(preset) / 3;
    // TopRight is 2, so column 2 and row 0 give side (1, 1).
    const Vec2 side(column - 1, 1 - row);
    // Half the box is taken off so that its edge, not its centre, meets the border: 6.4 - 0.5 =
    // 5.9 for a box 1 wide.
    const Vec2 reach = ResolutionManager::Instance()->GameRealSize() - collider->size / 2.f;
    const bool isPreset = preset >= EPreset::TopLeft && preset <= EPreset::BottomRight;
    collider->GetNode()->SetPosition(isPreset ? side * reach + offset : Vec2(0));
}

}  // namespace Vorla::Module::Resolution
