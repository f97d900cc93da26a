/*
 * Scrolls a strip of stickers by moving their common parent, and keeps it endless by shifting
 * single stickers by the strip's whole length. A press inside the mask halts the scrolling and
 * records where the finger and the parent stood; drags then place the parent relative to that
 * record. Pulling a sticker sideways ends the following and activates a hidden copy, which is
 * handed to the drag and release callbacks. A release sets the strip and its touch guide going
 * again.
 */
#include "framework/widgets/top_scroll_vertical_bar.h"

#include "framework/toolbox/moves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/touch_guides.h"

using namespace TendraCommon;

namespace {

constexpr float kFirstStickerY = -2.5f;
/// A sticker that gets this far from the middle goes round to the other end.
constexpr float kWrapY = 4;
constexpr float kRootSetBack = 50;
constexpr float kHeldScale = 1.2f;
constexpr float kPullDistance = 0.7f;
constexpr float kRegrowSeconds = 0.5f;

void Raise(Node* node, float by) {
    node->SetY(node->Position().y + by);
}

int IdOf(const Node* sticker) {
    return std::stoi(sticker->Name());
}

}  // namespace

void TopScrollVerticalBar::Start() {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // With the default spacing the stickers start at -2.5, -1.33, -0.16 and so on upwards.
        objects[i]->SetLocalPosition({0, kFirstStickerY + spacingX * static_cast<float>(i)});
    }
    StartSequence();
}

void TopScrollVerticalBar::Update() {
    if (_isClick) return;
    Raise(objectParent, speed * Time::Delta());
    if (objectParent->Position().y > kWrapY) {
        // The parent goes down and the stickers go up by the same amount, so nothing moves on
        // screen while the parent's height stays bounded.
        Raise(objectParent, -kRootSetBack);
        for (Node* sticker : objects) Raise(sticker, kRootSetBack);
    }
    WrapAround();
}

void TopScrollVerticalBar::WrapAround() const {
    const float length = static_cast<float>(objects.size()) * spacingX;
    for (Node* sticker : objects) {
        const float y = sticker->Position().y;
        // Six stickers 1.17 apart make a length of 7.02, so one at 4.1 goes to -2.92, one spacing
        // below the lowest. The length has to stay within 8, twice the limit, or a shifted sticker
        // lands beyond the opposite limit.
        if (std::abs(y) > kWrapY) Raise(sticker, y < 0 ? length : -length);
    }
}

void TopScrollVerticalBar::StartSequence() {
    // The running guide is ended before its handle is overwritten; afterwards nothing here could
    // stop it.
    StopSequence();
    sequenceGuide = ObjectTouchGuideRandom(objectParent);
}

void TopScrollVerticalBar::Hold() {
    _isClick = true;
    _isScroll = true;
    _pressPoint = GetMouseWorldPosition();
    _lastPointer = _pressPoint;
    _pressRootY = objectParent->Position().y;
}

void TopScrollVerticalBar::OnClick(Node* sender) {
    StopSequence();
    // Stickers also lie outside the window, and a press on one there must not grab the strip. The
    // guide has stopped by then, and OnRelease restarts it.
    if (!mask->OverlapPoint(GetMouseWorldPosition())) return;
    onClickSticker();
    Hold();
    SetScale(sender, kHeldScale);
}

void TopScrollVerticalBar::OnDrag(Node* sender) {
    // PullOut clears the scroll flag, so one press yields at most one copy.
    if (!_isClick || !_isScroll) return;
    const Vec2 pointer = GetMouseWorldPosition();
    const std::optional<Vec2> pulled = PullPoint(std::exchange(_lastPointer, pointer), pointer);
    Follow(pulled.value_or(pointer));
    if (pulled) PullOut(sender);
}

// A quick finger is already far beyond the strip at its first drag event; what counts is where its path went
// sideways far enough while it was still in the strip, and there the strip stops following it.
std::optional<Vec2> TopScrollVerticalBar::PullPoint(Vec2 from, Vec2 to) const {
    return FirstPointOnTheWay(from, to, [this](Vec2 point) {
        return mask->OverlapPoint(point) && std::abs(point.x - _pressPoint.x) > kPullDistance;
    });
}

void TopScrollVerticalBar::Follow(Vec2 pointer) const {
    // Measured from the press, not from the last event, so no error adds up: pressed at 1 with the
    // parent at 3, a finger at 2.5 puts the parent at 4.5.
    objectParent->SetY(_pressRootY + pointer.y - _pressPoint.y);
    WrapAround();
}

void TopScrollVerticalBar::PullOut(Node* sticker) {
    // The sticker in the strip grows again from nothing, as if a new one took the place of the one
    // pulled out.
    Tweens::Scale(sticker, 1, kRegrowSeconds).From(0.f).SetEase(Ease::OutBack);
    _isScroll = false;
    // Takes the first hidden copy. When all are out, no callback is made.
    for (Node* copy : itemParent->Children()) {
        if (copy->ActiveSelf()) continue;
        _lastCopy = copy;
        copy->SetActive(true);
        onDragSticker(IdOf(sticker), copy);
        return;
    }
}

void TopScrollVerticalBar::OnRelease(Node* sender) {
    StartSequence();
    if (_lastCopy) OnReleaseSticker(IdOf(sender), _lastCopy);
    SetScale(sender, 1);
    _isClick = false;
}

void TopScrollVerticalBar::OnClickMask() {
    StopSequence();
    Hold();
}

void TopScrollVerticalBar::OnDragMask() {
    if (!_isClick) return;
    _lastPointer = GetMouseWorldPosition();
    Follow(_lastPointer);
}

void TopScrollVerticalBar::OnReleaseMask() {
    StartSequence();
    _isClick = false;
}
