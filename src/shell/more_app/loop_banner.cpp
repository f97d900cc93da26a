/*
 * Runs the endless carousel and the dots below it. Init lays the banners out in a row, and Update
 * then watches how far the content has moved, carries an end banner round to the other side when
 * needed, glides to the chosen page and reports page changes. The content's own position is never
 * wrapped; _prevShiftDistance records how much of it the moved banners have already made up for.
 * Page numbers therefore count on without end and are wrapped when read.
 */
#include "shell/more_app/loop_banner.h"

#include "engine/ui/toggle.h"

namespace MoreApp {
namespace {

// 744 + 38 = 782 from one banner to the next, so a banner changes sides once the content is 391
// off centre.
constexpr float kBannerDistance = LoopBanner::BANNER_WIDTH + LoopBanner::BANNER_SPACE;
constexpr float kShiftTrigger = kBannerDistance / 2;
constexpr float kGlideRate = 10;

float& PlaceOf(const Node* banner) {
    return banner->Get<RectTransform>()->anchoredPosition.x;
}

}  // namespace

void LoopBanner::Init(const std::vector<Banner>& bannerDatas) {
    Clear();
    const std::vector<Banner> banners = FilterThisApp(bannerDatas);
    _contentCount = static_cast<int>(banners.size());
    // Two banners cannot fill both sides at once, so each is there twice.
    const int shown = _contentCount == 2 ? 4 : _contentCount;
    // The remainder repeats the data when more are shown than exist: two banners appear in the
    // order 0, 1, 0, 1.
    for (int i = 0; i < shown; ++i) {
        bannerList.emplace_back(CreateBanner(banners[i % _contentCount]));
        PlaceOf(bannerList.back()) = kBannerDistance * static_cast<float>(i);
    }
    targetScroll->horizontal = _contentCount > 1;
    // Gives the first page a neighbour on its left: three banners at 0, 782 and 1564 end up at
    // -782, 0 and 782.
    if (_contentCount > 1) LastBannerMoveToFirst();
    scrollEvent->onBeginDrag = Bind(&LoopBanner::OnBeginDrag);
    scrollEvent->onEndDrag = Bind(&LoopBanner::OnEndDrag);
}

void LoopBanner::Clear() {
    DestroyEntries(bannerList);
    _contentCount = 0;
    _autoMoveToPage = 0;
    _prevShiftDistance = 0;
    targetScroll->content->anchoredPosition = Vec2(0);
}

Node* LoopBanner::CreateBanner(const Banner& banner) {
    return CreateEntry(bannerTemplate, targetScroll->content->GetNode(), banner.package_name, banner.img_url,
                       banner.img_text, Bind([package = banner.package_name] { OnClickBanner(package); }));
}

// Changes the place and the order in the list together, since both moves take the ends of the list
// for the leftmost and rightmost banners.
void LoopBanner::LastBannerMoveToFirst() {
    if (bannerList.empty()) return;
    PlaceOf(bannerList.back()) = PlaceOf(bannerList.front()) - kBannerDistance;
    std::rotate(bannerList.begin(), bannerList.end() - 1, bannerList.end());
}

void LoopBanner::FirstBannerMoveToLast() {
    if (bannerList.empty()) return;
    PlaceOf(bannerList.front()) = PlaceOf(bannerList.back()) + kBannerDistance;
    std::rotate(bannerList.begin(), bannerList.begin() + 1, bannerList.end());
}

void LoopBanner::Update() {
    if (bannerList.size() < 2) return;
    // The offset not yet made up for. At -400 the first banner goes to the end and 782 is added to
    // the shift, so the next frame sees 382, within the limits again.
    const float x = targetScroll->content->anchoredPosition.x + _prevShiftDistance;
    if (x >= kShiftTrigger) {
        LastBannerMoveToFirst();
        _prevShiftDistance -= kBannerDistance;
    } else if (x <= -kShiftTrigger) {
        FirstBannerMoveToLast();
        _prevShiftDistance += kBannerDistance;
    }
    if (!_isDraging) GlideToPage();
    // The exchange stores the new page and yields the old one, so listeners hear of a page once,
    // when it changes.
    if (const int page = GetPageIndex(); std::exchange(currentPage, page) != page) onChangePage.Invoke(page);
}

void LoopBanner::GlideToPage() {
    Vec2& position = targetScroll->content->anchoredPosition;
    const Vec2 target(-kBannerDistance * static_cast<float>(_autoMoveToPage), 0);
    const bool arrived = glm::distance(position, target) < MARGIN_OF_ERROR;
    // Covers a share of the remaining way each frame, 0.2 of it for a frame of 0.02 seconds. The
    // clamp keeps a long frame from overshooting, and the snap ends an approach that would
    // otherwise never quite arrive.
    position = arrived ? target : Lerp(position, target, Clamp01(Time::Delta() * kGlideRate));
}

int LoopBanner::GetNakedPageIndex() const {
    return static_cast<int>(std::lround(-targetScroll->content->anchoredPosition.x / kBannerDistance));
}

int LoopBanner::GetPageIndex() {
    nakedPage = GetNakedPageIndex();
    // A remainder in C++ can be negative, hence the second step: page -1 of 3 gives -1, then 2. A
    // count of zero is caught first, as it cannot divide.
    return _contentCount == 0 ? 0 : (nakedPage % _contentCount + _contentCount) % _contentCount;
}

void LoopBanner::OnEndDrag() {
    _isDraging = false;
    // Takes the unwrapped number, so the glide goes to the nearest page and not back through all
    // those passed.
    _autoMoveToPage = GetNakedPageIndex();
}

void DotNavigation::Init(int count) {
    Clear();
    for (int i = 0; i < count; ++i) _dots.emplace_back(Instantiate(dotTemplate, "Dot", GetNode()));
    On(0);
}

void DotNavigation::On(int idx) {
    // Sets every dot, so the previous one goes out without being remembered.
    for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->GetInChildren<Toggle>(true)->SetOn(i == idx);
}

}  // namespace MoreApp
