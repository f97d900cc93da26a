#include "framework/gestures/drag_step.h"

#include "engine/render/sprite_renderer.h"
#include "framework/toolbox/moves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"
#include "module/input/user_input.h"

using Vorla::Module::Input::UserInput;

using namespace TendraCommon;

namespace {

constexpr float kShadowFadeSeconds = 0.2f;

}  // namespace

void DragStep::BringIn() {
    if (hand) {
        hand->HandUp(parent, Bind(&DragStep::Offer));
    } else {
        PlaySound("object_appear");
        SlideIn(parent).OnComplete(Bind(&DragStep::Offer));
    }
}

void DragStep::Offer() {
    restScale = obj->LocalScale();
    SetUserTouch(obj, true);
    StartSequence();
}

void DragStep::StartSequence() {
    GuideTo(hand ? parent : obj);
}

void DragStep::OnClick(Node* /*sender*/) {
    PlaySound(selectSound);
    if (hand) hand->HandDown();
    if (shadow) ShowShadow(shadow, false);
    obj->SetLocalScale(glm::sign(restScale) * heldScale);
}

void DragStep::OnRelease(Node* /*sender*/) {
    obj->SetLocalScale(restScale);
    SetUserTouch(obj, false);
    // The back key or a pause let go of it where it was taken: no drop, and no sound as the scene leaves.
    _letGo = obj->Get<UserInput>()->IsLetGo();
    if (!_letGo && IsInside(obj, target)) {
        OnPlaced();
    } else {
        OnMissed();
    }
    _letGo = false;
}

void DragStep::OnMissed() {
    const Action home = Bind([this] {
        if (shadow) ShowShadow(shadow, true);
        Offer();
    });
    if (hand) {
        hand->JustHandUp(obj, parent->Child(0), home, _letGo);
    } else {
        if (!_letGo) PlaySound("object_put");
        DoLocalMoveHorizontal(obj, Vec2(0), returnSeconds, home);
    }
}

void ShowShadow(SpriteRenderer* shadow, bool shown) {
    Tweens::Kill(shadow);
    Tweens::Fade(shadow, shown ? 1 : 0, shown ? kShadowFadeSeconds : 0).SetEase(Ease::Linear);
}
