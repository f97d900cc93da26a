/*
 * Opens the album, uncovers the cards of babies that are new since the last announcement, and
 * closes it again. Opening enables both ways out, the backdrop and the close button; using either
 * one disables both before the closing starts, so a second tap or back key does not start it
 * twice.
 */
#include "play_room/lobby/lobby_popup.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_effects.h"

namespace {

constexpr float kRevealSeconds = 0.5f;

}  // namespace

void LobbyPopup::PopupIn(Action act) {
    CloseEnable(true);
    onOpening.Invoke();
    CommonPopup::PopupIn(std::move(act));

    TendraGameData* data = TendraGameData::Instance();
    // A set bit marks a baby whose announced and unlocked states differ. Announced 0b0010 and
    // unlocked 0b1010 leave 0b1000, so baby 3 is revealed at 0.5 s; with baby 2 changed too, it
    // would wait until 1 s. Take the difference before AnnounceUnlockedBabies.
    const int changed = data->AnnouncedBabies() ^ data->UnlockedBabies();
    float delay = 0;
    for (int index = 1; index < TendraGameData::kBabyCount; ++index) {
        if ((changed >> index & 1) != 0) {
            delay += kRevealSeconds;
            DelayCallback(delay, Bind([this, index] { Reveal(index); }));
        } else if (data->IsUnlocked(index)) {
            babys.at(index).cover->color.a = 0;
        }
    }
    data->AnnounceUnlockedBabies();
}

void LobbyPopup::Reveal(int babyIndex) {
    const Card& card = babys.at(babyIndex);
    PlaySound(fmt::format("narr_name_{}", babyIndex));
    Tweens::Fade(card.cover, 0, kRevealSeconds);
    LobbyEffect::Play(LobbyEffect::kReveal, card.node->Position());
    ObjectCommonAnimationWave(card.node);
}

void LobbyPopup::PopupOut(Action act) {
    CommonPopup::PopupOut(Bind([this, act] {
        act();
        onClosed.Invoke();
    }));
}

void LobbyPopup::OnClickButton(Node* card) {
    Tweens::Kill(card);
    card->SetLocalScale(1);
    PlaySound("baby_select");
    ObjectCommonAnimationWave(card);
}

void LobbyPopup::OnClickCloseButton() {
    if (!close->Interactouble) return;  // The back key, while it is closing.
    PlaySound("contents_popup_x");
    OnClickBackground();
}

void LobbyPopup::OnClickBackground() {
    CloseEnable(false);
    PopupOut();
}

void LobbyPopup::CloseEnable(bool value) {
    backdropButton->interactable = value;
    close->Interactouble = value;
}
