/*
 * Runs the colour gate: DrawQuestion picks an order and writes it into the title,
 * OnTouchColorButton collects the taps, and the third tap decides. A right answer goes to the
 * success callback, which has to close the gate. A wrong one shakes the panel first and is counted
 * after that.
 */
#include "shell/popup/kidslock.h"

#include "module/localize/localize_resource_manager.h"
#include "shell/popup/popup_manager.h"

namespace Vorla::Module::Popup {
namespace {

constexpr int kShuffleRounds = 10;
constexpr int kAttempts = 3;

// `x` is a position to reach, not a step. The last leg ends at 0, after 0.3 seconds in all.
struct ShakeLeg {
    float x;
    float seconds;
};
constexpr std::array<ShakeLeg, 4> kShake{{{-10, 0.05f}, {10, 0.1f}, {-10, 0.1f}, {0, 0.05f}}};

}  // namespace

void Kidslock::Awake() {
    PanelPopup::Awake();
    for (int i = 0; i < kCircleCount; ++i) {
        Circles()[i]->onRelease.Add(Bind([this, i] { OnTouchColorButton(Circles()[i], i); }));
    }
}

void Kidslock::ResetPadding() {
    RectTransform* title = RectOf(titleText);
    // Depths are counted down from the panel's top: a title 60 high puts the row at 67 + 60 + 42 =
    // 169.
    const float rowDepth = Margin::kTop + title->Height() + Margin::kGap;
    title->anchoredPosition.y = -Margin::kTop;
    buttonsRect->anchoredPosition.y = -rowDepth;
    RectOf(backgroundImage)->sizeDelta = {
        std::max(title->Width() + 2 * Margin::kSide, buttonsRect->Width() + 2 * Margin::kNarrowSide),
        rowDepth + buttonsRect->Height() + Margin::kBottom};
}

void Kidslock::SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue) {
    _contents = std::move(contents);
    _colorNames = {std::move(yellow), std::move(green), std::move(blue)};
    DrawQuestion();
}

// Clears the marks of the last attempt but keeps _wrongCount, so misses add up from question to
// question.
void Kidslock::ResetQuestion() {
    for (CustomUIButton* circle : Circles()) {
        circle->SetPlayedOnce(false);
        circle->scaleTarget->color = ACTIVE_COLOR;
    }
    DrawQuestion();
}

void Kidslock::DrawQuestion() {
    // Swapping within a full list keeps each colour in it once. An order of {2, 0, 1} reads blue,
    // yellow, green.
    _correctList = {0, 1, 2};
    for (int i = 0; i < kShuffleRounds; ++i) {
        std::swap(_correctList[Random::Int(0, kCircleCount)], _correctList[i % kCircleCount]);
    }
    const auto name = [this](int place) { return _colorNames[_correctList[place]]; };
    titleText->SetText(Localize::FormatText(_contents, {name(0), name(1), name(2)}));
    _touchList.clear();

    const auto circles = Circles();
    // Only the order among siblings changes. Each circle keeps its index, so the answer stays the
    // same.
    for (int i = 0; i < kShuffleRounds; ++i) Random::Pick(circles)->GetNode()->SetSiblingIndex(0);
}

void Kidslock::OnTouchColorButton(CustomUIButton* btn, int index) {
    // Until the shake ends, _touchList still holds the wrong answer, and a further tap would be
    // judged with it.
    if (_shake.IsActive()) return;
    btn->scaleTarget->color = INACTIVE_COLOR;
    _touchList.push_back(index);
    if (_touchList.size() < _correctList.size()) return;
    if (IsEqualList(_touchList, _correctList)) {
        _successCallback(this);
    } else {
        ShakeNo();
    }
}

void Kidslock::ShakeNo() {
    RectTransform* rect = RectOf(this);
    const Sequence shake(this);
    for (const ShakeLeg& leg : kShake) {
        shake.Append(Tweens::Field(rect, rect->anchoredPosition.x, leg.x, leg.seconds).SetEase(Ease::Linear));
    }
    _shake = shake.OnComplete(Bind([this] {
        // Misses 1 and 2 bring a new question; the third acts as a tap on the exit button.
        if (++_wrongCount < kAttempts) {
            ResetQuestion();
        } else {
            exitButton->onComplete.Invoke();
        }
    }));
}

void Parentgate::Open(Action onSuccess, Action onClose, int track) {
    const auto* texts = Localize::LocalizeResourceManager::Instance();
    PopupManager* manager = PopupManager::Instance();
    const PopupCallback success = manager->Bind([manager, onSuccess = std::move(onSuccess)] {
        // DestroyPopup raises onDestroyed, so closing first is what lets onClose run before
        // onSuccess.
        manager->DestroyPopup();
        onSuccess();
    });
    PopupBase* gate = manager->Extension()->CreateKidslockOrNull(
        texts->GetStringByKey("parents_gate"), texts->GetStringByKey("yellow"),
        texts->GetStringByKey("green"), texts->GetStringByKey("blue"), success, track, false);
    if (gate) gate->onDestroyed.Add(std::move(onClose));
}

}  // namespace Vorla::Module::Popup
