/*
 * Runs the decorating as ten turns around a bar of trays. Begin lays the wall and raises the first
 * tray; a sticker or skin then goes through OnClick, OnRelease and Place, the bar sinks, and
 * NextTurn advances curIndex, which picks the tray, the target and the guide. Dolls take another
 * way: a drop is settled in OnReleaseFromScroll, and the done button opens the ride. Choices are
 * written to TrainStageManager as they are made, and the ride reads them there.
 */
#include "activities/train/train_stage02.h"

#include <charconv>

#include "activities/train/train02_scrollbar.h"
#include "framework/toolbox/util.h"

namespace {

constexpr float kFirstTraySeconds = 1;
constexpr float kBarHiddenY = -4;
constexpr float kBarUpSeconds = 0.8f;
constexpr float kBarDownSeconds = 0.6f;
constexpr float kStickerHeldScale = 4.34f;
constexpr float kSkinHeldScale = 3;
constexpr float kDollHeldScale = 2;
constexpr float kBlinkSeconds = 1;
constexpr float kReturnSeconds = 0.3f;
constexpr float kPopFrom = 1.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSecondsToScroll = 1.5f;
constexpr float kScrollSeconds = 1.2f;
// Equal to the time the bar takes to sink. A shorter wait would swap the trays in sight and start
// the rise while the sinking tween still moves the bar.
constexpr float kSecondsToNextTray = 0.6f;
constexpr float kSecondsToCoupledEffect = 1;
constexpr float kSeatSquashSeconds = 0.15f;
constexpr float kPanelWrapX = -TrainPlace::kPanelWidth;
// The length of a row of two panels, the default of AddScenery. The ride works out its own jump
// from the panel count instead.
constexpr float kPanelJump = 2 * TrainPlace::kPanelWidth;
constexpr int kRideStage = 2;
constexpr float kCouplingSeconds = 1;

// Reads the design from the digits that start the item's name, so an item named 4 gives 4. A name
// that starts with no number leaves 0, the first design.
int DesignOf(const Node* item) {
    int design = 0;
    const std::string& name = item->Name();
    std::from_chars(name.data(), name.data() + name.size(), design);
    return design;
}

void SetOrder(const Node* item, bool resting) {
    item->Get<SortingGroup>()->sortingOrder = resting ? TrainOrder::kItem : TrainOrder::kCarried;
}

/// A choice lands on its place.
void Pop(Node* node) {
    node->SetActive(true);
    Tweens::Scale(node, 1, kPopSeconds).From(kPopFrom).SetEase(Ease::InCubic);
}

}  // namespace

void TrainStage02::Begin() {
    curIndex = 0;
    const int objects = scenery->objectParent->ChildCount();
    std::vector<int> order(objects);
    std::iota(order.begin(), order.end(), 0);
    Util::ShuffleList(order);
    TrainStageManager::Instance()->objectIndex = order;
    scenery->Lay(order);

    PlaySound("narr_babysitter_18", 0, Bind([] { PlaySound("train_0_tumo_choose"); }));
    DelayCallback(kFirstTraySeconds, Bind([this] {
                      BarSet(CurrentKind());
                      BarUp();
                  }));
}

std::vector<Node*> TrainStage02::Items(int kind) const {
    std::vector<Node*> items;
    const std::vector<Node*> slots = kind == kDollTray ? strip->Holders() : barObject[kind]->Children();
    for (Node* slot : slots) items.push_back(slot->Child(0));
    return items;
}

SpriteRenderer* TrainStage02::Spot(int target) const {
    return targets[target]->GetNode()->Get<SpriteRenderer>();
}

// Readies a tray before it rises. The sticker trays serve twice, as turns 0 and 3 both use tray 0,
// so what the earlier turn left behind is undone here: the slot hidden by Place, the item's scale
// and the spot's alpha of 0.
void TrainStage02::BarSet(int kind) {
    for (int i = 0; i < std::ssize(barObject); ++i) barObject[i]->SetActive(i == kind);
    for (Node* item : Items(kind)) {
        item->Parent()->SetActive(true);
        item->SetLocalPosition(Vec2(0));
        item->SetLocalScale(1);
    }
    if (kind < kDollTray) {
        Node* target = targets[kind]->GetNode();
        target->SetActive(true);
        Spot(kind)->color.a = 1;
        // By a tray's second turn the scrolling has carried its spot away with the sticker on it.
        // The spot comes back to x 0 with its designs hidden, ready for the next stop.
        if (kind <= 2) {
            target->SetX(0);
            for (Node* design : target->Children()) design->SetActive(false);
        }
    } else {
        for (int seat = kFirstSeat; seat < std::ssize(targets); ++seat)
            targets[seat]->GetNode()->SetActive(true);
    }
}

