/*
 * Puts pulled stickers on the wreath's two spots and records the choice in ArtData. Pulled starts
 * the outlines' pulse, and LetGo ends it before the base class asks SpotAt and, on a hit, calls
 * Stick.
 */
#include "activities/art/wreath/art03_sticker.h"

namespace {

constexpr float kBeforeResult = 2;

}  // namespace

void Art03Sticker::Pulled(int /*id*/) {
    for (int i = 0; i < 2; ++i) {
        _pulses[i] = Tweens::Fade(stickerPos[i]->GetNode()->Get<SpriteRenderer>(), 1, 0.5f)
                         .From(0.f)
                         .SetEase(Ease::Linear)
                         .SetLoops(kForever, LoopType::Yoyo);
    }
}

void Art03Sticker::LetGo() {
    for (const Tween& pulse : _pulses) pulse.RewindAndKill();
}

int Art03Sticker::SpotAt(int /*id*/, Vec2 point) const {
    for (int spot = 0; spot < 2; ++spot) {
        if (stickerPos[spot]->OverlapPoint(point)) return spot;
    }
    return -1;
}

void Art03Sticker::Stick(int id, Node* sticker, int spot) {
    PlaySound("flower_3_sticker_stick");
    Node* place = stickerPos[spot]->GetNode();
    sticker->SetPosition(place->Position());
    PlayEffect(ArtEffect::OnWreath, sticker->Position());
    // The pulled sticker just marks the place for the effect; the spot's child shows the picture
    // from now on, so a later sticker replaces it.
    sticker->SetActive(false);
    Squash(weath);
    auto* shown = place->Child(0)->Get<SpriteRenderer>();
    shown->sprite = Sprite::Find(itemSprite.at(id));
    shown->SetEnabled(true);
    ArtData()->stickerArray.at(spot) = id;
    // The child pulses, not the spot: PulseSpot resets the scale to 1, while the spot itself is
    // built at 0.7.
    PulseSpot(place->Child(0));
}

void Art03Sticker::Finished() {
    PlayEffect(ArtEffect::StickersDone);
}

// The wreath is finished: the result comes next, and the doll's stages never run.
void Art03Sticker::Leave() {
    DelayCallback(kBeforeResult, Bind([] { StageManager::Instance()->SetStageWithFade(ArtStages::Result); }));
}
