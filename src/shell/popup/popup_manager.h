#pragma once

#include <memory>

#include "module/core/singleton.h"
#include "shell/popup/popup_extension.h"
#include "shell/popup/toast.h"

namespace Engine {
class Canvas;
}

namespace Vorla::Module::Popup {

/// Keeps the open dialogs on a stack, over a dimmed screen and through changes of scene.
///
/// Popups of one track replace each other: opening one hides the one before, and closing it closes those
/// under it too, down to the first that `canRewind`, which shows again.
class PopupManager : public Core::PersistentSingleton<PopupManager> {
public:
    /// In front of everything, the input blocker too.
    static constexpr int kSortingOrder = 31000;

    /// Null for a type that is none. `endCallback` gets the popup before it starts to grow.
    PopupBase* CreatePopup(EType type, const PopupCallback& endCallback = {}, int track = kNoTrack,
                           bool canRewind = false);
    /// Closes the newest popup.
    void DestroyPopup();
    int ActiveCount() const { return static_cast<int>(_popupStack.size()); }
    /// Null when none is open.
    PopupBase* Top() const { return _popupStack.empty() ? nullptr : _popupStack.back().Get(); }

    /// The ready-made dialogs.
    PopupExtension* Extension();
    Toast* CreateToast();

    void CreatePanel();
    static void SetCanvasCamera(Canvas* canvas);

protected:
    void Awake() override;

private:
    void RewindTrack(int track);

    Ref<Canvas> _popupCanvas;
    Ref<Node> _darkBg;
    Ref<Node> _popupRoot;
    Ref<Node> _toastRoot;
    std::vector<Ref<PopupBase>> _popupStack;
    std::unique_ptr<PopupExtension> _extension;
};

}  // namespace Vorla::Module::Popup
