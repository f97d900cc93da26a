#pragma once

#include <array>

#include "activities/bath/bath.h"
#include "framework/staging/guide_staging.h"

class TendraScratch;

/// A close-up of the pass's two paints side by side: the child rubs them together until the mixed colour
/// shows.
class Bath02Popup : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* area) override;
    void OnDrag(Node* area) override;
    void OnRelease(Node* area) override;
    void StartSequence() override { SetGuide(SetTouchGuide01()); }
    void StopSequence() override;

    /// The share of the sheet that must be mixed before a release closes the popup.
    static constexpr float kEnough = 0.3f;

    Ref<CommonPopup> popup;
    Ref<HandsGuideDragTwoSide> hand;
    std::array<Ref<Node>, 2> paintPos;
    std::array<Ref<SpriteRenderer>, 3> paintImage;
    Ref<TendraScratch> scratch;
    /// Follows the finger. Its child at each colour set holds that set's particles.
    Ref<Node> point;
    /// The palette under the paints.
    Ref<SpriteRenderer> paint;
    Ref<UserInput> input;
    /// The picture of the sheet's brush, read when the popup first opens.
    std::string brush;

private:
    void Begin() override;
    Routine Open();
    Sequence SetTouchGuide01();
    void SetSparkle(bool on) const;

    std::array<int, 2> indexTemp{};
};
