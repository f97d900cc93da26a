#include "activities/art/deco/art05_sticker.h"

#include "activities/art/doll/art04_cotton.h"

namespace {

constexpr float kFallDistance = 10;
constexpr float kFallDegrees = -20;

}  // namespace

void Art05Sticker::Begin() {
    scrollBar->onClickSticker = Bind(&Art05Sticker::OnClickSticker);
    scrollBar->onDragSticker = Bind(&Art05Sticker::GetSticker);
    scrollBar->OnReleaseSticker = Bind(&Art05Sticker::OnRelease);
    doneButton->act = Bind(&Art05Sticker::OnClickDone);
    DelayCallback(StripDelay(), Bind([this] {
                      PlaySound("object_appear");
                      SlideIn(scrollBar->GetNode(), 0.5f, Bind([this] { SetTouch(true); }));
                  }));
}

void Art05Eye::Begin() {
    ShowDollImage(doll, 2);
    Art05Sticker::Begin();
}

void Art05Sticker::SetTouch(bool value) const {
    for (UserInput* input : scrollBar->GetNode()->GetAllInChildren<UserInput>(true)) input->SetEnabled(value);
}

void Art05Sticker::OnClickSticker() {
    PlaySound("object_select");
}

void Art05Sticker::GetSticker(int id, Node* item) {
    if (!finish) return;
    _itemObj = item;
    _itemInput = item->Get<UserInput>();
    _itemInput->Move(GetMouseWorldPosition());
    item->SetLocalRotation(0);
    item->Get<SpriteRenderer>()->sprite = Sprite::Find(itemSprite.at(id));
    const int zone = ZoneOf(id);
    if (zone >= 0) index = zone;
    OnGuide();
}

void Art05Sticker::Update() {
    if (_itemObj && _itemInput) _itemInput->Move(GetMouseWorldPosition());
}

void Art05Sticker::OnRelease(int id, Node* item) {
    if (!finish) return;
    OffGuide();
    if (!_itemObj) return;
    _itemObj = nullptr;
    _itemInput = nullptr;
    if (target.at(index)->OverlapPoint(item->Position())) {
        Stick(id, item);
        return;
    }
    PlaySound("object_put");
    Tweens::MoveY(item, item->Position().y - kFallDistance, 1).SetEase(Ease::Linear);
    Tweens::Rotate(item, kFallDegrees, 1).SetEase(Ease::Linear).OnComplete(item->Bind([item] {
        item->SetActive(false);
    }));
}

void Art05Sticker::Stick(int id, Node* item) {
    item->SetActive(false);
    PlaySound("doll_2_sticker_stick");
    Node* zone = target.at(index)->GetNode();
    Squash(doll);
    Squash(target.front()->GetNode()->Parent());
    ArtData()->decoArray.at(Entry(index)) = id;
    auto* shown = zone->Get<SpriteRenderer>();
    shown->sprite = Sprite::Find(itemSprite.at(id));
    shown->SetEnabled(true);
    PlayEffect(ArtEffect::DecoStuck, zone->Position());
    Tweens::Scale(zone, kPressedScale, 0.3f).SetLoops(2, LoopType::Yoyo).OnComplete(Bind([this] {
        if (!value) return;
        value = false;
        doneButton->ShowDoneButton();
    }));
}

void Art05Sticker::OnClickDone() {
    if (!finish) return;
    SetTouch(false);
    finish = false;
    scrollBar->StopSequence();
    PlaySound("object_disappear");
    GoToOutSide(scrollBar->GetNode(), Side::Right, kAwayX, 0.8f);
    // The button goes up by itself; this waits for it.
    DelayCallback(0.5f, Bind([this] { Leave(); }));
}

void Art05Deco::GetIndex(int id) {
    const int zone = ZoneOf(id);
    if (zone >= 0) index = zone;
}

int Art05Deco::ZoneOf(int id) const {
    return id >= 0 && id < std::ssize(kZones) ? kZones.at(id) : -1;
}

void Art05Deco::OnGuide() {
    auto* highlight = target.at(index)->GetNode()->Child(0)->Get<SpriteRenderer>();
    _blinks.at(index) =
        Tweens::Fade(highlight, 1, 0.5f).From(0.f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

void Art05Deco::OffGuide() {
    for (const Tween& blink : _blinks) blink.RewindAndKill();
}

void Art05Deco::Leave() {
    PlayEffect(ArtEffect::DecoDone);
    DelayCallback(1, Bind([this] {
                      ArtData()->gameId = ArtStageData::kDoll;
                      Done();
                  }));
}
