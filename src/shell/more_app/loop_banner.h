#pragma once

#include "shell/more_app/promotion.h"
#include "shell/more_app/scroll_helpers.h"

namespace MoreApp {

/// An endless carousel: as it turns, the banner that leaves on one side moves round to the other.
class LoopBanner : public Component {
public:
    static constexpr float BANNER_WIDTH = 744;
    static constexpr float BANNER_SPACE = 38;
    static constexpr float MARGIN_OF_ERROR = 4;

    Ref<ScrollView> targetScroll;
    Ref<ScrollEvent> scrollEvent;
    Template bannerTemplate;
    /// From left to right.
    std::vector<Ref<Node>> bannerList;
    Event<int> onChangePage;
    int currentPage = 0;
    int nakedPage = 0;

    void Init(const std::vector<Banner>& bannerDatas);
    void Clear();
    /// How many different banners there are.
    int PageCount() const { return _contentCount; }

    /// Counts up without end as the banners move left; `GetPageIndex` wraps it round.
    int GetNakedPageIndex() const;
    int GetPageIndex();

    void OnBeginDrag() { _isDraging = true; }
    void OnEndDrag();
    static void OnClickBanner(const std::string& packageName) {
        OpenPromotedApp(packageName, Placement::Banner);
    }

    Node* CreateBanner(const Banner& banner);
    void LastBannerMoveToFirst();
    void FirstBannerMoveToLast();

protected:
    void Update() override;

private:
    void GlideToPage();

    int _contentCount = 0;
    int _autoMoveToPage = 0;
    float _prevShiftDistance = 0;
    bool _isDraging = false;
};

/// The dots under the carousel, one for each page.
class DotNavigation : public Component {
public:
    /// Holds a toggle.
    Template dotTemplate;

    void Init(int count);
    void On(int idx);
    void Clear() { DestroyEntries(_dots); }

private:
    std::vector<Ref<Node>> _dots;
};

}  // namespace MoreApp
