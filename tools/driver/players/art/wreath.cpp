/*
 * Plays one pass of whichever wreath step is running: placing the frame, cutting twigs, laying
 * flowers, tying with pliers or sticking stickers. Cutting goes over all the twigs under one
 * press; the others make one drag or press and leave the rest to later passes. Tools are led by
 * their working end, the first child, so its offset and the finger's grip are both allowed for.
 */
#include "activities/art/wreath/art03_popup.h"
#include "activities/art/wreath/art03_shears.h"
#include "activities/art/wreath/art03_sticker.h"
#include "activities/art/wreath/art03_tray.h"
#include "activities/art/wreath/art03_wreath.h"
#include "driver/players/art_player.h"

namespace {

constexpr Vec2 kBesideTheOutline{3.6f, 0.4f};
constexpr Vec2 kOffBothSpots{-2, -2.6f};

}  // namespace

void ArtPlayer::PlayWreath(BaseLifeCycle* step) {
    if (auto* frame = dynamic_cast<Art03Wreath*>(step)) {
        if (!CanTouch(frame->obj)) return;
        const bool miss = Slips("the frame beside the outline");
        const Node* outline = frame->target->GetNode();
        Drag(frame->obj, miss ? kBesideTheOutline
                              : DropSpotOn(outline, outline->Get<Collider>(),
                                           frame->obj->Position() - SpotOn(frame->obj)));
        Wait(1);
    } else if (auto* shears = dynamic_cast<Art03Shears*>(step)) {
        const Node* tool = shears->obj.Get();
        if (!CanTouch(tool)) return;
        const Vec2 spot = SpotOn(tool);
        const Vec2 point = tool->Child(0)->Position() - tool->Position();
        const Vec2 grip = spot - tool->Position();
        Press(spot);
        // Each twig is tested only when its turn comes, so one already cut in passing is left out.
        for (const Collider* twig : shears->target) {
            if (twig->Enabled()) MoveTo(twig->Center() - point + grip, 0.4f);
        }
        Release();
        Wait(0.5f);
    } else if (auto* tray = dynamic_cast<Art03Tray*>(step)) {
        for (Node* holder : tray->flowers->Children()) {
            if (!holder->ActiveSelf() || holder->ChildCount() == 0 || !CanTouch(holder->Child(0))) continue;
            const Collider* spot = nullptr;
            // The count is tested first, so that the slip is not used up while no spot is taken
            // yet.
            const bool taken = tray->count > 0 && Slips("a taken spot");
            for (const Collider* each : tray->target) {
                // A spot's collider is enabled while it is free. With `taken` false this finds the
                // first enabled one, with `taken` true the first disabled one.
                if (each->Enabled() != taken) {
                    spot = each;
                    break;
                }
            }
            const Node* flower = holder->Child(0);
            // A taken spot is a miss on purpose; a free one is where the child sees it.
            if (spot && taken) Drag(flower, spot->GetNode()->Position());
            if (spot && !taken)
                Drag(flower, DropSpotOn(spot->GetNode(), spot, flower->Position() - SpotOn(flower)));
            Wait(0.5f);
            return;
        }
    } else if (auto* tying = dynamic_cast<Art03Popup*>(step)) {
        const Node* pliers = tying->obj.Get();
        if (!CanTouch(pliers)) return;
        for (const Collider* point : tying->target) {
            if (!point->Enabled()) continue;
            const Vec2 spot = SpotOn(pliers);
            const Vec2 tip = pliers->Child(0)->Position() - pliers->Position();
            Press(spot);
            MoveTo(point->GetNode()->Position() - tip + (spot - pliers->Position()), 0.5f);
            Release();
            Wait(0.5f);
            return;
        }
    } else if (auto* stickers = dynamic_cast<Art03Sticker*>(step)) {
        const auto onSpot = [&](int side) {
            const Collider* spot = stickers->stickerPos.at(side);
            return DropSpotOn(spot->GetNode(), spot);
        };
        // Both spots are worked out on every pass, whichever turn is due, so either can throw
        // `Stuck`.
        const std::array<Vec2, 3> drops{kOffBothSpots, onSpot(0), onSpot(1)};
        const std::array<const char*, 3> turns{"a sticker off both spots", "the left sticker",
                                               "the right sticker"};
        for (int i = 0; i < 3; ++i) {
            if (!Slips(turns.at(i))) continue;
            // The turns ask for stickers 2, 3 and 4. If none could be touched, the turn is given
            // back and tried again in the next pass.
            if (!PullSticker(stickers->scrollBar, drops.at(i), 2 + i)) Unslip(turns.at(i));
            return;
        }
        // Reached only once all three turns have been taken.
        if (!stickers->value) PressDone(*stickers->doneButton);
    }
}
