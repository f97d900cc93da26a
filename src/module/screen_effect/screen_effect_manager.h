#pragma once

#include "module/core/singleton.h"
#include "module/screen_effect/fade.h"
#include "module/screen_effect/loading_progress.h"
#include "module/screen_effect/screen_data.h"
#include "module/screen_effect/screen_extension.h"

namespace Engine {
class Canvas;
}
class LoadingSpriteNoBG;

namespace Vorla::Module::ScreenEffect {

class LoadingSpine;
class LoadingSprite;

/// Owns the canvas that lies over every scene, with the input blocker, the overlays and the loading screens.
/// Each of those is made when it is first asked for.
class ScreenEffectManager : public Core::PersistentSingleton<ScreenEffectManager> {
public:
    /// In front of a scene's interface, behind the dialogs.
    static constexpr int kSortingOrder = 30000;

    ScreenExtension* Extension() const { return _extension; }

    ScreenEffect::Fade* Fade();
    ScreenEffect::Focus* Focus();
    ScreenEffect::LoadingProgress* LoadingProgress();
    ScreenEffect::LoadingSprite* LoadingSprite();
    ::LoadingSpriteNoBG* LoadingSpriteNoBG();
    ScreenEffect::LoadingSpine* LoadingSpine();

    void SetCanvasCamera();
    /// Whether the blocker can be touched: true blocks the screen, false lets touches through.
    void SetTouchable(bool enable) { _blockImage->raycastTarget = enable; }
    bool IsBlocking() const { return _blockImage->raycastTarget; }

protected:
    void Awake() override;
    void Update() override { SetCanvasCamera(); }

private:
    template <class T>
    T* Overlay(const std::string& path, const std::string& name, bool active);

    Ref<ScreenExtension> _extension;
    Ref<Canvas> _canvasInstance;
    Ref<Image> _blockImage;
};

}  // namespace Vorla::Module::ScreenEffect
