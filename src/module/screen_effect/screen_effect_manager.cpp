/*
 * Builds the overlay canvas once, then makes each overlay from its template on first request and
 * finds it by name afterwards. The canvas is pointed at the current main camera in every frame and
 * on every request, since that camera can change while this manager persists.
 */
#include "module/screen_effect/screen_effect_manager.h"

#include "engine/ui/canvas.h"
#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_templates.h"

namespace Vorla::Module::ScreenEffect {

void ScreenEffectManager::Awake() {
    PersistentSingleton::Awake();
    // The canvas below is itself made from one of these templates.
    AddScreenEffectTemplates();
    _extension = GetNode()->AddChild("Extension")->Add<ScreenExtension>();

    Node* canvas = Use<Templates>().Instantiate(Path::kCanvas, GetNode());
    canvas->SetName("Canvas");
    _canvasInstance = canvas->Get<Canvas>();
    // Taken now, while the blocker is still the first child; overlays are later put in at index 0,
    // ahead of it.
    _blockImage = canvas->Child(0)->Get<Image>();
    SetCanvasCamera();
}

void ScreenEffectManager::SetCanvasCamera() {
    if (_canvasInstance) _canvasInstance->worldCamera = Camera::Main();
}

template <class T>
T* ScreenEffectManager::Overlay(const std::string& path, const std::string& name, bool active) {
    SetCanvasCamera();
    Node* canvas = _canvasInstance->GetNode();
    // The name is the key, so each overlay needs its own. One found here keeps its present active
    // state; `active` counts only when it is made.
    if (const Node* made = canvas->Find(name)) return made->Get<T>();

    const WakeAtOnceScope scope;
    Node* overlay = Use<Templates>().Instantiate(path, canvas);
    // Puts the new overlay before its siblings, so the blocker stays last and in front of it.
    overlay->SetSiblingIndex(0);
    overlay->SetName(name);
    overlay->Get<RectTransform>()->Stretch();
    overlay->SetActive(active);
    return overlay->Get<T>();
}

Fade* ScreenEffectManager::Fade() {
    return Overlay<ScreenEffect::Fade>(Path::kFade, "Fade", true);
}

Focus* ScreenEffectManager::Focus() {
    return Overlay<ScreenEffect::Focus>(Path::kFocus, "Focus", true);
}

LoadingProgress* ScreenEffectManager::LoadingProgress() {
    return Overlay<ScreenEffect::LoadingProgress>(Path::kLoadingProgress, "LoadingProgress", false);
}

LoadingSprite* ScreenEffectManager::LoadingSprite() {
    return Overlay<ScreenEffect::LoadingSprite>(Path::kLoadingSprite, "LoadingSprite", false);
}

LoadingSpriteNoBG* ScreenEffectManager::LoadingSpriteNoBG() {
    return Overlay<::LoadingSpriteNoBG>(Path::kLoadingSpriteNoBG, "LoadingSpriteNoBG", false);
}

LoadingSpine* ScreenEffectManager::LoadingSpine() {
    auto* screen = Overlay<ScreenEffect::LoadingSpine>(Path::kLoadingSpine, "LoadingSpine", false);
    // The template scales its figure by the inverse, so the two cancel out.
    screen->GetNode()->SetLocalScale(kLoadingSpineScale);
    return screen;
}

}  // namespace Vorla::Module::ScreenEffect
