/*
 * Builds the logo, splash and consent scenes in code: each builder sets up a camera, creates the
 * nodes, and hands the scene's component its parts and the name of the scene that follows. The
 * logo leads to the splash, and the splash and the consent scene both lead to the title. The
 * helpers only assemble parts; what happens in a scene is up to its components.
 */
#include "engine/render/staging.h"
#include "engine/skeleton/skeleton.h"
#include "module/localize/localize_setup.h"
#include "module/native/logo.h"
#include "module/resolution/camera_auto_aspect.h"
#include "shell/scenes/check_internet_connect.h"
#include "shell/scenes/logo_scene.h"
#include "shell/scenes/privacy_policy_scene.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/scenes/splash_scene.h"

using namespace Vorla::Module;
using namespace Vorla::Module::CommonScene;

namespace {

constexpr Vec2 kFormSize{PrivacyPolicyPopup::FORM_WIDTH_MIN, 96};

void AddDozingBabies() {
    const std::pair<const char*, Vec2> babies[] = {{"mipa", {-3.3f, -2.2f}},
                                                   {"zuo", {-1.1f, -2.35f}},
                                                   {"tumo", {1.1f, -2.35f}},
                                                   {"dano", {3.3f, -2.2f}}};
    // Speeds of 0.85, 0.95, 1.05 and 1.15 let the four sleepers drift apart instead of moving in
    // step.
    float pace = 0.85f;
    for (const auto& [name, place] : babies) {
        Skeleton* baby = AddSkeleton(nullptr, "cast/baby", place, 5, name);
        baby->GetNode()->SetLocalScale(0.75f);
        baby->Play("sleep", true);
        baby->SetTimeScale(pace);
        pace += 0.1f;
    }
}

// The text starts empty; its wording is left to LocalizeSetupText, which gets the key.
Text* AddLabel(Node* parent, const std::string& key, float size, const Place& place) {
    Text* label = AddText(parent, key, "", size, place);
    label->GetNode()->Add<Localize::LocalizeSetupText>(key);
    return label;
}

// The parts of one form that the popup must be given. They are plain pointers to parts that live
// under the panel, so nothing here is to be deleted.
struct ConsentForm {
    RectTransform* rect;
    Toggle* toggle;
    RectTransform* text;
    Button* read;
};

// The form's centre lies y above the panel's. The two callers pass 122 and 10, which puts the
// forms 112 apart and, at a height of 96, leaves a gap of 16.
ConsentForm AddConsentForm(Node* panel, const std::string& name, const std::string& key, float y) {
    Node* form = AddImage(panel, "PopupResources/Panel/field", Place::Centered({0, y}, kFormSize))->GetNode();
    return {
        form->Get<RectTransform>(),
        AddToggle(form, name, "CommonScene/tick_box", "CommonScene/tick",
                  Place::Around(Anchor::kLeft, {52, 0})),
        RectOf(AddLabel(form, key, 30, Place::At(Anchor::kLeft, {100, 0}))),
        AddButton(form, name + "Read", "CommonScene/button_read", Place::Around(Anchor::kRight, {-48, 0}))};
}

}  // namespace

void BuildLogoScene() {
    Resolution::AddFittedCamera();
    Node* root = Node::Create("LogoScene");
    root->Add<DataInitializer>();
    root->Add<LogoScene>()->nextScene = kSplashScene;
}

void BuildSplashScene() {
    Resolution::AddFittedCamera();
    Node* root = Node::Create("SplashScene");
    root->Add<DataInitializer>();
    root->Add<CheckInternetConnect>();

    // SplashScene's Awake uses bg, loadingBar and both images, so they must be assigned before it
    // runs.
    auto* splash = root->Add<SplashScene>();
    splash->nextScene = kHomeScene;
    splash->bg = root->AddChild("Backdrop")->Add<SpriteRenderer>();
    Native::Logo::Add(nullptr, {0, 1.85f}, 0.72f, 1)->Ripple().SetDelay(0.5f).SetLoops(kForever);
    AddDozingBabies();

    // Track and fill share one picture; the colours that Awake sets tell them apart.
    splash->loadingBar = AddBar(AddCanvas()->GetNode(), "LoadingBar", "CommonScene/bar", "CommonScene/bar",
                                Place::Centered({0, -305}, {560, 28}));
    splash->loadingbarBack = splash->loadingBar->GetNode()->Get<Image>();
    splash->loadingbarFront = splash->loadingBar->fillRect->GetNode()->Get<Image>();
}

void BuildConsentScene() {
    Resolution::AddFittedCamera();
    AddPicture(nullptr, "CommonScene/splash");
    Native::Logo::Add(nullptr, {0, 2.45f}, 0.52f, 1);

    Node* panel =
        AddImage(AddCanvas()->GetNode(), "PopupResources/Panel/panel", Place::Centered({0, -90}, {754, 450}))
            ->GetNode();
    // The panel is hidden before its parts are added, and this function does not show it again.
    panel->SetActive(false);
    const ConsentForm terms = AddConsentForm(panel, "Service", "agree_service", 122);
    const ConsentForm privacy = AddConsentForm(panel, "Policy", "agree_policy", 10);

    auto* popup = panel->Add<PrivacyPolicyPopup>();
    popup->canvasGroup = panel->Add<CanvasGroup>();
    popup->bg = panel->Get<RectTransform>();
    popup->serviceForm = terms.rect;
    popup->service = terms.toggle;
    popup->serviceText = terms.text;
    popup->serviceRead = terms.read;
    // The fields named privacy and those named policy both belong to this second form.
    popup->privacyForm = privacy.rect;
    popup->policy = privacy.toggle;
    popup->privacyText = privacy.text;
    popup->policyRead = privacy.read;
    popup->btnOk =
        AddButton(panel, "EnterTitle", "PopupResources/Panel/button", Place::Centered({0, -122}, {280, 90}));
    popup->okText = AddLabel(popup->btnOk->GetNode(), "confirm", 34, Place::Centered({0, 3}));

    auto* scene = Node::Create("PrivacyPolicyScene")->Add<PrivacyPolicyScene>();
    scene->popup = popup;
    scene->nextScene = kHomeScene;
}
