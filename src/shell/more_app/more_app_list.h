#pragma once

#include "shell/more_app/promotion.h"

namespace MoreApp {

/// The apps of the more-apps page, as children of its node.
class MoreAppList : public Component {
public:
    Template appTemplate;
    std::vector<Ref<Node>> appList;

    void Init(const std::vector<App>& apps);
    /// Each page is sorted by itself, and follows the pages before it.
    void AddApps(const std::vector<App>& appDatas);
    void Clear() { DestroyEntries(appList); }

    Node* CreateApp(const App& app);
    static void OnClickApp(const std::string& packageName) { OpenPromotedApp(packageName, Placement::List); }
};

}  // namespace MoreApp
