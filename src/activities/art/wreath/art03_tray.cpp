/*
 * Moves the blooms from the tray to the wreath. Begin sets them on their tray places, Rise brings
 * the tray in, and then each press and release either sticks a bloom on a free spot or sends it
 * back to its holder. Stick records the spot for the close-up that follows, and the last bloom
 * sends the tray away and ends the step.
 */
#include "activities/art/wreath/art03_tray.h"

namespace {

constexpr int kHeldOrder = 21;
constexpr int kStuckOrder = 7;

}  // namespace

void Art03Tray::Begin() {
    count = 0;
    // If flowerArray holds 1 for bloom 3, that bloom stands on place 1 and draws at
    // basketOrder[1], which is 10.
    for (int n = 0; n < flowers->ChildCount(); ++n) {
        const int place = ArtData()->flowerArray.at(n);
        Node* holder = flowers->Child(n);
        holder->SetPosition(flowerPos.at(place)->Position());
        holder->Child(0)->Get<SpriteRenderer>()->sortingOrder = basketOrder.at(place);
    }
    StartRoutine(Rise());
}

Routine Art03Tray::Rise() {
    co_await After(1);
    PlaySound("object_appear");
    co_await RiseIn(tray);
    SetTouch(true);
    StartSequence();
}

void Art03Tray::SetTouch(bool value) const {
    for (Node* holder : flowers->Children()) {
        if (holder->ActiveSelf() && holder->ChildCount() > 0) SetUserTouch(holder->Child(0), value);
    }
}

void Art03Tray::OnGuide() {
    for (int i = 0; i < std::ssize(target); ++i) {
        if (!target[i]->Enabled()) continue;
        _pulses[i] = Tweens::Fade(target[i]->GetNode()->Get<SpriteRenderer>(), 1, 0.5f)
                         .SetEase(Ease::Linear)
                         .SetLoops(kForever, LoopType::Yoyo);
    }
}

void Art03Tray::OffGuide() {
    for (const Tween& pulse : _pulses) pulse.RewindAndKill();
}

void Art03Tray::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    auto* sprite = sender->Get<SpriteRenderer>();
    _tempOrder = sprite->sortingOrder;
    sprite->sortingOrder = kHeldOrder;
    OnGuide();
    SetScale(sender, kPressedScale);
}

void Art03Tray::OnRelease(Node* sender) {
    SetScale(sender, 1);
    // Touches stay off until a missed bloom is back, because _tempOrder keeps the order of one
    // bloom at a time. After a hit, Stick switches them on again.
    SetTouch(false);
    OffGuide();
    bool stuck = false;
    for (int i = 0; i < std::ssize(target) && !stuck; ++i) {
        if (target[i]->Enabled() && target[i]->OverlapPoint(sender->Position())) {
            Stick(sender, i);
            stuck = true;
        }
    }
    if (!stuck) {
        PlaySound("object_put");
        DoLocalMoveHorizontal(sender, Vec2(0), 0.3f, sender->Bind([this, sender] {
            sender->Get<SpriteRenderer>()->sortingOrder = _tempOrder;
            SetTouch(true);
        }));
    }
    if (count < ArtStageData::kFlowers) {
        StartSequence();
        return;
    }
    DelayCallback(2, Bind([this] {
                      PlaySound("object_disappear");
                      GoToOutSide(tray, Side::Bottom, 10, 0.8f, Bind([this] { Done(); }));
                  }));
}

void Art03Tray::Stick(Node* flower, int spot) {
    flower->Get<SpriteRenderer>()->sortingOrder = kStuckOrder;
    ++count;
    target[spot]->SetEnabled(false);
    ArtData()->popupFlowerArray.at(NumberOf(flower)) = spot;
    PlaySound("flower_3_flower_stick");
    Node* place = target[spot]->GetNode();
    // Read before SetParent, after which Parent would give the spot instead of the holder.
    Node* holder = flower->Parent();
    flower->SetParent(place);
    flower->SetPosition(place->Position());
    holder->SetActive(false);
    // Called once the bloom has left its holder, so the bloom on the wreath stays untouchable
    // while those on the tray wake.
    SetTouch(true);
    Squash(wreath);
    PlayEffect(ArtEffect::OnWreath, place->Position());
}
