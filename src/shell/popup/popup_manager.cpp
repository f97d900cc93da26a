/*
 * Opens and closes popups on one canvas that is built when first needed. Awake registers the
 * templates; CreatePopup instantiates one, pushes it and lets the caller fill it in, and
 * DestroyPopup pops it and leaves those beneath to RewindTrack. Toasts share the canvas but not
 * the stack.
 */
#include "shell/popup/popup_manager.h"

#include "engine/ui/canvas.h"
#include "shell/popup/popup_templates.h"

namespace Vorla::Module::Popup {
namespace {

constexpr float kOpenSeconds = 0.25f;

/// Awake on return, even while a scene is being built.
Node* InstantiateNow(const std::string& path, Node* parent) {
    const WakeAtOnceScope scope;
    return Use<Templates>().Instantiate(path, parent);
}

}  // namespace

void PopupManager::Awake() {
    PersistentSingleton::Awake();
    AddPopupTemplates();
}

PopupBase* PopupManager::CreatePopup(EType type, const PopupCallback& endCallback, int track,
                                     bool canRewind) {
    CreatePanel();
    const std::optional<std::string> path = PopupTemplatePath(type);
    if (!path) {
        Log::Warning("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.");
        return nullptr;
    }
    Node* node = InstantiateNow(*path, _popupRoot);
    auto* popup = node->Get<PopupBase>();
    _darkBg->SetActive(true);
    popup->trackNumber = track;
    popup->canRewind = canRewind;
    // Runs before the push, while Top is still the older popup. Just that one is compared: with
    // tracks 1 and 2 open in that order, a new popup of track 1 hides nothing.
    if (track != kNoTrack && Top() && Top()->trackNumber == track) Top()->GetNode()->SetActive(false);
    _popupStack.emplace_back(popup);

    endCallback(popup);
    Tweens::Scale(node, 1.f, kOpenSeconds).From(Vec2(0)).SetEase(Ease::OutBack);
    return popup;
}

void PopupManager::DestroyPopup() {
    if (_popupStack.empty()) {
        Log::Warning("삭제할 팝업이 없습니다.");
        return;
    }
    PopupBase* popup = Top();
    _popupStack.pop_back();
    if (popup->trackNumber != kNoTrack) RewindTrack(popup->trackNumber);
    // The popup is off the stack by now, so if a listener opens another one, the stack is not
    // empty below and the dim stays on.
    popup->onDestroyed.Invoke();
    popup->GetNode()->Destroy();
    if (_popupStack.empty()) _darkBg->SetActive(false);
}

void PopupManager::RewindTrack(int track) {
    // With A (can rewind), B and C on one track, closing C destroys B, then shows A and returns
    // before the pop, so A stays on the stack.
    for (; Top() && Top()->trackNumber == track; _popupStack.pop_back()) {
        if (Top()->canRewind) return Top()->GetNode()->SetActive(true);
        Top()->GetNode()->Destroy();
    }
}

PopupExtension* PopupManager::Extension() {
    if (!_extension) _extension = std::make_unique<PopupExtension>();
    return _extension.get();
}

Toast* PopupManager::CreateToast() {
    CreatePanel();
    Node* node = InstantiateNow(kToastPath, _toastRoot);
    node->Get<RectTransform>()->anchoredPosition = {0, Define::TOAST_BOTTOM_PADDING};
    return node->Get<Toast>();
}

void PopupManager::CreatePanel() {
    if (!_popupCanvas) {
        const Node* canvas = InstantiateNow(kPopupCanvasPath, GetNode());
        _popupCanvas = canvas->Get<Canvas>();
        // The indices follow the order in which BuildCanvas adds its children.
        _darkBg = canvas->Child(0);
        _popupRoot = canvas->Child(1);
        _toastRoot = canvas->Child(2);
    }
    // The canvas lives through a change of scene and its camera may not, so a missing one is
    // looked up at each call.
    if (!_popupCanvas->worldCamera) SetCanvasCamera(_popupCanvas);
}

void PopupManager::SetCanvasCamera(Canvas* canvas) {
    if (canvas) canvas->worldCamera = Camera::Main();
}

}  // namespace Vorla::Module::Popup
