/*
 * Holds the coroutines that load scenes behind the progress bar or the sprite screen, the gate
 * that puts an interstitial or a network dialog before an action, and a few helpers for random
 * numbers and coordinates. The public load methods only start a routine and return; the result
 * comes through the callback, after the loading screen has been hidden. The loading screens are
 * shared through ScreenEffectManager.
 */
#include "framework/toolbox/util.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "framework/data/tendra_game_data.h"
#include "module/localize/localize_resource_manager.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "shell/popup/message_popups.h"
#include "shell/popup/popup_manager.h"
#include "shell/server/admob_controller.h"

using Vorla::Module::Localize::LocalizeResourceManager;
using Vorla::Module::Popup::Exception;
using Vorla::Module::Popup::PopupManager;
using Vorla::Module::ScreenEffect::ScreenEffectManager;

namespace {

constexpr int kProgressFrameRate = 10;
constexpr float kSliderMoveAmount = 0.05f;
/// The bar creeps this far before the load begins, so that even a quick load is seen to progress.
constexpr float kCreepEnd = 0.5f;
constexpr float kCreepStep = 0.025f;
constexpr float kCreepInterval = 0.01f;
constexpr float kFullBarSeconds = 0.2f;
constexpr int kSpriteFrameRate = 5;
constexpr float kSpriteSeconds = 1;
constexpr float kCanvasOrigin = 0.92f;

auto* LoadingScreens() {
    return ScreenEffectManager::Instance()->Extension();
}

// Takes its arguments by value, because the routine goes on after its caller has returned and
// references could dangle.
Routine CLoadWithProgress(std::string scene, Action loadComplete) {
    co_await NextFrame();
    const Ref<Slider> slider = LoadingScreens()->ShowLoadingProgress(
        TendraGameData::Instance()->GetBabyName(), false, kProgressFrameRate, kSliderMoveAmount);
    if (!slider) co_return;
    // From an empty bar this takes about twenty steps of 0.025, with at least 0.01 seconds between
    // them.
    while (slider->Value() < kCreepEnd) {
        slider->SetValue(slider->Value() + kCreepStep);
        co_await Seconds(kCreepInterval);
    }

    const std::shared_ptr<SceneLoad> load = Use<Scenes>().Load(scene);
    // Holds the new scene back until the bar has been filled; the loop below must release it, or
    // isDone would never come.
    load->allowActivation = false;
    while (!load->isDone) {
        // Lower values are skipped, since the bar already stands at half and would jump back.
        if (load->progress > kCreepEnd) slider->SetValue(load->progress);
        if (load->progress >= SceneLoad::kReadyProgress) {
            load->allowActivation = true;
            // Overrides the value set just above in the same frame, so the bar stays full while
            // the scene is activated.
            slider->SetValue(1);
        }
        co_await NextFrame();
    }

    // The old scene played on behind the bar, and may have begun a fade that ended with it.
    ScreenEffectManager::Instance()->Fade()->SetAlpha(0);
    // Leaves the full bar in view for a moment before it goes.
    co_await Seconds(kFullBarSeconds);
    LoadingScreens()->HideLoadingProgress(0);
    loadComplete();
}

// The plain load: the scene may come up as soon as it is ready, and the sprite screen is hidden
// before `loadComplete` runs.
Routine CLoad(std::string scene, Action loadComplete) {
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Use<Scenes>().Load(scene);
    while (!load->isDone) co_await NextFrame();
    LoadingScreens()->HideLoadingSprite(0);
    loadComplete();
}

Routine CDelay(float delay, Action cb) {
    co_await Seconds(delay);
    cb();
}

}  // namespace

void Util::LoadSceneAsyncWithProgress(const std::string& scene, Action loadComplete) {
    Log::Info("LoadSceneAsync : {}", scene);
    StartRoutine(CLoadWithProgress(scene, std::move(loadComplete)));
}

void Util::LoadSceneAsyncWithSprite(const std::string& scene, const Action& /*loadComplete*/) {
    LoadingScreens()->ShowLoadingSprite(TendraGameData::Instance()->GetBabyName(), kSpriteFrameRate, true);
    // The load begins only after this second, so the sprite screen is seen for at least that long,
    // however quick the load.
    DelayCallback(kSpriteSeconds, Bind([this, scene] { LoadSceneAsync(scene); }));
}

void Util::LoadSceneAsync(const std::string& scene, Action loadComplete) {
    StartRoutine(CLoad(scene, std::move(loadComplete)));
}

RoutineHandle Util::DelayCallback(float delay, Action cb) {
    return StartRoutine(CDelay(delay, std::move(cb)));
}

bool Util::IsInternetConnect() {
    // Reads a stored setting and sends no request of its own.
    return Use<Settings>().GetBool("network_reachable");
}

void Util::InternetErrorPopup(Action onClosed) {
    LocalizeResourceManager* strings = LocalizeResourceManager::Instance();
    Exception* popup = PopupManager::Instance()->Extension()->CreateInternetExceptionOrNull(
        strings->GetDefaultStringByKey("internet_error"), strings->GetDefaultStringByKey("confirm"),
        [] { PopupManager::Instance()->DestroyPopup(); });
    if (!popup) return;
    // This one does not quit: its button is the way on.
    popup->confirmButton->GetNode()->SetName("Confirm");
    popup->HideExitButton();
    // Hung on the popup's destruction and not on its button, so that every way of closing it leads
    // on.
    popup->onDestroyed.Add(std::move(onClosed));
}

void Util::AfterInterstitial(Action next, const Action& hush) {
    // Both conditions count: without a network but with no ad due, the call takes the ordinary way
    // below.
    if (!IsInternetConnect() && AdmobController::IsInterstitialDue()) {
        AdmobController::PassInterstitial();
        hush();
        InternetErrorPopup(std::move(next));
        return;
    }
    // Silence comes before the ad is asked for. The dialog branch above never touches the master
    // volume, so it has nothing to restore.
    Use<Audio>().SetMasterVolume(0);
    hush();
    AdmobController::ShowInterstitialAds(Action::SelfContained([next = std::move(next)] {
        next();
        // Comes after `next`, which therefore runs muted. The volume returns to full, not to an
        // earlier value.
        Use<Audio>().SetMasterVolume(1);
    }));
}

std::vector<int> Util::GetRandomArray(int length, int min, int max) {
    std::vector<int> values;
    // The smaller bound keeps the loop finite, as repeats are drawn again: a length of 5 from 0 up
    // to 3 gives the three numbers 0, 1 and 2 in random order. An empty range gives an empty list.
    while (std::ssize(values) < std::min(length, max - min)) {
        const int value = Random::Int(min, max);
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    return values;
}

// Goes from canvas to screen and from there to the world. Without a main camera the answer is the
// origin, which a caller can't tell from a real hit there.
Vec2 Util::ScreenPointToWorldPointInRectangle(const Node* targetRect, const Canvas* targetCanvas) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(targetCanvas->WorldToScreen().Point(targetRect->Position()))
                  : Vec2(0);
}

Vec2 Util::WorldPointToScreenPoint(Vec2 targetPosition, const Canvas* targetCanvas) {
    // The origin lies at 0.92 of the view on both axes, so most visible points come out negative:
    // the middle of a canvas 1000 wide gives (0.5 - 0.92) * 1000 = -420.
    return (Camera::Main()->WorldToViewport(targetPosition) - kCanvasOrigin) * targetCanvas->Size();
}
