#pragma once

#include <array>

#include "activities/bath/bath.h"
#include "framework/staging/guide_staging.h"

class TendraScratch;

/// The child finger-paints a picture on the tiles in the mixed colour, and says with the done button when
/// it is finished.
class Bath02Draw : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* area) override;
    void OnDrag(Node* area) override;
    void OnRelease(Node* area) override;
    void StartSequence() override { SetGuide(SetTouchGuide01(kGuideDelay, kForever)); }
    void StopSequence() override;
    /// The done button is pressed.
    void HideDoneButton(Node* button);

    /// The share of the painting after which the done button comes.
    static constexpr float kEnough = 0.3f;

    Ref<HandsGuideDragTwoSide> hand;
    /// The painting of each colour set.
    std::array<Ref<TendraScratch>, 3> scratch;
    /// The pictures that the sheets reveal, and the brush they paint with.
    std::array<std::string, 3> pictures;
    std::string brush;
    Ref<Node> point;
    Ref<UserInput> input;
    /// Waits above the view; its first child is the button.
    Ref<Node> doneButton;
    Curve curve{{0, 0}, {0.5f, 1}, {1, 0}};

    bool IsButtonShown() const { return !checkButton; }
    const TendraScratch* Sheet() const { return scratch[colorIndex]; }

private:
    void Begin() override;
    Sequence SetTouchGuide01(float delay, int loop);
    void SetSparkle(bool on) const;
    void ShowDoneButton();

    int colorIndex = 0;
    bool checkButton = true;
    /// Read when first needed: reading a picture's pixels takes long.
    std::array<TexturePtr, 3> _pixels;
    TexturePtr _brush;
};
