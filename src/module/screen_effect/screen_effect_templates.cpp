/*
 * Holds the recipes for the effects canvas, the overlays and the loading screens. Registering ties
 * each builder to a path, and the nodes come into being when `ScreenEffectManager` instantiates
 * that path. A builder lays out the pictures, adds the component that runs the screen and fills in
 * its references and stills.
 */
#include "module/screen_effect/screen_effect_templates.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/staging.h"
#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_manager.h"

namespace Vorla::Module::ScreenEffect {
namespace {

/// The loading screen's baby claps through this many frames.
constexpr int kClapFrames = 3;

/// `frames` stills of an animation, `step` of its length apart.
std::vector<Still> Stills(const std::string& animation, int frames, float step) {
    std::vector<Still> stills;
    // Three frames with a step of 0.11 give the ratios 0, 0.11 and 0.22.
    for (int i = 0; i < frames; ++i) stills.push_back({animation, static_cast<float>(i) * step});
    return stills;
}

Skeleton* AddFigure(Node* parent, const std::string& rig, Vec2 position, float scale) {
    Skeleton* figure = AddSkeleton(parent, rig, position);
    figure->GetNode()->SetLocalScale(scale * kPixelsPerUnit);
    return figure;
}

void AddClearScreen(Node* root) {
    MakeRect(root, Place::Filling());
    // Invisible at first, but there for a component to colour or fade in.
    root->Add<Image>()->color.a = 0;
}

void BuildCanvas(Node* root) {
    MakeCanvas(root, ScreenEffectManager::kSortingOrder);
    // Lets touches through until `SetTouchable(true)`.
    AddCover(root, "Blocker")->raycastTarget = false;
}

void BuildFade(Node* root) {
    // The image has to be on the node by the time `Fade::Awake` fetches it.
    AddClearScreen(root);
    root->Add<Fade>();
}

void BuildFocus(Node* root) {
    MakeRect(root, Place::Filling());
    // Clear until its alpha is raised; the hole also starts at `kOpen`, where nothing is drawn.
    root->Add<Focus>()->color = Color::Clear();
}

void BuildLoadingProgress(Node* root) {
    MakeRect(root, Place::Filling());
    AddImage(root, "common/loading/meadow");
    AddImage(root, "common/loading/home", Place::Centered({470, -45}));
    Slider* bar = AddBar(root, "Bar", "common/loading/track", "common/loading/fill",
                         Place::Centered({-90, -180}, {780, 60}), 12);
    // Shares the fill's parent, so that both are placed within the same area of the bar.
    bar->handleRect = AddRect(bar->fillRect->GetNode()->Parent(), "Handle");

    // The derived screen is used for its shorter cycle; the manager asks for it as a
    // `LoadingProgress`.
    auto* screen = root->Add<LoadingProgressTendra>();
    screen->slider = bar;
    // A child of the handle, so the baby travels with it.
    screen->animationImage = AddFigure(bar->handleRect->GetNode(), "cast/baby", {-50, 34}, 0.9f);
    // Five stills at 0, 0.25, 0.5, 0.75 and 1. The last is the end of the animation, which the
    // cycle of four leaves out.
    screen->animationSprites =
        Stills("crawl", LoadingProgressTendra::kFramesPerBaby, 1.f / LoadingProgressTendra::kCycleLength);
}

void BuildLoadingSprite(Node* root) {
    AddClearScreen(root);
    AddImage(root, "common/loading/nook");

    // Its background is the clear image on the root, which `StartAnimation` turns white when asked
    // to.
    auto* screen = root->Add<LoadingSprite>();
    screen->animationImage = AddFigure(root, "cast/baby", {0, -196}, 1.15f);
    screen->animationSprites = Stills("clap", kClapFrames, 0.11f);
}

void BuildLoadingSpriteNoBG(Node* root) {
    AddClearScreen(root);
    Node* plate = AddImage(root, "common/loading/track", Place::Centered({0, -130}, {330, 68}))->GetNode();

    auto* screen = root->Add<LoadingSpriteNoBG>();
    // Starts with the same words as the first of `animationStrings`, which take over as the frames
    // advance.
    screen->loadingText = AddText(plate, "Text", "Now Loading", 32, Place::Centered({14, 0}, {250, 56}));
    // Aligned to the start, so the words stay put while the dots come and go.
    screen->loadingText->style.align = TextAlign::Start;
    screen->animationImage = AddFigure(root, "cast/baby", {0, -94}, 0.8f);
    // Eight stills from 0 to 0.875 go once through the animation without reaching its end at 1.
    screen->animationSprites = Stills("crawl", 8, 0.125f);
}

void BuildLoadingSpine(Node* root) {
    MakeRect(root, Place::Filling());
    // Undoes the scale that `ScreenEffectManager::LoadingSpine` gives the root, which leaves the
    // figure at `kPixelsPerUnit`. Change the two together.
    AddFigure(root, "common/loading/curtains", Vec2(0), 1 / kLoadingSpineScale);
    root->Add<LoadingSpine>();
}

}  // namespace

// Must run before any of these paths is instantiated; the manager calls it first in its `Awake`,
// ahead of making the canvas.
void AddScreenEffectTemplates() {
    auto& templates = Use<Templates>();
    templates.Add(Path::kCanvas, BuildCanvas);
    templates.Add(Path::kFade, BuildFade);
    templates.Add(Path::kFocus, BuildFocus);
    templates.Add(Path::kLoadingProgress, BuildLoadingProgress);
    templates.Add(Path::kLoadingSprite, BuildLoadingSprite);
    templates.Add(Path::kLoadingSpriteNoBG, BuildLoadingSpriteNoBG);
    templates.Add(Path::kLoadingSpine, BuildLoadingSpine);
}

}  // namespace Vorla::Module::ScreenEffect
