/*
 * Fills the more-apps list, building one entry from the template for each app and hiding the whole
 * node while there are none.
 */
#include "shell/more_app/more_app_list.h"

namespace MoreApp {

void MoreAppList::Init(const std::vector<App>& apps) {
    Clear();
    AddApps(apps);
}

void MoreAppList::AddApps(const std::vector<App>& appDatas) {
    std::vector<App> apps = FilterThisApp(appDatas);
    // Sorts the filtered copy; apps with equal view_order stay in the order in which they came.
    std::ranges::stable_sort(apps, {}, &App::view_order);
    for (const App& app : apps) appList.emplace_back(CreateApp(app));
    GetNode()->SetActive(!appList.empty());
}

Node* MoreAppList::CreateApp(const App& app) {
    return CreateEntry(appTemplate, GetNode(), app.package_name, app.img_url, app.ad_name,
                       Bind([package = app.package_name] { OnClickApp(package); }));
}

}  // namespace MoreApp
