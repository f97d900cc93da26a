#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/more_app/promotion.h"

namespace MoreApp {

class MoreAppPage;

/// Gives the button on its node a picture from the web.
class ImageUrlButton : public Component {
public:
    Ref<Image> image;

    /// `onInit` runs when the picture has come, or has failed to.
    void Init(const std::string& imgUrl, Action onInit, Action onClick);
};

/// The title screen's column of app icons, with the video channel and the way to the more-apps page.
class SideAds : public Component {
public:
    Ref<MoreAppPage> moreAppPage;
    Ref<Button> moreApp;
    Ref<ImageUrlButton> youtube;
    std::vector<Ref<ImageUrlButton>> apps;

    /// Shows the column, with the parts that are switched on.
    void Init(const Vorla::Module::Server::UseMores& useMores,
              const Vorla::Module::Server::Youtube& youtubeData, const std::vector<App>& appDatas);
    void InitSideApps(const std::vector<App>& validApps);

    void OnButtonMore();
    static void OnButtonApp(const std::string& packageName) { OpenPromotedApp(packageName, Placement::Home); }
    void OnButtonYoutube();

private:
    std::string _youtubeLink;
};

}  // namespace MoreApp
