/*
 * Backs three sample scenes, for localized resources, touch input and popups; two of the classes
 * are both called SampleScene and are told apart by namespace. The first loads a bundle and then
 * looks up texts and pictures by typed name. The second listens to two input areas while it is
 * enabled and gives the InputManager a boundary, which it withdraws on disable. The third pairs
 * open and close buttons with popups by index.
 */
#include "samples/module_samples.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "module/input/input_manager.h"
#include "module/localize/localize_resource_manager.h"

namespace Vorla::Module::Localize {

void SampleScene::Awake() {
    tempNextScene->SetActive(false);
}

void SampleScene::Start() {
    LocalizeResourceManager::Instance()->LoadBundleProcess(
        [](float /*progress*/) {}, Bind([this](bool /*loaded*/, const bundleRequestError& /*error*/) {
            // The text data is asked for before the node is shown, and the node stays hidden while
            // the bundle is loading.
            LocalizeResourceManager::Instance()->LoadTextDataFromBundle("text_sample");
            tempNextScene->SetActive(true);
        }));
}

void SampleScene::LoadStringFromInputField() {
    // Any words may be typed here, so one that is no key is no fault of the game's: it only shows nothing.
    const LocalizeResourceManager* texts = LocalizeResourceManager::Instance();
    const std::string& key = inputFieldForString->GetText();
    if (!texts->HasStringKey(key)) Log::Info("no text for the key \"{}\"", key);
    // An unknown key also clears the text of an earlier lookup.
    resultText->SetText(texts->HasStringKey(key) ? texts->GetStringByKey(key) : "");
}

void SampleScene::LoadTextureFromInputField() {
    // Each lookup sets the enabled state anew: a name without a picture hides the image, and a
    // later one with a picture brings it back.
    resultImage->sprite =
        LocalizeResourceManager::Instance()->GetSpriteByName(inputFieldForTexture->GetText());
    resultImage->SetNativeSize();
    // An image without a picture would show as a plain rectangle.
    resultImage->SetEnabled(static_cast<bool>(resultImage->sprite));
}

}  // namespace Vorla::Module::Localize

namespace Vorla::Module::Input {

void SampleScene::OnEnable() {
    InputManager::Instance()->SetMovableBoundary(movableInput);
    // Added on each enable, so OnDisable has to remove them; otherwise a second enable would make
    // each event arrive twice.
    for (UserInput* input : {rectInput.Get(), polygonInput.Get()}) {
        input->onPress.Add(Bind(&SampleScene::OnPressInput));
        input->onRelease.Add(Bind(&SampleScene::OnReleaseInput));
        input->onDrag.Add(Bind(&SampleScene::OnDragInput));
    }
}

// The boundary goes too: it would otherwise bound the drags of the next scene.
void SampleScene::OnDisable() {
    for (UserInput* input : {rectInput.Get(), polygonInput.Get()}) {
        if (input) input->RemoveAllListeners();
    }
    InputManager* manager = InputManager::Instance();
    // Another boundary may have been set since, and that one is left in place.
    if (manager->MovableBoundary() == movableInput.Get()) manager->SetMovableBoundary(nullptr);
}

void SampleScene::OnPressInput(UserInput* input) {
    input->GetNode()->Get<SpriteRenderer>()->color = Color{0, 1, 0, 1};
    Log::Info("Press. IsEnter : {}", input->IsEnter());
}

void SampleScene::OnReleaseInput(UserInput* input) {
    input->GetNode()->Get<SpriteRenderer>()->color = Color{0, 0, 1, 1};
    Log::Info("Release. IsEnter : {}", input->IsEnter());
}

void SampleScene::OnDragInput(UserInput* input) {
    Log::Info("Drag. : {}", input->GetNode()->Name());
}

void SampleScene::Update() {
    InputManager* manager = InputManager::Instance();
    // Without this, a position would be logged in frames with no input too.
    if (manager->GetState() == InputManager::State::None) return;
    const Vec2 at = manager->GetInputWorldPosition();
    Log::Info("[input position]  3d: ({:.2f}, {:.2f}, 0.00),  2d : ({:.2f}, {:.2f})", at.x, at.y, at.x, at.y);
}

}  // namespace Vorla::Module::Input

namespace Vorla::Module::Core {

void BackKeySampleScene::Awake() {
    for (const Ref<Node>& popup : testPopups) popup->SetActive(false);
    for (int i = 0; i < static_cast<int>(popupOpenBtns.size()); ++i) {
        // `i` is captured by value, so each button keeps its own index. A button beyond the last
        // popup makes at() throw std::out_of_range, but only when it is clicked.
        popupOpenBtns[i]->onClick.Add(Bind([this, i] { OpenTestPopup(i); }));
    }
    for (int i = 0; i < static_cast<int>(popupCloseBtns.size()); ++i) {
        popupCloseBtns[i]->onRelease.Add(Bind([this, i] { CloseTestPopup(i); }));
    }
}

void BackKeySampleScene::OpenTestPopup(int idx) {
    testPopups.at(idx)->SetActive(true);
}

void BackKeySampleScene::CloseTestPopup(int idx) {
    testPopups.at(idx)->SetActive(false);
}

}  // namespace Vorla::Module::Core
