/*
 * Builds the title scene in code: camera, logic, pictures, moving cast and finally the canvas with
 * its buttons. The root node carries the components, and the references they need are filled in as
 * the parts are made. HomeScene uses those references in OnEnable and Start, so all of them must
 * be set before these run. On the canvas the order of creation matters, since later parts lie
 * above earlier ones.
 */
#include "engine/render/staging.h"
#include "engine/skeleton/skeleton.h"
#include "module/core/button_staging.h"
#include "module/native/logo.h"
#include "module/resolution/camera_auto_aspect.h"
#include "shell/more_app/more_app_staging.h"
#include "shell/scenes/home_scene.h"
#include "shell/scenes/home_sound.h"
#include "shell/scenes/logo_scene.h"
#include "shell/scenes/shell_scenes.h"

using namespace Vorla::Module;
using namespace Vorla::Module::CommonScene;
using Nubari::Script::_03::Home::HomeSound;

namespace {

// The orders rise from the garden through the logo to the cast; the babies take kCastOrder + 1,
// that is 11.
constexpr int kGardenOrder = 1;
constexpr int kLogoOrder = 2;
constexpr int kCastOrder = 10;

// Plays the animations in turn, for ever.
void Perform(Skeleton* actor, std::vector<std::string> animations) {
    // The name is copied before the rotation moves it to the end. From wave, talk, point this
    // plays wave and passes on talk, point, wave, so the list never runs out. It must not be
    // empty, and a name listed twice in a row plays twice.
    const std::string next = animations.front();
    std::rotate(animations.begin(), animations.begin() + 1, animations.end());
    actor->Play(next, false, actor->Bind([actor, animations] { Perform(actor, animations); }));
}

void AddBaby(const char* name, Vec2 place, std::vector<std::string> animations) {
    Skeleton* baby = AddSkeleton(nullptr, "cast/baby", place, kCastOrder + 1, name);
    baby->GetNode()->SetLocalScale(0.76f);
    Perform(baby, std::move(animations));
}

void AddCast() {
    Skeleton* vovud = AddSkeleton(nullptr, "cast/vovud", {4.98f, -2.8f}, kCastOrder);
    // The negative x scale mirrors the figure without changing its size.
    vovud->GetNode()->SetLocalScale({-0.78f, 0.78f});
    Perform(vovud, {"wave", "talk", "point", "idle", "clap", "idle", "laugh", "idle"});

    AddBaby("mipa", {-3.85f, -3.2f}, {"clap", "clap", "look_around", "giggle", "idle"});
    AddBaby("tumo", {-2.1f, -2.85f}, {"wave", "wave", "idle", "joy", "idle", "clap"});
    AddBaby("dano", {1.95f, -2.85f}, {"laugh", "idle", "wave", "bounce", "look_around"});
    AddBaby("zuo", {3.6f, -3.25f}, {"bounce", "giggle", "idle", "reach", "wave", "idle"});
}

}  // namespace

void BuildHomeScene(Action atTitle) {
    Resolution::AddFittedCamera();
    Node* root = Node::Create("HomeScene");
    root->Add<DataInitializer>();
    auto* sound = root->Add<HomeSound>();
    // HomeSound registers the sounds in Awake only if they are set by then, and its Start calls
    // atTitle before playing the music, so both are assigned here.
    sound->soundSourceData = Sound::SoundSourceData::Load("title");
    sound->atTitle = std::move(atTitle);

    auto* home = root->Add<HomeScene>();
    home->nextSceneName = "04.Intro";
    home->popups = root->Add<HomePopups>();

    AddPicture(nullptr, "CommonScene/home_back");
    AddSkeleton(nullptr, "CommonScene/home_spine/home_SkeletonData", {0, 0}, kGardenOrder)
        ->Play("idle", true);
    Native::Logo::Add(nullptr, {0, 1.95f}, 0.76f, kLogoOrder)->Ripple().SetDelay(2).SetLoops(kForever);
    AddCast();

    Node* canvas = AddCanvas()->GetNode();
    // The back and settings buttons are created before the block and so lie beneath it while the
    // popup chain runs.
    home->backButton = Core::AddCornerButton(canvas, "back", Anchor::kTopLeft);
    home->backButton->GetNode()->Add<Core::BackKey>();
    home->settingButton = AddButton(canvas, "Settings", "common/ui/button_settings",
                                    Place::Around(Anchor::kTopRight, {-72, -72}));

    // The play button lies above the block, so that a slow download never keeps a child waiting.
    home->popups->hiddenBlock = AddCover(canvas, "HiddenBlock")->GetNode();
    home->playButton = AddButton(canvas, "EnterGame", "CommonScene/button_start", Place::Centered({0, -205}));
    home->playButton->onClick.Wire(sound->Bind(&HomeSound::PlayButtonSound));

    // Created after the block, so the ads lie above it just as the play button does.
    home->sideAds = MoreApp::AddSideAds(canvas);
}
