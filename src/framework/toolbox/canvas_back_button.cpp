/*
 * Leaves for another scene when a button reports completion. AddSceneButton puts the component
 * beside the button on one node, where Start finds it and hooks BackButton to it.
 */
#include "framework/toolbox/canvas_back_button.h"

#include "framework/data/tendra_game_data.h"
#include "framework/toolbox/util.h"
#include "module/core/button_staging.h"
#include "module/native/firebase_manager.h"

using Vorla::Module::Core::CustomUIButton;

void CanvasBackButton::Start() {
    GetNode()->Get<CustomUIButton>()->onComplete.Add(Bind([this] { BackButton(); }));
}

void CanvasBackButton::BackButton() const {
    // Holds copies of the scene and effect instead of `this`, so it can still run after the
    // component is gone.
    const Action leave = Action::SelfContained(
        [scene = sceneName, effect = effectType] { UISetter::OnMoveToScene(scene, effect); });
    const bool toPlayRoom = sceneName == TendraGameData::Lobby;
    // A faded change asks for the interstitial itself.
    if (toPlayRoom && effectType != ScreenData::ScreenEffectType::Fade) {
        Util::AfterInterstitial(leave);
    } else {
        leave();
    }
    if (toPlayRoom) FirebaseManager::Instance()->ContentsPlaytime();
}

CustomUIButton* AddSceneButton(Node* canvas, const std::string& sign, Vec2 corner, std::string scene,
                               ScreenData::ScreenEffectType effect) {
    CustomUIButton* button = Vorla::Module::Core::AddCornerButton(canvas, sign, corner);
    button->once = true;
    auto* way = button->GetNode()->Add<CanvasBackButton>();
    // These are read when the button completes, so they can be set after the component is added.
    way->sceneName = std::move(scene);
    way->effectType = effect;
    return button;
}
