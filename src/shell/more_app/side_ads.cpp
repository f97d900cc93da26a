/*
 * Switches the parts of the side column on or off by the service's flags, gives the shown ones a
 * picture and a click handler, and sends their taps on. Init may run again with newer data,
 * because listeners are replaced and not piled up.
 */
#include "shell/more_app/side_ads.h"

#include "module/native/firebase_manager.h"
#include "module/native/native_manager.h"
#include "shell/more_app/more_app_page.h"
#include "shell/server/web_texture_cache.h"

namespace MoreApp {

void ImageUrlButton::Init(const std::string& imgUrl, Action onInit, Action onClick) {
    Event<>& click = GetNode()->Get<Button>()->onClick;
    // Without this, a second Init would make one tap act twice.
    click.RemoveAllListeners();
    click.Add(std::move(onClick));
    WebTextureCache::Instance()->GetSprite(imgUrl,
                                           Bind([this, onInit = std::move(onInit)](const Sprite& sprite) {
                                               if (sprite) image->sprite = sprite;
                                               onInit();
                                           }));
}

void SideAds::Init(const Vorla::Module::Server::UseMores& useMores,
                   const Vorla::Module::Server::Youtube& youtubeData, const std::vector<App>& appDatas) {
    GetNode()->SetActive(true);
    moreApp->GetNode()->SetActive(useMores.more_apps == 1);
    moreApp->onClick.RemoveAllListeners();
    moreApp->onClick.Add(Bind(&SideAds::OnButtonMore));

    _youtubeLink = youtubeData.link;
    youtube->GetNode()->SetActive(useMores.youtube == 1);
    if (useMores.youtube == 1) youtube->Init(youtubeData.img, {}, Bind(&SideAds::OnButtonYoutube));

    // With home_apps off, the empty list makes InitSideApps hide all the slots.
    InitSideApps(useMores.home_apps == 1 ? FilterThisApp(appDatas) : std::vector<App>());
}

void SideAds::InitSideApps(const std::vector<App>& validApps) {
    // The slots are fixed: with 4 slots, 2 apps hide the last two, and of 6 apps the last two are
    // dropped.
    for (std::size_t i = 0; i < apps.size(); ++i) {
        apps[i]->GetNode()->SetActive(i < validApps.size());
        if (i >= validApps.size()) continue;
        apps[i]->Init(validApps[i].img_url, {},
                      Bind([package = validApps[i].package_name] { OnButtonApp(package); }));
    }
}

void SideAds::OnButtonMore() {
    moreAppPage->Open();
}

void SideAds::OnButtonYoutube() {
    Vorla::Module::Native::NativeManager::NativeBridge()->ShowYoutube(_youtubeLink);
    FirebaseManager::Instance()->GameEntry("home_ad_youtube");
    ServerManager::Instance()->LogClickRequest(1, 0, 0, 0, "youtube");
}

}  // namespace MoreApp
