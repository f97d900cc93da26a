#pragma once

#include "engine/ui/button.h"
#include "module/core/custom_ui_button.h"
#include "shell/more_app/loop_banner.h"
#include "shell/more_app/more_app_list.h"

namespace MoreApp {

using Vorla::Module::Server::MoreAppResponse;

/// The full-screen page of the maker's apps: a carousel over a list that fetches more as it is scrolled.
class MoreAppPage : public Component {
public:
    /// How near the list's end the top of the view must be for the next page to be fetched.
    static constexpr float REQUEST_ADD_MOREAPP_DISTANCE = 1400;
    static constexpr int REQUEST_APP_COUNT = 20;

    Ref<LoopBanner> loopBanner;
    Ref<DotNavigation> dotNavigation;
    Ref<MoreAppList> appList;
    /// Shown once the list is complete.
    Ref<Node> footer;
    Ref<Vorla::Module::Core::CustomUIButton> closeButton;
    Ref<Button> vorlaLogo;
    Ref<ScrollView> rootScroll;

    /// Asks for the first page, and shows itself when that has come or failed.
    void Open();
    void Show(const MoreAppResponse* answer);

    void OnButtonClose();
    static void OnButtonLogo();
    void OnRootScrollValueChanged();
    void OnChangeTopBannerPage(int page) { dotNavigation->On(page); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestPageAfter(const std::string& lastKey);

    bool _waitInitResponse = false;
    bool _waitMoreResponse = false;
    /// A page of apps that was asked for before the last closing is no longer wanted.
    int _closings = 0;
};

}  // namespace MoreApp