void TrainStage02::BarUp() {
    PlaySound("object_appear");
    bar->SetY(kBarHiddenY);
    Tweens::MoveY(bar, 0, kBarUpSeconds).SetEase(Ease::InOutBack).OnComplete(Bind([this] {
        SetBarTouch(true);
        StartSequence();
    }));
}

// Must run before curIndex moves on: both the praise after the last car and the items whose touch
// is turned off are found through CurrentKind.
void TrainStage02::BarDown() {
    PlaySound("object_disappear");
    if (CurrentKind() == kLastCarTray) PlaySound("train_0_tumo_praise");
    SetBarTouch(false);
    Tweens::MoveY(bar, kBarHiddenY, kBarDownSeconds).SetEase(Ease::InOutBack);
}

void TrainStage02::SetBarTouch(bool on) const {
    for (Node* item : Items(CurrentKind())) {
        if (item->ActiveInHierarchy()) SetUserTouch(item, on);
    }
}

void TrainStage02::StartSequence() {
    if (CurrentKind() == kDollTray) {
        SetGuide(ObjectTouchGuideRandom(strip->objectParent));
    } else {
        SetGuide(ObjectTouchGuideWaitScaleWave(barObject[CurrentKind()], kGuideSound, kGuideDelay, true));
    }
}

void TrainStage02::Blink(int target) {
    // Ends a blink already running on this sprite, so that two tweens do not set its alpha against
    // each other.
    _blink[target].Kill();
    _blink[target] = Tweens::Fade(Spot(target), 1, kBlinkSeconds)
                         .From(0.f)
                         .SetEase(Ease::Linear)
                         .SetLoops(kForever, LoopType::Yoyo);
}

// The rewind puts the alpha back to where the blink began, so a caller that wants the spot to stay
// visible sets it to 1 afterwards.
void TrainStage02::StopBlink(int target) {
    _blink[target].RewindAndKill();
}

void TrainStage02::OnClick(Node* sender) {
    PlaySound("object_select");
    StopSequence();
    SetOrder(sender, false);
    const int kind = CurrentKind();
    if (kind == kDollTray) {
        sender->SetLocalScale(kDollHeldScale);
        return;
    }
    sender->SetLocalScale(kind <= 2 ? kStickerHeldScale : kSkinHeldScale);
    Blink(kind);
}

bool TrainStage02::LetGoOnTheWayOut(const Node* sender) {
    return sender->Get<UserInput>()->IsLetGo();
}

void TrainStage02::OnRelease(Node* sender) {
    const int kind = CurrentKind();
    if (kind <= kLastCarTray && LetGoOnTheWayOut(sender)) {
        StopBlink(kind);
        Spot(kind)->color.a = 1;
        sender->SetLocalPosition(Vec2(0));
        sender->SetLocalScale(1);
        SetOrder(sender, true);
        return;
    }
    // With touches off, no second item can be picked up while this one is placed or travels home.
    // For stickers and skins, a miss turns them on again when the item is back, and a hit leaves
    // that to the next BarUp.
    SetBarTouch(false);
    SetUserTouch(sender, false);
    if (kind > kLastCarTray) return;
    StopBlink(kind);
    if (IsInside(sender, targets[kind])) {
        Place(sender);
        return;
    }
    PlaySound("train_1_sticker_put");
    Spot(kind)->color.a = 1;
    Tweens::Scale(sender, 1, kReturnSeconds);
    DoLocalMoveHorizontal(sender, Vec2(0), kReturnSeconds, Bind([this, sender] {
                              SetBarTouch(true);
                              SetOrder(sender, true);
                              StartSequence();
                          }));
}

