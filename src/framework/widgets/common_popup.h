#pragma once

#include "engine/prelude.h"

namespace Engine {
class Renderer;
}

/// A panel that pops up over the dimmed scene, for a close-up game.
class CommonPopup : public Component {
public:
    /// `act` is kept, and runs when the popup has closed again.
    virtual void PopupIn(Action act = {});
    /// Once closed it runs what `PopupIn` was given, and then `act`.
    virtual void PopupOut(Action act = {});

    Ref<Renderer> background;
    /// The panel, which holds the content.
    Ref<Node> popup;
    float duration = 0.5f;

protected:
    Action callback;
};
