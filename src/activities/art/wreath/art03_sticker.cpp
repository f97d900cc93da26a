#include "activities/art/wreath/art03_sticker.h"

namespace {

constexpr float kFallDistance = 10;
constexpr float kFallDegrees = -20;

}  // namespace

void Art03Sticker::Begin() {
    scrollBar->onClickSticker = Bind(&Art03Sticker::OnClickSticker);
    scrollBar->onDragSticker = Bind(&Art03Sticker::GetSticker);
    scrollBar->OnReleaseSticker = Bind(&Art03Sticker::OnRelease);
    doneButton->act = Bind(&Art03Sticker::OnClickDone);
    PlaySound("object_appear");
    SlideIn(scrollBar->GetNode(), 0.5f, Bind([this] { SetTouch(true); }));
}

void Art03Sticker::SetTouch(bool value) const {
    for (UserInput* input : scrollBar->GetNode()->GetAllInChildren<UserInput>(true)) input->SetEnabled(value);
}

void Art03Sticker::OnClickSticker() {
    PlaySound("object_select");
}

void Art03Sticker::GetSticker(int id, Node* sticker) {
    if (!finish) return;
    _itemObj = sticker;
    _itemInput = sticker->Get<UserInput>();
    _itemInput->Move(GetMouseWorldPosition());
    sticker->SetLocalRotation(0);
    sticker->Get<SpriteRenderer>()->sprite = Sprite::Find(itemSprite.at(id));
    OnGuide();
}

void Art03Sticker::Update() {
    if (_itemObj && _itemInput) _itemInput->Move(GetMouseWorldPosition());
}

void Art03Sticker::OnGuide() {
    for (int i = 0; i < 2; ++i) {
        _pulses[i] = Tweens::Fade(stickerPos[i]->GetNode()->Get<SpriteRenderer>(), 1, 0.5f)
                         .From(0.f)
                         .SetEase(Ease::Linear)
                         .SetLoops(kForever, LoopType::Yoyo);
    }
}

void Art03Sticker::OffGuide() {
    for (const Tween& pulse : _pulses) pulse.RewindAndKill();
}

void Art03Sticker::OnRelease(int id, Node* sticker) {
    if (!finish) return;
    OffGuide();
    if (!_itemObj) return;
    _itemObj = nullptr;
    _itemInput = nullptr;
    for (int spot = 0; spot < 2; ++spot) {
        if (stickerPos[spot]->OverlapPoint(sticker->Position())) {
            Stick(id, sticker, spot);
            return;
        }
    }
    PlaySound("object_put");
    Tweens::MoveY(sticker, sticker->Position().y - kFallDistance, 1).SetEase(Ease::Linear);
    Tweens::Rotate(sticker, kFallDegrees, 1).SetEase(Ease::Linear).OnComplete(sticker->Bind([sticker] {
        sticker->SetActive(false);
    }));
}

void Art03Sticker::Stick(int id, Node* sticker, int spot) {
    PlaySound("flower_3_sticker_stick");
    Node* place = stickerPos[spot]->GetNode();
    sticker->SetPosition(place->Position());
    PlayEffect(ArtEffect::OnWreath, sticker->Position());
    sticker->SetActive(false);
    Squash(weath);
    auto* shown = place->Child(0)->Get<SpriteRenderer>();
    shown->sprite = Sprite::Find(itemSprite.at(id));
    shown->SetEnabled(true);
    ArtData()->stickerArray.at(spot) = id;
    Pulse(place->Child(0), kPressedScale);
    if (!value) return;
    value = false;
    DelayCallback(0.6f, doneButton->Bind(&CommonDoneButton::ShowDoneButton));
}

void Art03Sticker::OnClickDone() {
    if (!finish) return;
    SetTouch(false);
    scrollBar->StopSequence();
    PlaySound("object_disappear");
    finish = false;
    PlayEffect(ArtEffect::StickersDone);
    GoToOutSide(scrollBar->GetNode(), Side::Right, kAwayX, 0.8f);
    DelayCallback(2.5f, Bind([] { StageManager::Instance()->SetStageWithFade(ArtStages::Result); }));
}
