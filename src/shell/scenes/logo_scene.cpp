/*
 * Holds the set-up done once per run and the scene that plays the intro video. DataInitializer can
 * sit in several scenes, because a flag in a shared service lets only the first one work.
 * LogoScene listens for the end of the video, starts it, and loads nextScene when it is over.
 */
#include "shell/scenes/logo_scene.h"

#include "engine/core/settings.h"
#include "module/native/firebase_manager.h"
#include "module/native/native_manager.h"
#include "shell/server/server_manager.h"

using namespace Vorla::Module::Native;

namespace {

struct DataState : Service {
    bool isInitialized = false;
};

}  // namespace

void DataInitializer::Awake() {
    // The exchange sets the flag and returns its old value, so every later Awake stops here.
    if (std::exchange(Use<DataState>().isInitialized, true)) return;
    const Settings& settings = Use<Settings>();
    NativeManager::Ids() = {settings.GetString("ad_app_id"), settings.GetString("ad_banner_id"),
                            settings.GetString("ad_interstitial_id")};
    // Buttons, swipes and drop tests all follow the first finger, so no other may pick things up.
    Engine::Input::SetMultiTouchEnabled(false);
    Vorla::Module::Server::ServerManager::Instance()->SetVersionCode(
        NativeManager::NativeBridge()->GetVersionCode());
}

namespace Vorla::Module::CommonScene {

void LogoScene::OnEnable() {
    _platform = NativeManager::NativeEvent();
    // Registered before Start asks for the video, so its end cannot be missed.
    _platform->AddIntroVideoListener(Bind(&LogoScene::OnIntroVideoFinish));
}

void LogoScene::OnDisable() {
    if (_platform) _platform->RemoveIntroVideoListener(this);
}

void LogoScene::Start() {
    FirebaseManager::Instance()->Init();
    NativeManager::NativeBridge()->ShowIntroVideo();
}

void LogoScene::OnIntroVideoFinish() {
    Use<Scenes>().Load(nextScene);
}

}  // namespace Vorla::Module::CommonScene
