/*
 * Lets stickers be pulled from a strip and stuck on a spot or dropped. Begin wires the strip and
 * the done button to this class; the strip then hands over a sticker through GetSticker, Update
 * keeps it under the pointer, and OnRelease passes it to Stick, lets it fall or hides it.
 * PulseSpot, for a subclass to call once a sticker is put, brings the done button. OnClickDone
 * clears finish, after which grabs and releases are ignored, and calls Leave when the slide out is
 * over.
 */
#include "activities/art/sticker_step.h"

namespace {

constexpr float kFallDistance = 10;
constexpr float kFallDegrees = -20;
constexpr float kSpotPulseSeconds = 0.3f;
/// The strip's and the done button's slide out of view, after which the step goes on.
constexpr float kDoneLeaves = 0.8f;

}  // namespace

void StickerStep::Begin() {
    scrollBar->onClickSticker = Bind(&StickerStep::OnClickSticker);
    scrollBar->onDragSticker = Bind(&StickerStep::GetSticker);
    scrollBar->OnReleaseSticker = Bind(&StickerStep::OnRelease);
    doneButton->act = Bind(&StickerStep::OnClickDone);
    DelayCallback(StripDelay(), Bind([this] {
                      PlaySound("object_appear");
                      SlideIn(scrollBar->GetNode(), 0.5f, Bind([this] {
                                  SetTouch(true);
                                  StartSequence();
                              }));
                  }));
}

void StickerStep::StartSequence() {
    if (!pullGuide || !finish) return;
    SetGuide(NewGuide(this, "", kGuideDelay, kForever)
                 .AppendCallback(Bind(&StickerStep::ShowThePull))
                 .AppendInterval(kGuideHandSeconds)
                 .AppendCallback(Bind(&StickerStep::StopThePull)));
}

void StickerStep::StopSequence() {
    StopThePull();
    BaseLifeCycle::StopSequence();
}

void StickerStep::ShowThePull() {
    const float middle = scrollBar->mask->Center().y;
    const Node* nearest = nullptr;
    for (const Node* sticker : scrollBar->objects) {
        if (!nearest || std::abs(sticker->Position().y - middle) < std::abs(nearest->Position().y - middle))
            nearest = sticker;
    }
    if (!nearest) return;
    // If this ran twice with no StopThePull between, a second save would store 0 as the strip's
    // own speed and the strip would stand still for good, so the speed is saved just once per
    // hold.
    if (!_stripHeld) _stripSpeed = std::exchange(scrollBar->speed, 0.f);
    _stripHeld = true;
    pullGuide->startSpot->SetPosition(nearest->Position());
    pullGuide->GetNode()->SetActive(true);
}

void StickerStep::StopThePull() {
    if (!pullGuide) return;
    pullGuide->GetNode()->SetActive(false);
    if (std::exchange(_stripHeld, false)) scrollBar->speed = _stripSpeed;
}

void StickerStep::SetTouch(bool value) const {
    for (UserInput* input : scrollBar->GetNode()->GetAllInChildren<UserInput>(true)) input->SetEnabled(value);
}

void StickerStep::OnClickSticker() {
    PlaySound("object_select");
}

void StickerStep::GetSticker(int id, Node* sticker) {
    if (!finish) return;
    StopSequence();
    _itemObj = sticker;
    _itemInput = sticker->Get<UserInput>();
    _itemInput->Move(GetMouseWorldPosition());
    sticker->SetLocalRotation(0);
    sticker->Get<SpriteRenderer>()->sprite = Sprite::Find(itemSprite.at(id));
    Pulled(id);
}

void StickerStep::Update() {
    if (_itemObj && _itemInput) _itemInput->Move(GetMouseWorldPosition());
}

void StickerStep::OnRelease(int id, Node* sticker) {
    if (!finish) return;
    // These two come before the check for a held sticker, so a release without one still ends the
    // subclass's pulses and brings the guide back.
    LetGo();
    StartSequence();
    if (!_itemObj) return;
    // Cleared before the fall starts, or Update would keep pulling the sticker back to the
    // pointer.
    _itemObj = nullptr;
    _itemInput = nullptr;
    if (WasLetGo(id)) {
        sticker->SetActive(false);
        return;
    }
    const int spot = SpotAt(id, sticker->Position());
    if (spot >= 0) {
        Stick(id, sticker, spot);
        return;
    }
    PlaySound("object_put");
    Tweens::MoveY(sticker, sticker->Position().y - kFallDistance, 1).SetEase(Ease::Linear);
    Tweens::Rotate(sticker, kFallDegrees, 1).SetEase(Ease::Linear).OnComplete(sticker->Bind([sticker] {
        sticker->SetActive(false);
    }));
}

// The back key or a pause ended the press: a sticker on its way out of the scene is put nowhere.
bool StickerStep::WasLetGo(int id) const {
    for (const Node* item : scrollBar->objects) {
        if (NumberOf(item) == id) return item->Get<UserInput>()->IsLetGo();
    }
    return false;
}

void StickerStep::PulseSpot(Node* spot) {
    // A sticker put while the last one's pulse runs must not leave the spot swollen.
    Tweens::Kill(spot);
    SetScale(spot, 1);
    Tweens::Scale(spot, kPressedScale, kSpotPulseSeconds).SetLoops(2, LoopType::Yoyo).OnComplete(Bind([this] {
        // The flag is cleared here and not when the pulse starts, so the button is asked for once,
        // at the end of the first pulse to complete.
        if (!value) return;
        value = false;
        doneButton->ShowDoneButton();
    }));
}

void StickerStep::OnClickDone() {
    if (!finish) return;
    SetTouch(false);
    // Cleared before the guide is stopped, so a second press returns early and StartSequence
    // cannot bring the guide back.
    finish = false;
    StopSequence();
    scrollBar->StopSequence();
    PlaySound("object_disappear");
    Finished();
    GoToOutSide(scrollBar->GetNode(), Side::Right, kAwayX, 0.8f);
    DelayCallback(kDoneLeaves, Bind([this] { Leave(); }));
}
