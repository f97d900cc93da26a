#pragma once

#include "engine/ui/button.h"
#include "module/core/custom_ui_button.h"
#include "shell/more_app/side_ads.h"
#include "shell/scenes/home_popups.h"

namespace Vorla::Module::CommonScene {

/// The title screen: play, the settings, the question whether to quit, and the maker's side ads.
class HomeScene : public Component {
public:
    static constexpr float BUTTON_LOOP_INTERVAL = 1.6f;

    void OnButtonPlay();
    void OnButtonSetting();
    void OnButtonBack();
    static void Quit() { Application::Quit(); }

    Ref<Button> playButton;
    Ref<Button> settingButton;
    Ref<Core::CustomUIButton> backButton;
    Ref<MoreApp::SideAds> sideAds;
    Ref<HomePopups> popups;
    std::string nextSceneName;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void InitSideAds(bool canRetry);
};

}  // namespace Vorla::Module::CommonScene
