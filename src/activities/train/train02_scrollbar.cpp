/*
 * Scrolls a row of dolls to the left and turns a press on it into either a sideways drag or a doll
 * pulled out. Two flags carry the state: `_isClick` halts the self-scrolling, and `_isScroll`
 * stays true until a drag goes far enough up or down. A press first records the pointer and the
 * strip's place, and later moves are measured from those. OnRelease then either lets the strip go
 * on or hands the doll to the stage, whose answer decides how it comes back.
 */
#include "activities/train/train02_scrollbar.h"

#include "activities/train/train_stage02.h"
#include "module/input/user_input.h"

namespace {

constexpr float kFirstHolderX = -2.5f;
constexpr float kHolderY = -2.1f;
constexpr float kWrapX = 4.1f;
constexpr float kPulledScale = 1.3f;
/// How far up or down the finger must go to pull a doll out.
constexpr float kPullOut = 0.3f;
constexpr float kReturnSeconds = 0.3f;

UserInput* InputOf(const Node* doll) {
    return doll->Get<UserInput>();
}

SpriteRenderer* PictureOf(const Node* doll) {
    return doll->Child(0)->Get<SpriteRenderer>();
}

}  // namespace

std::vector<Node*> Train02Scrollbar::Holders() const {
    return objectParent->Children();
}

void Train02Scrollbar::Start() {
    const std::vector<Node*> holders = Holders();
    for (int i = 0; i < std::ssize(holders); ++i) {
        // Holder 2 stands at 1.17 * 2 - 2.5 = -0.16.
        holders[i]->SetLocalPosition({spacingX * static_cast<float>(i) + kFirstHolderX, kHolderY});
    }
    mask->SetEnabled(true);
    // The strip can be dragged by its background too, between and round the dolls.
    SetUserTouch(mask->GetNode(), true);
}

void Train02Scrollbar::Update() {
    if (_isClick) return;
    objectParent->SetX(objectParent->Position().x - speed * Time::Delta());
    Wrap();
}

// Moves the holders and not the strip, so the strip's own x can still be measured from the press.
// The limits are tested in world x, and a holder jumps by the length of the row: seven holders
// give 1.17 * 7 = 8.19, so one at -4.11 lands at 4.08, just inside the right limit. A row longer
// than the 8.2 between the limits could land a holder outside, to be sent back at the next call.
void Train02Scrollbar::Wrap() const {
    const float jump = spacingX * static_cast<float>(objectParent->ChildCount());
    for (Node* holder : Holders()) {
        if (holder->Position().x < -kWrapX) {
            holder->SetLocalX(holder->LocalPosition().x + jump);
        } else if (holder->Position().x > kWrapX) {
            holder->SetLocalX(holder->LocalPosition().x - jump);
        }
    }
}

void Train02Scrollbar::SetTempMousePos() {
    stage->StopSequence();
    _isClick = true;
    _isScroll = true;
    _tempMousePos = GetMouseWorldPosition();
    _lastPointer = _tempMousePos;
    _tempRootPos = objectParent->Position();
}

void Train02Scrollbar::MoveRoot(Vec2 pointer) {
    // Measured from the press and not from the last event, so errors don't add up: strip at 0.5,
    // press at 1 and pointer at 1.4 give 0.9.
    objectParent->SetX(_tempRootPos.x + pointer.x - _tempMousePos.x);
    Wrap();
}

void Train02Scrollbar::OnClick(Node* sender) {
    SetTempMousePos();
    stage->ShowDollGuide();
    sender->SetLocalScale(kPulledScale);
}

// A quick finger can be far above the strip at its first drag event: the doll comes out where its path went
// far enough up or down while it was still in the strip, and the strip follows it only that far.
void Train02Scrollbar::OnDrag(Node* sender) {
    if (!_isScroll) return;
    const Vec2 pointer = GetMouseWorldPosition();
    // The exchange hands over the previous pointer and stores the new one, so the next drag is
    // checked from here on.
    const std::optional<Vec2> pulled =
        FirstPointOnTheWay(std::exchange(_lastPointer, pointer), pointer, [this](Vec2 point) {
            return mask->Bounds().Contains(point) && std::abs(point.y - _tempMousePos.y) > kPullOut;
        });
    MoveRoot(pulled.value_or(pointer));
    if (!pulled) return;
    // Later drags now return at the top, and OnRelease can tell by this that the doll is out.
    _isScroll = false;
    stage->OnClick(sender);
    InputOf(sender)->allowXAxis = true;
    InputOf(sender)->allowYAxis = true;
    // From here on it goes with the finger, which may already be well on its way.
    InputOf(sender)->Move(sender->Position() + pointer - *pulled);
    // Outside the window the mask would hide the doll; Settle puts the masking back.
    PictureOf(sender)->maskInteraction = MaskInteraction::None;
}

void Train02Scrollbar::OnRelease(Node* sender) {
    sender->SetLocalScale(1);
    if (!_isScroll && TrainStage02::LetGoOnTheWayOut(sender)) {
        sender->SetLocalPosition(Vec2(0));
        Settle(sender);
        _isClick = false;
        return;
    }
    stage->SetBarTouch(false);
    if (_isScroll) {
        stage->SetBarTouch(true);
        _isClick = false;
    } else {
        // Placed, the doll grows from nothing in its holder and the strip scrolls on at once; not
        // placed, it slides home and the strip waits for it.
        stage->OnReleaseFromScroll(sender, Bind([this, sender](bool placed) {
                                       if (placed) {
                                           sender->SetLocalPosition(Vec2(0));
                                           Tweens::Scale(sender, 1, kReturnSeconds)
                                               .From(0.f)
                                               .SetEase(Ease::Linear)
                                               .OnComplete(stage->Bind([this, sender] {
                                                   stage->SetBarTouch(true);
                                                   SetUserTouch(sender, true);
                                               }));
                                           _isClick = false;
                                           Settle(sender);
                                           return;
                                       }
                                       PlaySound("train_1_sticker_put");
                                       Tweens::Scale(sender, 1, kReturnSeconds);
                                       DoLocalMoveHorizontal(sender, Vec2(0), kReturnSeconds,
                                                             Bind([this, sender] {
                                                                 stage->SetBarTouch(true);
                                                                 _isClick = false;
                                                                 SetUserTouch(sender, true);
                                                                 // Only now behind the window again, since the slide
                                                                 // can start outside it.
                                                                 Settle(sender);
                                                             }));
                                   }));
    }
    stage->StartSequence();
}

// Takes back what pulling the doll out changed, so the next press starts from a locked, masked
// doll.
void Train02Scrollbar::Settle(Node* doll) {
    InputOf(doll)->allowXAxis = false;
    InputOf(doll)->allowYAxis = false;
    doll->Get<SortingGroup>()->sortingOrder = TrainOrder::kItem;
    PictureOf(doll)->ShowInside({window});
}

void Train02Scrollbar::OnClickMask() {
    SetTempMousePos();
}

void Train02Scrollbar::OnDragMask() {
    // No pull is looked for here: a drag by the background just scrolls.
    _lastPointer = GetMouseWorldPosition();
    MoveRoot(_lastPointer);
}

void Train02Scrollbar::OnReleaseMask() {
    _isClick = false;
    stage->StartSequence();
}