void TrainStage02::Place(Node* sender) {
    const int kind = CurrentKind();
    PlaySound("train_1_sticker_stick");
    SetOrder(sender, true);
    StopSequence();
    Node* target = Target();
    Spot(kind)->color.a = 0;
    PlayEffect(TrainEffect::StickerPlaced, target->Position());
    sender->Parent()->SetActive(false);
    if (kind <= 2) {
        const int design = DesignOf(sender);
        // Entries follow the stops of the ride, not the turns: in turn 1 ObjIndex gives 2, so the
        // design goes to objectData[2].
        TrainStageManager::Instance()->objectData[ObjIndex[curIndex]] = design;
        Pop(target->Child(design));
        BarDown();
        DelayCallback(kSecondsToScroll, Bind(&TrainStage02::MoveBackground));
        return;
    }
    // Tray 4 dresses car 1. The item's name is also the skin's name, stored as it is so that the
    // ride can put on the same skin.
    const int car = kind - 3;
    TrainStageManager::Instance()->trainData[car] = sender->Name();
    ChangeSkeletonSkin(cars[car], sender->Name());
    Pop(target->Child(0));
    BarDown();
    if (kind == kLastCarTray) {
        drawLine->SetEnabled(true);
        PlaySound("train_1_train_connect");
        DelayCallback(kSecondsToCoupledEffect, Bind([] { PlayEffect(TrainEffect::TrainCoupled); }));
    }
    DelayCallback(kSecondsToNextTray, Bind(&TrainStage02::NextTurn));
}

// Scrolls by frame time rather than by the tween's share: 10 units a second for 1.2 seconds, so
// about 12 units. The tween keeps the time and starts the next turn.
void TrainStage02::MoveBackground() {
    Tweens::Float(0, 1, kScrollSeconds, Bind([this](float /*share*/) {
                      const float dx = -speedValue * Time::Delta();
                      scenery->Scroll(dx, kPanelWrapX, kPanelJump);
                      for (const Collider* target : targets) {
                          Node* node = target->GetNode();
                          if (node->ActiveSelf()) node->SetX(node->Position().x + dx);
                      }
                  }))
        .OnComplete(Bind(&TrainStage02::NextTurn));
}

void TrainStage02::NextTurn() {
    if (curIndex + 1 >= kTurns) return;
    ++curIndex;
    BarSet(CurrentKind());
    BarUp();
}

void TrainStage02::ShowDollGuide() {
    for (int car = 0; car < std::ssize(dollCheck); ++car) {
        if (!dollCheck[car]) Blink(kFirstSeat + car);
    }
}

// Takes the first seat that the doll is inside. A seat already taken is not refused: the new doll
// replaces the old one in dollData and in the car's slot.
void TrainStage02::OnReleaseFromScroll(Node* sender, const Callback<bool>& act) {
    SetUserTouch(sender, false);
    const int design = DesignOf(sender);
    for (int car = 0; car < std::ssize(cars); ++car) StopBlink(kFirstSeat + car);
    int car = 0;
    while (car < std::ssize(cars) && !IsInside(sender, targets[kFirstSeat + car])) ++car;
    if (car == std::ssize(cars)) {
        act(false);
        return;
    }
    StopSequence();
    PlaySound("train_1_doll_stick");
    TrainStageManager::Instance()->dollData[car] = design;
    PlayEffect(TrainEffect::DollSeated, targets[kFirstSeat + car]->GetNode()->Position());
    ObjectCommonAnimationWave(targets[3 + car]->GetNode()->Child(0), 1, kSeatSquashSeconds);
    SetSkeletonSlot(cars[car], "doll", fmt::format("doll_{}", design));
    dollCheck[car] = true;
    act(true);
    // Offered from the first doll on, so the ride may start with empty cars, which keep
    // kNotChosen.
    ShowDoneButton();
}

void TrainStage02::ShowDoneButton() {
    doneButton->act = Bind([this] {
        SetBarTouch(false);
        StageManager::Instance()->SetAdStageWithFade(kRideStage);
    });
    doneButton->ShowDoneButton();
}

void TrainDrawLine::OnEnable() {
    for (LineRenderer* renderer : line) renderer->SetEnabled(true);
    for (Node* end : lineEnd) Tweens::LocalMove(end, Vec2(0), kCouplingSeconds);
}

// Both ends are read anew at each update, so a line stays joined to its two nodes while the tween
// from OnEnable draws the far end in.
void TrainDrawLine::LateUpdate() {
    for (int i = 0; i < std::ssize(line); ++i) {
        line[i]->points = {line[i]->GetNode()->Position(), lineEnd[i]->Position()};
    }
}
