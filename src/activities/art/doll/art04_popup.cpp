/*
 * Opens the choice panel two seconds into the music and lets the animals be tapped half a second
 * later. The tap closes them all to touches, stores the doll id and ends the step through the
 * callback given to PopupOut.
 */
#include "activities/art/doll/art04_popup.h"

void Art04Popup::Begin() {
    PlaySound("bgm_doll");
    StartRoutine(Open());
}

Routine Art04Popup::Open() {
    co_await After(2);
    PlaySound("narr_babysitter_32");
    popup->PopupIn();
    co_await After(0.5f);
    StartSequence();
    SetTouch(true);
}

void Art04Popup::SetTouch(bool value) const {
    for (Node* choice : objParent->Children()) SetUserTouch(choice, value);
}

void Art04Popup::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("doll_0_doll_select");
    PlayEffect(ArtEffect::DollChosen, sender->Position());
    SetTouch(false);
    Tweens::Scale(sender, kPressedScale, 0.3f).SetLoops(2, LoopType::Yoyo);
    ArtData()->dollId = NumberOf(sender);
    DelayCallback(2, Bind([this] { popup->PopupOut(Bind([this] { Done(); })); }));
}
