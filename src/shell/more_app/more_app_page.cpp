/*
 * Drives the more-apps page from its opening to its closing. Open requests the first page, and
 * Show fills the carousel, the dots and the list from the answer. Scrolling near the end then
 * requests the page after the latest one that the server manager has stored. Two flags keep
 * requests of the same kind from overlapping, and a count of closings tells whether a late answer
 * still belongs to the page on view.
 */
#include "shell/more_app/more_app_page.h"

#include "module/native/native_manager.h"

namespace MoreApp {
namespace {

using Vorla::Module::Server::MoreAppData;

// Folds a missing answer and an answer without data into one null. The pointer leads into the
// answer itself, so it must not be kept beyond it.
const MoreAppData* DataOf(const MoreAppResponse* answer) {
    return answer && answer->data ? &*answer->data : nullptr;
}

const MoreAppData* LatestPage() {
    const auto& stored = ServerManager::Instance()->moreAppResponse;
    return DataOf(stored ? &*stored : nullptr);
}

}  // namespace

void MoreAppPage::OnEnable() {
    closeButton->onComplete.Add(Bind(&MoreAppPage::OnButtonClose));
    vorlaLogo->onClick.Add(Bind([] { OnButtonLogo(); }));
    rootScroll->onValueChanged.Add(Bind(&MoreAppPage::OnRootScrollValueChanged));
    loopBanner->onChangePage.Add(Bind(&MoreAppPage::OnChangeTopBannerPage));
}

// Undoes OnEnable, which runs again at the next opening and would otherwise add each listener a
// second time.
void MoreAppPage::OnDisable() {
    closeButton->onComplete.RemoveAllListeners();
    vorlaLogo->onClick.RemoveAllListeners();
    rootScroll->onValueChanged.RemoveAllListeners();
    loopBanner->onChangePage.Remove(this);
}

void MoreAppPage::Open() {
    // Sets the flag and tests its old value in one step, so a second call before the answer does
    // nothing.
    if (std::exchange(_waitInitResponse, true)) return;
    footer->SetActive(false);
    ServerManager::Instance()->MoreAppRequest(REQUEST_APP_COUNT, Bind([this](const MoreAppResponse* answer) {
                                                  Show(answer);
                                                  _waitInitResponse = false;
                                              }));
}

void MoreAppPage::Show(const MoreAppResponse* answer) {
    GetNode()->SetActive(true);
    ServerManager::Instance()->LogShowRequest(0, 1, 0, 0, "");

    const MoreAppData* data = DataOf(answer);
    if (data && data->use_banner == 1) {
        loopBanner->Init(data->banners);
        dotNavigation->Init(loopBanner->PageCount());
        ServerManager::Instance()->LogShowRequest(0, 1, 1, 0, "");
    }
    // The count stays 0 when no banners were loaded, and then the carousel and its dots take no
    // room in the layout.
    loopBanner->GetNode()->SetActive(loopBanner->PageCount() > 0);
    dotNavigation->GetNode()->SetActive(loopBanner->PageCount() > 0);
    if (data) appList->Init(data->apps);
    RebuildLayout(GetNode());
}

void MoreAppPage::OnButtonClose() {
    // Marks answers still on their way as out of date before the lists are emptied.
    ++_closings;
    loopBanner->Clear();
    dotNavigation->Clear();
    appList->Clear();
    rootScroll->SetVerticalPosition(1);
    GetNode()->SetActive(false);
}

void MoreAppPage::OnButtonLogo() {
    const MoreAppData* page = LatestPage();
    if (!page || page->web_site.empty()) return;
    Vorla::Module::Native::NativeManager::NativeBridge()->OpenWebAppView(page->web_site);
}

void MoreAppPage::OnRootScrollValueChanged() {
    const MoreAppData* page = LatestPage();
    // A visible footer means the list is complete, so it ends the paging as well as showing the
    // end.
    if (_waitMoreResponse || footer->ActiveSelf() || !page) return;
    const RectTransform* content = rootScroll->content;
    // With content 3000 high, a scroll of 1500 leaves 1500 and nothing happens, while one of 1700
    // leaves 1300 and the next page is fetched.
    if (content->sizeDelta.y - content->anchoredPosition.y >= REQUEST_ADD_MOREAPP_DISTANCE) return;
    if (page->last_key.empty()) {
        footer->SetActive(true);
    } else {
        RequestPageAfter(page->last_key);
    }
}

void MoreAppPage::RequestPageAfter(const std::string& lastKey) {
    _waitMoreResponse = true;
    // The lambda keeps the count as it was at the request. If the page is closed meanwhile, 0 no
    // longer equals 1 and the apps are dropped.
    const auto append = Bind([this, closings = _closings](const MoreAppResponse* answer) {
        // Cleared before any check, so a failed or outdated answer does not block later requests.
        _waitMoreResponse = false;
        if (!DataOf(answer) || closings != _closings) return;
        appList->AddApps(answer->data->apps);
        RebuildLayout(GetNode());
    });
    ServerManager::Instance()->MoreAppRequest(REQUEST_APP_COUNT, lastKey, append);
}

}  // namespace MoreApp
