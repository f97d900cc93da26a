#pragma once

#include "engine/prelude.h"
#include "module/native/native_bridge.h"

/// The set-up that a run needs once, before its first request to the web service.
class DataInitializer : public Component {
protected:
    void Awake() override;
};

namespace Vorla::Module::CommonScene {

/// Starts analytics, and waits for the platform's intro video.
class LogoScene : public Component {
public:
    std::string nextScene;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnIntroVideoFinish();

    Ref<Native::NativeEvent> _platform;
};

}  // namespace Vorla::Module::CommonScene
