/*
 * Scrolls the run's scenery to the left, one call of MoveBackground a frame. Awake lays out the
 * panels and strips; each later call turns the speed into a distance, moves every layer by its
 * share of it and sends what has left the view back to the right. The passage and the house stand
 * still until their flags are set, and the passage going out of view retires the first scenery
 * through loopIndex.
 */
#include "activities/walk/walk04_background.h"

namespace {

constexpr float kNearSpacing = 9;
constexpr float kNearStart = -5;
constexpr float kNearWrapX = -12;
constexpr float kPanelWrapX = -23.4f;
constexpr float kMaskGoneX = -10;
constexpr float kDistantPace = 0.3f;
constexpr float kMiddlePace = 0.5f;

void MoveLeft(Node* node, float by) {
    node->SetX(node->Position().x - by);
}

}  // namespace

void Walk04Background::Awake() {
    isMoveMask = false;
    isMoveHouse = false;
    loopIndex = 0;
    PlaceNear(near00, near00Sprite, randNear[0]);
    PlaceNear(near01, near01Sprite, randNear[1]);
    for (int j = 0; j < kPanels; ++j) {
        // Panels j and j + 3 share a place, so the two sceneries lie over each other, at -15.6, 0
        // and 15.6 with the default width.
        const float x = static_cast<float>(j % 3 - 1) * backgroundWidth;
        for (auto* layer : {&distant, &middle, &ground}) (*layer)[j]->SetLocalX(x);
    }
}

void Walk04Background::PlaceNear(std::vector<Ref<SpriteRenderer>>& strip, const std::vector<Sprite>& pictures,
                                 RandArr& order) {
    order.Init(static_cast<int>(pictures.size()));
    for (int j = 0; j < std::ssize(strip); ++j) {
        strip[j]->sprite = pictures[order.index[j]];
        strip[j]->GetNode()->SetLocalX(kNearSpacing * static_cast<float>(j) + kNearStart);
    }
}

void Walk04Background::MoveBackground(float speed) {
    const float d = speed * Time::Delta();
    for (int i = loopIndex; i < kPanels; ++i) {
        MoveLeft(distant[i], kDistantPace * d);
        MoveLeft(middle[i], kMiddlePace * d);
        MoveLeft(ground[i], d);
        if (!isResetBackground) continue;
        for (Node* panel : {distant[i].Get(), middle[i].Get(), ground[i].Get()}) {
            // A negative step goes right: a panel at -23.5 moves by 46.8 to 23.3, one width past
            // the last of its three. Shifting it rather than setting a fixed place keeps the
            // overshoot, so no gap opens.
            if (panel->Position().x < kPanelWrapX) MoveLeft(panel, -3 * backgroundWidth);
        }
    }
    MoveNear(near00, d);
    MoveNear(near01, d);
    if (isMoveMask) {
        MoveLeft(mask, d);
        if (mask->Position().x < kMaskGoneX) {
            isMoveMask = false;
            // From the next call on the loop starts at panel 3, so the hidden panels are no longer
            // moved or wrapped.
            loopIndex = 3;
            for (int i = 0; i < 3; ++i) {
                for (Node* panel : {distant[i].Get(), middle[i].Get(), ground[i].Get()})
                    panel->SetActive(false);
            }
        }
    }
    if (isMoveHouse) MoveLeft(goal, d);
}

void Walk04Background::MoveNear(std::vector<Ref<SpriteRenderer>>& strip, float d) {
    for (Ref<SpriteRenderer>& near : strip) {
        Node* node = near->GetNode();
        node->SetLocalX(node->LocalPosition().x - d);
        if (node->LocalPosition().x < kNearWrapX) {
            // The shift is the length of the whole strip, which keeps the spacing even: with four
            // pieces, -12.1 becomes 23.9.
            node->SetLocalX(node->LocalPosition().x + kNearSpacing * static_cast<float>(strip.size()));
        }
    }
}
