/*
 * Shows the screen effects at work: one component moves between sample scenes under a chosen
 * effect, and two others try out the focus effect. The chosen type is kept in ScreenData, outside
 * the component, so each scene picks up what the last one set. Callbacks that must survive the
 * change of scene hold no pointer to the component, while those of the focus test are bound to it.
 */
#include "samples/screen_effect_samples.h"

#include <algorithm>

#include "framework/data/tendra_game_data.h"
#include "module/screen_effect/screen_effect_manager.h"

namespace Vorla::Module::ScreenEffect {
namespace {

using Type = ScreenData::ScreenEffectType;

constexpr float kLoadingFrameRate = 10;
constexpr float kSliderStep = 0.05f;
/// How long a loading screen stays up once the next scene is there.
constexpr float kLoadingHold = 3;
constexpr float kFocusSeconds = 1;
/// A notch of the wheel moves the scroll axis this far.
constexpr float kAxisPerNotch = 0.1f;

ScreenEffectManager* Manager() {
    return ScreenEffectManager::Instance();
}

// These outlive the scene that asks for them, so they hold nothing of it.
void FadeBackIn() {
    // Fading the effect out uncovers the new scene, which is why a function that brings the
    // picture back calls FadeOut.
    Manager()->Extension()->FadeOut();
}

void HideSpine() {
    Manager()->SetCanvasCamera();
    Manager()->Extension()->HideLoadingSpine(kLoadingHold);
}

void HideProgress() {
    Manager()->Extension()->HideLoadingProgress(kLoadingHold);
}

void HideFrames() {
    Manager()->Extension()->HideLoadingSprite(kLoadingHold);
}

Vec2 PointerOnScreen() {
    return Engine::Input::PointerPosition();
}

}  // namespace

void SampleTest::Awake() {
    _curSceneName = Use<Scenes>().Current();
    const auto found = std::ranges::find(sampleSceneNames, _curSceneName);
    // A scene that is not in the list gets -1. The back button is then hidden, and the next
    // button, if the list has entries, leads to the first.
    _curSceneIndex =
        found == sampleSceneNames.end() ? -1 : static_cast<int>(found - sampleSceneNames.begin());
    prevButton->onClick.Add(Bind([this] { OnMoveToScene(_curSceneIndex - 1); }));
    nextButton->onClick.Add(Bind([this] { OnMoveToScene(_curSceneIndex + 1); }));
    // Of three scenes, the first hides the back button and the last hides the next button.
    prevButton->GetNode()->SetActive(_curSceneIndex > 0);
    nextButton->GetNode()->SetActive(_curSceneIndex < static_cast<int>(sampleSceneNames.size()) - 1);
    Manager()->SetEnabled(true);
}

void SampleTest::Start() {
    _curScreenEffectType = ScreenData::curScreenEffectType();
    // Set without notifying, as this only shows the stored choice and does not make a new one.
    dropdown->SetValueWithoutNotify(static_cast<int>(_curScreenEffectType));
    dropdown->onValueChanged.Add(Bind([this] { OnDropDownChanged(dropdown); }));
}

void SampleTest::OnDropDownChanged(Dropdown* changed) {
    // The value is cast straight to the type, so the dropdown's entries must stand in the order of
    // the enum.
    _curScreenEffectType = static_cast<Type>(changed->Value());
    ScreenData::curScreenEffectType() = _curScreenEffectType;
}

void SampleTest::OnMoveToScene(int index) {
    if (index < 0 || index >= static_cast<int>(sampleSceneNames.size())) return;
    const std::string scene = sampleSceneNames[index];
    // Holds its own copy of the name, since the component may be gone when the load runs.
    const Action load = Action::SelfContained([scene] { Use<Scenes>().Load(scene); });
    ScreenExtension* effects = Manager()->Extension();
    switch (_curScreenEffectType) {
        // The fade and the spine screen are given the load to run themselves; the other two are
        // shown first and the load is called right after.
        case Type::Fade: effects->FadeInWithWhite(load, [] { FadeBackIn(); }); break;
        case Type::LoadingSpine: effects->ShowLoadingSpine(load, [] { HideSpine(); }); break;
        case Type::LoadingProgress:
            effects->ShowLoadingProgress(TendraGameData::Instance()->GetBabyName(), true, kLoadingFrameRate,
                                         kSliderStep, [] { HideProgress(); });
            load();
            break;
        case Type::LoadingAnimation:
            effects->ShowLoadingSprite(TendraGameData::Instance()->GetBabyName(), kLoadingFrameRate, true,
                                       [] { HideFrames(); });
            load();
            break;
        // For other types nothing happens at all, not even the load.
        default: break;
    }
}

void FocusTest1::Update() {
    // One focus effect at a time: input is ignored until the running one has called back.
    if (_isFocusing) return;
    const bool left = Engine::Input::PointerHeld() && Engine::Input::MousePresent();
    if (left && _focusOut) {
        // Set before the call, so that a callback that came at once could not have its reset
        // overwritten.
        _isFocusing = true;
        Manager()->Extension()->FocusIn(PointerOnScreen(), kFocusSeconds, focusInAnimationCurve, focusTexture,
                                        Bind([this] {
                                            _focusIn = true;
                                            _isFocusing = false;
                                        }));
    }
    if (Engine::Input::RightButtonHeld() && _focusIn) {
        _isFocusing = true;
        Manager()->Extension()->FocusOut(PointerOnScreen(), kFocusSeconds, kDefaultEase, focusTexture,
                                         Bind([this] {
                                             _isFocusing = false;
                                             _focusOut = true;
                                         }));
    }
}

void FocusTest2::Start() {
    Focus* focus = Manager()->Focus();
    focus->Change(kStartSize, 0);
    focus->SetAlpah(1);
    focus->SetTexture2D(texture2D);
}

void FocusTest2::Update() {
    // The size adds up over the frames and is held between 0 and kLargest. One notch at a
    // wheelSpeed of 2 moves it by 0.2.
    _scroll = std::clamp(_scroll + Engine::Input::Wheel().y * kAxisPerNotch * wheelSpeed, 0.f, kLargest);
    Focus* focus = Manager()->Focus();
    focus->SetSize(_scroll);
    focus->SetPosition(PointerOnScreen());
}

}  // namespace Vorla::Module::ScreenEffect
