#pragma once

#include <array>

#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// The parental gate: three circles to be tapped in the order that a sentence names.
/// A circle's index is its colour: 0 yellow, 1 green, 2 blue.
class Kidslock : public PanelPopup {
public:
    static constexpr int kCircleCount = 3;
    static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
    static constexpr Color INACTIVE_COLOR{0.75f, 0.75f, 0.75f, 1};

    Ref<Text> titleText;
    Ref<CustomUIButton> circle1Button, circle2Button, circle3Button;
    Ref<RectTransform> buttonsRect;

    /// `contents` holds "{0}", "{1}" and "{2}" for the colours, in a new order each time.
    void SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue);
    void ResetQuestion();
    void SetCircle1Sprite(const Sprite& sprite) { circle1Button->scaleTarget->sprite = sprite; }
    void SetCircle2Sprite(const Sprite& sprite) { circle2Button->scaleTarget->sprite = sprite; }
    void SetCircle3Sprite(const Sprite& sprite) { circle3Button->scaleTarget->sprite = sprite; }
    void AddListenerSuccess(PopupCallback callback) { _successCallback = std::move(callback); }

    void OnTouchColorButton(CustomUIButton* btn, int index);
    static bool IsEqualList(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

    void ResetPadding() override;

protected:
    void Awake() override;

private:
    std::array<CustomUIButton*, kCircleCount> Circles() const {
        return {circle1Button, circle2Button, circle3Button};
    }
    void DrawQuestion();
    void ShakeNo();

    std::string _contents;
    std::array<std::string, kCircleCount> _colorNames;
    std::vector<int> _correctList{0, 1, 2};
    std::vector<int> _touchList;
    int _wrongCount = 0;
    PopupCallback _successCallback;
    Tween _shake;
};

/// Opens the gate in the player's language.
namespace Parentgate {

/// `onClose` runs however the gate closes; `onSuccess` after it, when the answer was right.
void Open(Action onSuccess, Action onClose = {}, int track = kNoTrack);

}  // namespace Parentgate
}  // namespace Vorla::Module::Popup
