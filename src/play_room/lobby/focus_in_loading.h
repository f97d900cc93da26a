#pragma once

#include "engine/prelude.h"

/// The circle that closes on a spot as the play room leaves for an activity.
class FocusInLoading : public Component {
public:
    void InitFocus();
    void InFocus(Vec2 pos, const Action& callback = {});

    /// At scale 1 it frames the spot.
    Ref<Node> focus;
};
