#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace MoreApp {

/// Passes the drags on its node to a scroll view, and tells of them.
class ScrollEvent : public PointerHandler {
public:
    Ref<ScrollView> scrollBannerHorizontal;
    Action onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override { return false; }
    bool TakesDrag(Vec2 direction) const override { return scrollBannerHorizontal->TakesDrag(direction); }

    void OnBeginDrag(const PointerEvent& event) override {
        scrollBannerHorizontal->OnBeginDrag(event);
        onBeginDrag();
    }
    void OnDrag(const PointerEvent& event) override {
        scrollBannerHorizontal->OnDrag(event);
        onDrag();
    }
    void OnEndDrag(const PointerEvent& event) override {
        scrollBannerHorizontal->OnEndDrag(event);
        onEndDrag();
    }
};

/// Keeps its rectangle as wide, or as high, as another.
class FollowRectTransformSize : public Component {
public:
    Ref<RectTransform> target;
    bool followWidth = true;
    bool followHeight = true;

protected:
    void Update() override {
        RectTransform* own = RectOf(this);
        own->SetSize(
            {followWidth ? target->Width() : own->Width(), followHeight ? target->Height() : own->Height()});
    }
};

}  // namespace MoreApp
