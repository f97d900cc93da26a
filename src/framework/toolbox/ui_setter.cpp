/*
 * Takes the game from scene to scene behind a cover, and offers plain fades that run a callback
 * while the screen is hidden. OnMoveToScene checks the scene name and then picks one cover by
 * effect type; the white fade may bring in an interstitial, while the progress and sprite screens
 * hand the load over to Util. Screens, fades and the progress bar belong to the shared
 * ScreenEffectManager, so leftovers of earlier use are cleared first.
 */
#include "framework/toolbox/ui_setter.h"

#include "engine/ui/slider.h"
#include "framework/data/tendra_game_data.h"
#include "framework/toolbox/timing.h"
#include "framework/toolbox/util.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "module/sound/sound_manager.h"
#include "shell/server/admob_controller.h"

using Vorla::Module::ScreenEffect::ScreenEffectManager;
using Vorla::Module::Sound::SoundManager;

namespace UISetter {
namespace {

constexpr float kCoverSeconds = 0.8f;

void Uncover() {
    ScreenEffectManager::Instance()->Extension()->FadeOut();
}

void HideBannerFor(const std::string& sceneName) {
    if (sceneName == TendraGameData::Lobby) AdmobController::HideBannerAds();
}

// Runs once the screen is white. The name and callback are copied into `load`, because an ad or
// the network dialog can put off the load until long after this call has returned.
void LoadBehindWhite(const std::string& sceneName, const Action& endCallBack) {
    // Tweens of the old scene must not run on into the load; those with the fade's id are spared,
    // because the cover itself depends on them.
    Tweens::KillAllExcept(kFadeAnim);
    const Action load = Action::SelfContained([=] {
        HideBannerFor(sceneName);
        Use<Scenes>().Load(sceneName);
        endCallBack();
    });
    // The way home never waits for an ad: the load starts at once. Other scenes load only when
    // AfterInterstitial lets them.
    if (sceneName == TendraGameData::Home) {
        load();
    } else {
        // Called here so that the banner is gone before the interstitial or dialog, and not only
        // when the load begins.
        HideBannerFor(sceneName);
        Util::AfterInterstitial(load, [] { SoundManager::Instance()->StopAll(); });
    }
}

void ClearForLoadingScreen() {
    Tweens::KillAllExcept(kFadeAnim);
    ScreenEffectManager::Instance()->Fade()->SetAlpha(0);
}

// The bar is shared, so its direction and the scale of its parts are set afresh before each use.
void StraightenProgressBar() {
    Slider* bar = ScreenEffectManager::Instance()->LoadingProgress()->slider;
    bar->direction = Slider::Direction::LeftToRight;
    for (const RectTransform* part : {bar->fillRect, bar->handleRect}) part->GetNode()->SetLocalScale(1);
}

// `endCallback` runs under full cover, 0.8 seconds after the start, and uncovering begins as soon
// as it returns. Work that it merely starts may therefore still be going on in plain view.
void FadeThrough(Color color, const Action& endCallback) {
    TendraCommon::FadeToColor(color, kCoverSeconds, Action::SelfContained([endCallback] {
                                  ScreenEffectManager::Instance()->SetTouchable(false);
                                  endCallback();
                                  Uncover();
                              }));
}

}  // namespace

void OnMoveToScene(std::string sceneName, ScreenData::ScreenEffectType screenEffectType, Action endCallBack) {
    if (!Use<Scenes>().Has(sceneName)) {
        Log::Warning("The game has no scene \"{}\"; going to the play room", sceneName);
        // Replaced before the switch, so that the lambdas below capture a name that can be loaded.
        sceneName = TendraGameData::Lobby;
    }

    using enum ScreenData::ScreenEffectType;
    ScreenEffectManager* screen = ScreenEffectManager::Instance();
    switch (screenEffectType) {
        case Fade:
            screen->Extension()->FadeInWithWhite(
                Action::SelfContained([=] { LoadBehindWhite(sceneName, endCallBack); }), [] { Uncover(); });
            break;
        case LoadingSpine:
            screen->Extension()->ShowLoadingSpine(
                Action::SelfContained([=] { Use<Scenes>().Load(sceneName); }),
                screen->Bind(&ScreenEffectManager::SetCanvasCamera));
            break;
        case LoadingProgress:
            ClearForLoadingScreen();
            StraightenProgressBar();
            Util::Instance()->LoadSceneAsyncWithProgress(sceneName, std::move(endCallBack));
            break;
        case LoadingAnimation:
            ClearForLoadingScreen();
            Util::Instance()->LoadSceneAsyncWithSprite(sceneName, endCallBack);
            break;
        // Other types load nothing and leave the present scene up.
        default: break;
    }
}

void FadeInWithWhite(Action endCallback) {
    FadeThrough(Color::White(), endCallback);
}

void FadeInWithBlack(Action endCallback) {
    FadeThrough(Color::Black(), endCallback);
}

}  // namespace UISetter
