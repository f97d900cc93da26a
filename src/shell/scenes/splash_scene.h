#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "module/localize/bundle_request_error.h"

namespace Vorla::Module::CommonScene {

/// Makes sure that the game can run: the network, the service's configuration, the language pack, no
/// maintenance, no forced update, and consent. Whatever fails ends in a dialog whose only button quits.
/// Its node needs a `CheckInternetConnect`.
class SplashScene : public Component {
public:
    static void Quit() { Application::Quit(); }

    Ref<SpriteRenderer> bg;
    Ref<Slider> loadingBar;
    Ref<Image> loadingbarBack;
    Ref<Image> loadingbarFront;
    std::string nextScene;

protected:
    void Awake() override;

private:
    Routine CStayMinimumTime();
    void OnInternetConnectOk();
    Routine CInitRequestToServer();
    void OnBundleLoaded(bool bundleSuccess, const Localize::bundleRequestError& errorInfo);
    void LoadNextScene();
    void AskForConsent();

    bool _isStart = false;
    bool _isBundleLoading = false;
};

}  // namespace Vorla::Module::CommonScene
