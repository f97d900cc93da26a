/*
 * Turns a sideways drag into a knob sliding along a curve, and a release into one of four resting
 * places. OnDrag writes the goal `fakeTemp`, Update moves `temp` towards it, and PlaceKnob shows
 * `temp` on the curve. OnRelease takes over with a tween and shuts the input off; at the first
 * notch the input and the guide come back afterwards, at the others the popup closes.
 */
#include "activities/train/train03_popup.h"

#include "module/input/user_input.h"

namespace {

constexpr float kTilt = 15;
constexpr float kFollowShare = 0.1f;
constexpr int kSixths = 6;
constexpr float kSnapSeconds = 0.8f;
constexpr float kSecondsToClose = 0.5f;
constexpr float kNudgeDegrees = -4;
constexpr float kNudgeSeconds = 0.2f;
constexpr int kNudges = 4;

}  // namespace

void Train03Popup::Start() {
    temp = fakeTemp = 0;
    PlaceKnob(0);
}

void Train03Popup::PlaceKnob(float t) const {
    // The knob's overshoot as it settles must not leave the path.
    const float share = std::clamp(t, 0.f, 1.f);
    stick->SetLocalRotation(Lerp(kTilt, -kTilt, share));
    stick->SetPosition(bezier->GetPointAt(share, DrawBezier::kResolution));
    stickFake->SetLocalPosition(stick->LocalPosition());
}

void Train03Popup::PopupIn(Action act) {
    CommonPopup::PopupIn(std::move(act));
    input->SetEnabled(true);
    _sequence.RewindAndKill();
    _sequence = SetTouchGuide(kGuideSound);
}

Sequence Train03Popup::SetTouchGuide(const std::string& soundId) const {
    return NewGuide(this, soundId, kGuideDelay, kForever)
        .Append(Tweens::LocalRotate(pivot, kNudgeDegrees, kNudgeSeconds)
                    .SetRelative()
                    .SetEase(Ease::Linear)
                    .SetLoops(kNudges, LoopType::Yoyo));
}

void Train03Popup::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    _sequence.RewindAndKill();
    _isMove = true;
}

void Train03Popup::OnDrag(Node* /*sender*/) {
    PlaySoundNow("train_2_lever");
    const float from = pos[0]->Position().x;
    const float to = pos[1]->Position().x;
    // The first end must lie left of the second, for the clamp and for the division below. With
    // ends at -2 and 2, x = 1 gives 0.75.
    stickFake->SetX(std::clamp(stickFake->Position().x, from, to));
    fakeTemp = (stickFake->Position().x - from) / (to - from);
}

void Train03Popup::Update() {
    if (!_isMove || temp == fakeTemp) return;
    // Covers a tenth of what is left each frame: from 0 towards 1 it reaches 0.1, then 0.19.
    temp += (fakeTemp - temp) * kFollowShare;
    PlaceKnob(temp);
    temp = std::clamp(temp, 0.f, 1.f);
}

void Train03Popup::OnRelease(Node* /*sender*/) {
    _isMove = false;
    fakeTemp = temp;
    stickFake->SetLocalPosition(stick->LocalPosition());
    input->SetEnabled(false);
    const float released = temp;
    // A release at 0.55 gives 3.3, so sixth 3, notch 2 and a rest at 2/3. At 1 the product is 6,
    // which the minimum brings down to 5, for the last notch.
    const int sixth = std::min(static_cast<int>(released * kSixths), kSixths - 1);
    const bool pulled = sixth >= 1;
    if (pulled) {
        PlaySound("train_2_lever_hold");
        PlaySound("train_2_lever_particle");
        eff->SetActive(true);
    }
    // The sixths pair off into the notches: 0, 1 and 2, 3 and 4, 5.
    const int nearest = (sixth + 1) / 2;
    const float notch = static_cast<float>(nearest) / (kNotches - 1);
    Tweens::Float(released, notch, kSnapSeconds, Bind([this](float t) {
                      // Both move together, so Update finds no gap to close when the next press
                      // comes.
                      temp = fakeTemp = t;
                      PlaceKnob(t);
                  }))
        .SetEase(Ease::OutBack)
        .OnComplete(Bind([this, pulled] {
            if (pulled) {
                _sequence.RewindAndKill();
                DelayCallback(kSecondsToClose, Bind([this] { PopupOut(); }));
                return;
            }
            input->SetEnabled(true);
            _sequence = SetTouchGuide(kGuideSound);
        }));
}
