/*
 * Builds the side column of promoted apps and the more-apps page that belongs to it, all in code.
 * AddSideAds is the entry point: it makes the icon buttons, then has AddPage assemble the scroll
 * view, carousel, dots, list, footer and header and store them in the page component's fields.
 * Banners, dots and app entries are not made here; their build functions are handed over as
 * templates for the components to use when data arrives. Both the column and the page start
 * hidden.
 */
#include "shell/more_app/more_app_staging.h"

#include "module/core/button_staging.h"
#include "module/localize/localize_setup.h"
#include "shell/more_app/more_app_page.h"

namespace MoreApp {
namespace {

constexpr int kSideSlots = 3;
constexpr Vec2 kSideIcon{96, 96};
constexpr float kHeaderHeight = 120;
// Shares its width with LoopBanner, whose spacing is worked out from the same constant, so the two
// cannot drift apart.
constexpr Vec2 kBanner{LoopBanner::BANNER_WIDTH, 280};
constexpr float kCaptionHeight = 52;

// Banners and app entries both get their picture here, so its node has the same name in either.
Image* AddWebPicture(Node* parent, std::string_view standIn, const Place& place) {
    Image* picture = AddImage(parent, standIn, place);
    picture->GetNode()->SetName("Picture");
    picture->preserveAspect = true;
    return picture;
}

/// Makes a template's root a card that is a button.
void MakeCard(Node* root, Vec2 size) {
    MakeRect(root, Place::Centered(Vec2(0), size));
    auto* card = root->Add<Image>(Sprite::Find("more_app/card"));
    card->raycastTarget = true;
    root->Add<Button>()->targetGraphic = card;
}

// The card is 744 by 332. The picture takes the strip from 16 to 276 below the top and the title
// the 44 after it, which leaves 12 at the bottom, so a change to one height has to be balanced in
// the others.
void BuildBanner(Node* root) {
    MakeCard(root, kBanner + Vec2(0, kCaptionHeight));
    AddWebPicture(root, "more_app/banner", Place::At(Anchor::kTop, {0, -16}, kBanner - Vec2(32, 20)));
    AddText(root, "Title", "", 28, Place::At(Anchor::kBottom, {0, 12}, {kBanner.x - 60, 44}));
}

void BuildDot(Node* root) {
    MakeRect(root, Place::Centered(Vec2(0), {18, 18}));
    root->Add<Image>(Sprite::Find("common/ui/dot"))->color = Color::Hex(0xf5d3b0);
    // DotNavigation::On searches each dot for this toggle and uses it without a check, so the
    // template must have one.
    auto* toggle = root->Add<Toggle>();
    toggle->graphic = AddImage(root, "common/ui/dot", Place::Filling(Vec2(-3)));
    toggle->graphic->color = Color::Hex(0xff6f92);
}

void BuildAppEntry(Node* root) {
    MakeCard(root, {570, 156});
    // The picture ends at 22 + 112 = 134 and the name runs from 154 to 470, which leaves the last
    // 100 of the card's 570 for the badge.
    AddWebPicture(root, "more_app/app", Place::At(Anchor::kLeft, {22, 4}, {112, 112}));
    AddText(root, "Name", "", 30, Place::At(Anchor::kLeft, {154, 4}, {316, 116}))->style.align =
        TextAlign::Start;
    AddImage(root, "more_app/get", Place::At(Anchor::kRight, {-26, 3}));
}

LoopBanner* AddCarousel(Node* parent, RectTransform* page) {
    ScrollView* view =
        AddScrollView(parent, "Banners", Place::Centered(Vec2(0), kBanner + Vec2(0, kCaptionHeight)));
    // LoopBanner moves the content by itself and lets it run on without end, so bounds or inertia
    // in the view would work against it.
    view->vertical = view->bounded = view->inertia = false;
    auto* follow = view->GetNode()->Add<FollowRectTransformSize>();
    follow->target = page;
    // Only the width comes from the page; the height stays that of a banner with its caption.
    follow->followHeight = false;

    // The grip lies between the view and its content and carries the ScrollEvent that tells the
    // carousel when a drag begins and ends.
    Node* grip = AddCover(view->GetNode(), "Grip")->GetNode();
    view->content->GetNode()->SetParent(grip, false);
    // Comes after the change of parent, since it is the grip that the content has to fill.
    view->content->Stretch();

    auto* carousel = view->GetNode()->Add<LoopBanner>();
    carousel->targetScroll = view;
    carousel->scrollEvent = grip->Add<ScrollEvent>();
    carousel->scrollEvent->scrollBannerHorizontal = view;
    carousel->bannerTemplate = BuildBanner;
    return carousel;
}

void AddHeader(MoreAppPage* page) {
    const Place top{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, Vec2(0), {0, kHeaderHeight}};
    Node* header = AddCover(page->GetNode(), "Header", Color::White(), top)->GetNode();
    // Hung by its top from the header's lower edge, so its 6 units lie below the header, over the
    // scrolling area.
    AddCover(header, "Edge", Color::Hex(0xff9db8),
             {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTop, Vec2(0), {0, 6}});
    page->vorlaLogo = AddButton(header, "Logo", "more_app/logo", Place::At(Anchor::kLeft, {48, 0}));
    // Starts empty; the localize component added to it supplies the words for its key.
    const Text* heading = AddText(header, "Heading", "", 40, Place::Centered(Vec2(0), {560, 90}));
    heading->GetNode()->Add<Vorla::Module::Localize::LocalizeSetupText>("more_apps");
    page->closeButton = Vorla::Module::Core::AddCustomButton(header, "Close", "common/ui/button_close",
                                                             Place::Around(Anchor::kRight, {-72, -2}));
    page->closeButton->GetNode()->Add<Vorla::Module::Core::BackKey>();
}

MoreAppPage* AddPage(Node* canvas) {
    Node* root = AddCover(canvas, "MoreAppPage", Color::Hex(0xfff3dc))->GetNode();
    // OnEnable reaches through the close button, logo, scroll view and carousel, so the page must
    // stay inactive until all of these have been filled in.
    root->SetActive(false);
    auto* page = root->Add<MoreAppPage>();
    // As large as the page but shorter by the header's height, and held at the bottom, so that it
    // starts where the header ends.
    page->rootScroll =
        AddScrollView(root, "Scroll", {Vec2(0), Vec2(1), Anchor::kBottom, Vec2(0), {0, -kHeaderHeight}});

    Node* content = page->rootScroll->content->GetNode();
    // Stacks its children in the order they are added below: carousel, dots, apps, footer.
    auto* column = content->Add<LayoutGroup>();
    column->spacing = Vec2(20);
    column->padding = {0, 28};
    page->loopBanner = AddCarousel(content, RectOf(page));
    page->dotNavigation = AddRow(content, "Dots", 16)->GetNode()->Add<DotNavigation>();
    page->dotNavigation->dotTemplate = BuildDot;
    LayoutGroup* grid = AddColumn(content, "Apps", 18);
    grid->columns = 2;
    page->appList = grid->GetNode()->Add<MoreAppList>();
    page->appList->appTemplate = BuildAppEntry;
    page->footer = AddImage(content, "more_app/garland")->GetNode();
    // Added after the scroll view, so that the header and its edge are drawn over the moving
    // content.
    AddHeader(page);
    return page;
}

// Puts the URL button on the same node as the plain one and points it at that node's image, so a
// picture set later replaces the one given here.
ImageUrlButton* AddSideButton(Node* column, std::string name, std::string_view standIn) {
    Node* node = AddButton(column, std::move(name), standIn, Place::Centered(Vec2(0), kSideIcon))->GetNode();
    auto* button = node->Add<ImageUrlButton>();
    button->image = node->Get<Image>();
    button->image->preserveAspect = true;
    return button;
}

}  // namespace

SideAds* AddSideAds(Node* canvas) {
    Node* column = AddColumn(canvas, "SideAds", 10, Place::At(Anchor::kBottomLeft, {22, 20}))->GetNode();
    column->SetActive(false);
    auto* sideAds = column->Add<SideAds>();
    // Counts from 1 for the node names, so App1 is the entry at index 0 of apps.
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        sideAds->apps.emplace_back(AddSideButton(column, fmt::format("App{}", slot), "more_app/app"));
    }
    sideAds->youtube = AddSideButton(column, "Video", "more_app/video");
    sideAds->moreApp = AddButton(column, "MoreApps", "common/ui/button_more");
    // A child of the canvas and not of the column, so hiding the column leaves the page alone.
    // Being added later, it also covers the column when open.
    sideAds->moreAppPage = AddPage(canvas);
    return sideAds;
}

}  // namespace MoreApp
