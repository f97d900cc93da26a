#include "framework/toolbox/canvas_back_button.h"

#include "framework/data/tendra_game_data.h"
#include "framework/toolbox/util.h"
#include "module/core/custom_ui_button.h"
#include "module/native/firebase_manager.h"

void CanvasBackButton::Start() {
    GetNode()->Get<Vorla::Module::Core::CustomUIButton>()->onComplete.Add(Bind([this] { BackButton(); }));
}

void CanvasBackButton::BackButton() const {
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
