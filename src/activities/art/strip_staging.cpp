/*
 * Builds the scrolling sticker strip and the hand guide that leads from it to a spot. Swipes on
 * the window go to the strip's mask handlers, touches on a sticker go to the strip itself, and
 * hidden copies wait under a separate node, drawn above the strip's own stickers.
 */
#include "activities/art/art_staging.h"

namespace {

/// Where the strip's stickers can be seen and touched.
constexpr Vec2 kStripWindow{1.8f, 7.4f};
/// The strip goes round without a gap when its stickers take up at least this much.
constexpr float kStripLength = 8.4f;
constexpr Vec2 kStripStickerSize{1.3f, 1.05f};
constexpr int kStripCopies = 3;
constexpr float kCopyScale = 0.75f;

}  // namespace

// The list of pictures must not be empty, as the spacing divides by its size and the copies take
// its front entry. An item's name, its picture index and its place in objects are the same number.
TopScrollVerticalBar* AddStickerStrip(Node* parent, Vec2 place, const std::vector<std::string>& pictures,
                                      int order, float scale, std::string_view backing) {
    Node* holder = AddSlidingHolder(AddViewAnchor(parent, "right edge", {1, 0}), "sticker strip", place);
    auto* strip = holder->Add<TopScrollVerticalBar>();
    AddPicture(holder, "art/sticker_strip", Vec2(0), order - 2);
    strip->mask = AddZone(holder, "mask", Vec2(0), kStripWindow);
    WireTouch(MakeSwipeable(strip->mask->GetNode(), kStripWindow),
              strip->Bind([strip](Node*) { strip->OnClickMask(); }),
              strip->Bind([strip](Node*) { strip->OnDragMask(); }),
              strip->Bind([strip](Node*) { strip->OnReleaseMask(); }));
    strip->objectParent = holder->AddChild("stickers");
    // Six pictures need 8.4 / 6 = 1.4 each; with many pictures the strip's own spacing is larger
    // and wins.
    strip->spacingX = std::max(strip->spacingX, kStripLength / static_cast<float>(pictures.size()));
    for (int id = 0; id < std::ssize(pictures); ++id) {
        // The strip sizes its stickers itself, so the picture takes the scale.
        Node* item = strip->objectParent->AddChild(std::to_string(id));
        if (!backing.empty()) AddPicture(item, backing, Vec2(0), order - 1);
        AddPicture(item, pictures[id], Vec2(0), order)->GetNode()->SetLocalScale(scale);
        WireTouch(MakeSwipeable(item, kStripStickerSize), strip);
        strip->objects.emplace_back(item);
    }
    strip->itemParent = parent->AddChild("sticker copies");
    for (int i = 0; i < kStripCopies; ++i) {
        Node* copy = AddPicture(strip->itemParent, pictures.front(), Vec2(0), order + 20)->GetNode();
        copy->SetLocalScale(kCopyScale);
        MakeDraggable(copy, Vec2(1.2f));
        copy->SetActive(false);
    }
    return strip;
}

HandsGuideDrag* AddPullGuide(Node* parent, const Node* spot, int order) {
    HandsGuideDrag* guide = AddDragGuide(parent, Vec2(0), Vec2(0), order);
    // Just the end is placed here; StickerStep::ShowThePull moves the start to a sticker whenever
    // the hand appears.
    guide->endSpot->SetPosition(spot->Position());
    return guide;
}
