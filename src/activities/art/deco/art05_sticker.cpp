/*
 * Puts stickers pulled from a strip on the zones of the sewn doll. A pull chooses the current
 * zone, a release counts only inside that zone, and sticking swaps the zone's sprite and writes
 * the sticker's number to the shared record. The finery step also blinks the ring of the current
 * zone until the sticker is let go.
 */
#include "activities/art/deco/art05_sticker.h"

#include "activities/art/doll/art04_cotton.h"

void Art05Sticker::Begin() {
    ShowDollImage(doll, 2);
    StickerStep::Begin();
}

void Art05Sticker::Pulled(int id) {
    const int zone = ZoneOf(id);
    if (zone >= 0) index = zone;
}

int Art05Sticker::SpotAt(int /*id*/, Vec2 point) const {
    return target.at(index)->OverlapPoint(point) ? index : -1;
}

void Art05Sticker::Stick(int id, Node* item, int spot) {
    // The pulled copy goes, as the zone's own sprite shows the sticker from here on.
    item->SetActive(false);
    PlaySound("doll_2_sticker_stick");
    Node* zone = target.at(spot)->GetNode();
    Squash(doll);
    // The zones hang beside the doll and not under it, so their parent needs a squash of its own.
    Squash(target.front()->GetNode()->Parent());
    ArtData()->decoArray.at(Entry(spot)) = id;
    auto* shown = zone->Get<SpriteRenderer>();
    shown->sprite = Sprite::Find(itemSprite.at(id));
    shown->SetEnabled(true);
    PlayEffect(ArtEffect::DecoStuck, zone->Position());
    PulseSpot(zone);
}

void Art05Deco::GetIndex(int id) {
    const int zone = ZoneOf(id);
    if (zone >= 0) index = zone;
}

int Art05Deco::ZoneOf(int id) const {
    return id >= 0 && id < std::ssize(kZones) ? kZones.at(id) : -1;
}

void Art05Deco::Pulled(int id) {
    Art05Sticker::Pulled(id);
    // Child 0 of a zone has to be its ring.
    auto* highlight = target.at(index)->GetNode()->Child(0)->Get<SpriteRenderer>();
    _blinks.at(index) =
        Tweens::Fade(highlight, 1, 0.5f).From(0.f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

void Art05Deco::LetGo() {
    for (const Tween& blink : _blinks) blink.RewindAndKill();
}

void Art05Deco::Finished() {
    PlayEffect(ArtEffect::DecoDone);
}

void Art05Deco::Leave() {
    DelayCallback(1, Bind([this] {
                      ArtData()->gameId = ArtStageData::kDoll;
                      Done();
                  }));
}
