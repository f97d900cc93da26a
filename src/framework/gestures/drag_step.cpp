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

void DragStep::OnClick(Node* /*sender*/) {
    TakeUp();
    if (shadow) ShowShadow(shadow, false);
}

void DragStep::OnRelease(Node* /*sender*/) {
    PutDown();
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
    TakeBack(_letGo, Bind([this] {
                 if (shadow) ShowShadow(shadow, true);
             }));
}

void ShowShadow(SpriteRenderer* shadow, bool shown) {
    Tweens::Kill(shadow);
    Tweens::Fade(shadow, shown ? 1 : 0, shown ? kShadowFadeSeconds : 0).SetEase(Ease::Linear);
}
