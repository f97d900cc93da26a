/*
 * Builds the popups, the toast and their canvas in code, as node trees registered under the paths
 * that PopupManager later instantiates. A popup's builder begins with AddPopup, directly or
 * through AddPicturePopup, then adds its own parts and stores them in the component's fields.
 * Texts start empty and most panels at size zero, to be filled and fitted later through calls such
 * as SetTitleText and ResetPadding. The table kPopups ties each type to its builder and serves
 * both registration and lookup.
 */
#include "shell/popup/popup_templates.h"

#include "module/core/button_staging.h"
#include "shell/popup/popup_manager.h"
#include "shell/widgets/tmpro_hyper_link.h"

namespace Vorla::Module::Popup {
namespace {

using Core::AddCustomButton;

constexpr Color kDimColor = Color::Hex(0x40309a, 0.55f);
constexpr float kTitleSize = 36;
constexpr float kBodySize = 28;
constexpr float kButtonHeight = 90;
/// The widest text whose panel and exit button still fit on the screen.
constexpr float kWidestText = 860;
// The shield is a child of the popup and grows with it, so it is far larger than a screen needs:
// at a quarter of full scale it still spans 2000 units.
constexpr Vec2 kBeyondTheScreen{8000};
// Hung from the top, so that a ResetPadding can set the depth as a negative y.
constexpr Place kTop{Anchor::kTop, Anchor::kTop, Anchor::kTop};

std::string Icon(const std::string& name) {
    return "PopupResources/Icon/" + name;
}

std::string Panel(const std::string& name) {
    return "PopupResources/Panel/" + name;
}

/// The popup with its panel and exit button, over a clear shield that keeps touches from the popups beneath.
template <class T>
T* AddPopup(Node* root, Vec2 size = Vec2(0)) {
    MakeRect(root, {});
    // Added before the panel, so that it lies beneath the panel's buttons and doesn't take their
    // presses.
    AddCover(root, "Shield", Color::Clear(), Place::Centered(Vec2(0), kBeyondTheScreen));
    T* popup = root->Add<T>();
    popup->backgroundImage = AddImage(root, Panel("panel"), Place::Centered(Vec2(0), size));
    // A child of the panel, held at its top right corner, so it follows when ResetPadding changes
    // the panel's size.
    popup->exitButton = AddCustomButton(popup->backgroundImage->GetNode(), "Exit", "common/ui/button_close",
                                        Place::Around(Anchor::kTopRight, {-16, -18}, {92, 100}));
    // `template` is needed because the type of `popup` depends on T.
    popup->exitButton->GetNode()->template Add<Core::BackKey>();
    return popup;
}

Node* PanelOf(const PanelPopup* popup) {
    return popup->backgroundImage->GetNode();
}

Text* AddTitle(const PanelPopup* popup, Vec2 maxSize) {
    Text* title = AddText(PanelOf(popup), "Title", "", kTitleSize, kTop);
    title->maxSize = maxSize;
    return title;
}

// Without a width the label is bounded at 520. A given width loses 60 for the sides, so 340 bounds
// the label at 280. The button is a child of the popup's node, not of the panel, so `position`
// counts from the popup's centre.
void AddConfirmButton(OneButtonPopup* popup, Vec2 position = Vec2(0), float width = 0) {
    popup->confirmButton = AddCustomButton(popup->GetNode(), "Confirm", Panel("button"),
                                           Place::Centered(position, {width, kButtonHeight}));
    popup->confirmText =
        AddText(popup->confirmButton->scaleTarget->GetNode(), "Label", "", 32, Place::Centered({0, 5}));
    popup->confirmText->maxSize = {width > 0 ? width - 60 : 520, 70};
}

void BuildSimpleOneButton(Node* root) {
    auto* popup = AddPopup<SimpleOneButton>(root);
    popup->titleText = AddTitle(popup, {kWidestText, 380});
    AddConfirmButton(popup);
}

void BuildException(Node* root) {
    auto* popup = AddPopup<Exception>(root);
    popup->titleImage = AddImage(PanelOf(popup), Icon("warning_triangle"), kTop);
    popup->titleText = AddTitle(popup, {kWidestText, 230});
    AddConfirmButton(popup);
}

void BuildHome(Node* root) {
    auto* popup = AddPopup<Home>(root);
    popup->titleImage = AddImage(PanelOf(popup), Icon("quit_tumo"), kTop);
    popup->titleText = AddTitle(popup, {kWidestText, 96});
    // A title may end in a smaller line of its own: "Quit?\n<size=20>(The game starts anew.)</size>".
    popup->titleText->richText = true;
    popup->subTitleText = AddText(PanelOf(popup), "SubTitle", "", kBodySize, kTop);
    popup->subTitleText->SetFont("nubariRegular");
    popup->subTitleText->maxSize = {kWidestText, 80};
    AddConfirmButton(popup);
}

void BuildPrivacyPolicy(Node* root) {
    // The panel has a fixed size and its parts are placed from the centre, with little room
    // between them: the title spans 122 to 198, the terms -106 to 118 and the button -207 to -117,
    // within a half height of 260. Making one taller means moving its neighbours.
    auto* popup = AddPopup<PrivacyPolicy>(root, {900, 520});
    AddImage(PanelOf(popup), Icon("setting_privacy"), Place::Around(Anchor::kTop, {0, -8}, {92, 108}));
    popup->titleText = AddText(PanelOf(popup), "Title", "", 40, Place::Centered({0, 160}, {700, 76}));
    popup->subTitleText = AddText(PanelOf(popup), "Terms", "", 30, Place::Centered({0, 6}, {760, 224}));
    popup->subTitleText->SetFont("nubariRegular");
    popup->subTitleText->richText = true;
    // The links can be touched only if the text itself receives touches.
    popup->subTitleText->raycastTarget = true;
    popup->subTitleText->GetNode()->Add<TMProHyperLink>();
    AddConfirmButton(popup, {0, -162}, 340);
}

template <class T>
T* AddPicturePopup(Node* root) {
    T* popup = AddPopup<T>(root);
    popup->backgroundImage->sprite = Sprite::Find(Panel("frame"));
    // Added to the root after the panel, so it covers the exit button's old place too; that is why
    // the button is then moved outwards, from {-16, -18} to {-4, -8}.
    popup->pictureImage = AddImage(root, Panel("picture"));
    AddConfirmButton(popup);
    // Clear of the picture's corner, which is drawn over the panel.
    RectOf(popup->exitButton)->anchoredPosition = {-4, -8};
    return popup;
}

void BuildAdvertisement(Node* root) {
    auto* popup = AddPicturePopup<Advertisement>(root);
    popup->titleText = AddTitle(popup, {kWidestText, 56});
}

void BuildReviewStar(Node* root) {
    auto* popup = AddPopup<ReviewStar>(root);
    popup->titleText = AddTitle(popup, {700, 300});
    popup->starsRectTr = RectOf(AddRow(PanelOf(popup), "Stars", 14, kTop));
    // Names count from 1, places in `startButtons` from 0: Star3 is index 2.
    for (int stars = 1; stars <= 5; ++stars) {
        popup->startButtons.emplace_back(AddCustomButton(popup->starsRectTr->GetNode(),
                                                         fmt::format("Star{}", stars), Icon("star_empty"),
                                                         Place::Centered(Vec2(0), {102, 98})));
    }
    popup->SetColorStarSprite(Sprite::Find(Icon("star_color")));
    // Repaints all the stars, so it has to come after the loop that adds them.
    popup->SetEmptyStarSpirte(Sprite::Find(Icon("star_empty")));
}

void BuildReviewInput(Node* root) {
    auto* popup = AddPopup<ReviewInput>(root);
    popup->titleText = AddTitle(popup, {740, 140});
    popup->contentsInput = AddInputField(PanelOf(popup), "Remark", Panel("field"), 26,
                                         Place::At(Anchor::kTop, Vec2(0), {760, 230}));
    // The counter in ReviewInput::Update shows the same constant, so the limit and the displayed
    // total agree.
    popup->contentsInput->characterLimit = ReviewInput::LIMITED_INPUT_TEXT_LEN;
    popup->contentsInput->targetGraphic = nullptr;
    popup->placeholderText = popup->contentsInput->placeholder;
    popup->textLimitText = AddText(popup->contentsInput->GetNode(), "Counter", "", 22,
                                   Place::At(Anchor::kBottomRight, {-14, -34}));
    popup->textLimitText->color = Define::INACTIVE_TEXT_COLOR;
    AddConfirmButton(popup);
    // Has to follow AddConfirmButton, which sets `confirmButton`. SetTouchableSendButton swaps the
    // two sprites below on this image.
    popup->buttonImage = popup->confirmButton->scaleTarget;
    popup->activeButtonSprite = Sprite::Find(Panel("button"));
    popup->inactiveButtonSprite = Sprite::Find(Panel("button_off"));
}

void BuildKidslock(Node* root) {
    auto* popup = AddPopup<Kidslock>(root);
    popup->titleText = AddTitle(popup, {kWidestText, 320});
    popup->buttonsRect = RectOf(AddRow(PanelOf(popup), "Circles", 40, kTop));
    Node* row = popup->buttonsRect->GetNode();
    popup->circle1Button = AddCustomButton(row, "Yellow", Icon("kidslock_circle_yellow"));
    popup->circle2Button = AddCustomButton(row, "Green", Icon("kidslock_circle_green"));
    popup->circle3Button = AddCustomButton(row, "Blue", Icon("kidslock_circle_blue"));
}

std::tuple<CustomUIButton*, Image*, Text*> AddSettingButton(Node* column, std::string name,
                                                            const std::string& icon) {
    CustomUIButton* button =
        AddCustomButton(column, std::move(name), Panel("button_blue"), Place::Centered(Vec2(0), {560, 96}));
    button->activeSize = 0.92f;
    Node* face = button->scaleTarget->GetNode();
    // Laid out for a label read from the left; Setting::PlaceIcon mirrors icon and label with the
    // same two constants for the other direction. The label's box of 420, moved by 30, reaches
    // from -180 to 240 in a button that spans -280 to 280, which leaves 100 units on the icon's
    // side.
    Image* image =
        AddImage(face, Icon(icon), Place::Around(Anchor::kLeft, {Setting::kIconInset, 4}, {52, 52}));
    image->preserveAspect = true;
    return {button, image,
            AddText(face, "Label", "", 32, Place::Centered({Setting::kLabelShift, 5}, {420, 72}))};
}

void BuildSetting(Node* root) {
    auto* popup = AddPopup<Setting>(root);
    AddImage(PanelOf(popup), "common/ui/button_settings", Place::Around(Anchor::kTop, {0, -14}));
    popup->buttonsRectTr = RectOf(AddColumn(PanelOf(popup), "Buttons", 18, kTop));
    Node* column = popup->buttonsRectTr->GetNode();
    std::tie(popup->likeButton, popup->likeImage, popup->likeText) =
        AddSettingButton(column, "Like", "setting_like");
    std::tie(popup->privacyButton, popup->privacyImage, popup->privacyText) =
        AddSettingButton(column, "Privacy", "setting_privacy");
    std::tie(popup->gdprSettingButton, popup->gdprSettingImage, popup->gdprSettingText) =
        AddSettingButton(column, "Gdpr", "setting_consent");
    // GdprSettingButtonSetActive switches this node, so the button goes or comes together with its
    // icon and label.
    popup->GdprSettingButtonRoot = popup->gdprSettingButton->GetNode();
}

void BuildImage4Button(Node* root) {
    auto* popup = AddPopup<Image4Button>(root, {860, 320});
    Node* row = AddRow(PanelOf(popup), "Pictures", 20, Place::Centered({0, 4}))->GetNode();
    // Each name also ends an icon's name: duck loads choice_duck. The plate and the check start
    // hidden, and the check is added last so that it lies over the plate.
    for (const std::string name : {"duck", "bottle", "gift", "apple"}) {
        Button* button = AddButton(row, name, Icon("choice_" + name));
        Image* dim = AddImage(button->GetNode(), "common/ui/plate", Place::Filling());
        dim->color = kDimColor.WithAlpha(Define::DIM_FADE_VALUE);
        Image* check = AddImage(button->GetNode(), Icon("check"));
        dim->GetNode()->SetActive(false);
        check->GetNode()->SetActive(false);
        popup->imageButtons.push_back({button, dim, check});
    }
}

void BuildToast(Node* root) {
    MakeRect(root, Place::At(Anchor::kBottom));
    root->Add<Image>(Sprite::Find("common/ui/plate"));
    root->Add<LayoutGroup>()->padding = {36, 16};
    AddText(root, "Message", "", Define::TOAST_FONT_SIZE);
    root->Add<Toast>();
}

void BuildCanvas(Node* root) {
    MakeCanvas(root, PopupManager::kSortingOrder);
    // PopupManager::CreatePanel fetches these three by index, so their order matters: 0 the dim, 1
    // the popups, 2 the toasts. The dim stays off until CreatePopup turns it on.
    AddCover(root, "DarkBg", kDimColor)->GetNode()->SetActive(false);
    AddRect(root, "Popups", Place::Filling());
    AddRect(root, "Toasts", Place::Filling());
}

struct PopupTemplate {
    EType type;
    const char* name;
    // A plain function pointer, so a lambda can stand here only if it captures nothing, as
    // Affiliate's does.
    void (*build)(Node* root);
};

// Rows may stand in any order, since the lookup goes by type. The size comes from EType::Length: a
// row too many doesn't compile, but one too few leaves a zeroed row with a null name and builder,
// which AddPopupTemplates would still read. A new type therefore needs its row here.
constexpr std::array<PopupTemplate, static_cast<int>(EType::Length)> kPopups{{
    {EType::SimpleOneButton, "SimpleOneButton", BuildSimpleOneButton},
    {EType::Exception, "Exception", BuildException},
    {EType::Advertisement, "Advertisement", BuildAdvertisement},
    {EType::Affiliate, "Affiliate", [](Node* root) { AddPicturePopup<Affiliate>(root); }},
    {EType::ReviewStar, "ReviewStar", BuildReviewStar},
    {EType::ReviewInput, "ReviewInput", BuildReviewInput},
    {EType::Kidslock, "Kidslock", BuildKidslock},
    {EType::Setting, "Setting", BuildSetting},
    {EType::Home, "Home", BuildHome},
    {EType::Image4Button, "Image4Button", BuildImage4Button},
    {EType::PrivacyPolicy, "PrivacyPolicy", BuildPrivacyPolicy},
}};

std::string PathOf(const PopupTemplate& popup) {
    return std::string("PopupResources/Prefabs/") + popup.name;
}

}  // namespace

std::optional<std::string> PopupTemplatePath(EType type) {
    // EType::Length, for one, has no row: the result is empty and CreatePopup returns null.
    const auto* found = std::ranges::find(kPopups, type, &PopupTemplate::type);
    return found == kPopups.end() ? std::nullopt : std::optional(PathOf(*found));
}

void AddPopupTemplates() {
    auto& templates = Use<Templates>();
    templates.Add(kPopupCanvasPath, BuildCanvas);
    templates.Add(kToastPath, BuildToast);
    for (const PopupTemplate& popup : kPopups) templates.Add(PathOf(popup), popup.build);
}

}  // namespace Vorla::Module::Popup
