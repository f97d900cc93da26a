/*
 * Lets the child drag a swatch onto the doll's pieces and colours them with it. The bar of
 * swatches slides in before it takes touches, and a guide picture blinks while a swatch is held. A
 * release on the target records the fabric, tints the pieces and plays the change of scenery
 * before the step ends. Any other release sends the swatch back, and touch opens again once it is
 * home.
 */
#include "activities/art/doll/art04_fabric.h"

namespace {

constexpr int kHeldOrder = 5;
constexpr int kReturningOrder = 4;
constexpr int kRestingOrder = 2;

constexpr Color Rgb(int red, int green, int blue) {
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
            1};
}

// One colour for each entry of `ArtStageData::kColorNames`, in the same order, as one index serves
// both: "pink" is 2 and gives 253, 153, 181.
constexpr std::array<Color, 4> kFabrics{Rgb(149, 237, 250), Rgb(217, 140, 89), Rgb(253, 153, 181),
                                        Rgb(255, 232, 123)};

/// -1 for a name that is no fabric.
int FabricOf(const std::string& name) {
    const auto& names = ArtStageData::kColorNames;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

// An index outside the list, such as the -1 of an unknown name, gives black and never reaches
// `at`, which would throw.
Color FabricColor(int color) {
    return color >= 0 && color < std::ssize(kFabrics) ? kFabrics.at(color) : Color::Black();
}

void Art04Fabric::Begin() {
    PlaySound("object_appear");
    SlideIn(barPos, 0.5f, Bind([this] {
                StartSequence();
                SetInput(true);
            }));
    for (int i = 0; i < material->ChildCount(); ++i) material->Child(i)->SetActive(i == ArtData()->dollId);
}

void Art04Fabric::SetInput(bool value) const {
    for (Node* slot : barPos->Children()) SetUserTouch(slot->Child(0), value);
}

void Art04Fabric::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    SetScale(sender, 1);
    sender->Get<SpriteRenderer>()->sortingOrder = kHeldOrder;
    _blink =
        Tweens::Fade(guide.Get(), 1, 0.5f).From(0.f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

void Art04Fabric::OnRelease(Node* sender) {
    SetInput(false);
    // Rewinding returns the guide to the alpha of 0 it began from; a plain kill would leave it
    // half faded.
    _blink.RewindAndKill();
    if (IsInside(sender, target)) {
        StartRoutine(Choose(sender));
    } else {
        GoBack(sender);
    }
}

Routine Art04Fabric::Choose(Node* swatch) {
    const int color = FabricOf(swatch->Name());
    if (color >= 0) ArtData()->dollColor = color;
    PlaySound("doll_1_fabric_scroll");
    const Color tint = FabricColor(color);
    Node* set = material->Child(ArtData()->dollId);
    // Goes by the order of the children: 0, 2 and 3 take the tint, and child 1 keeps its own
    // colour.
    for (const int child : {0, 2, 3}) set->Child(child)->Get<SpriteRenderer>()->color = tint;
    white->color = tint;
    ChangeSkeletonSkin(fabricSk, swatch->Name());
    SetSkeletonAnimation(fabricSk, "fabric");
    swatch->SetActive(false);
    PlaySound("object_disappear");
    GoToOutSide(barPos, Side::Right, kAwayX, 0.8f);
    material->Parent()->SetActive(true);
    // Each move is awaited, so they run in turn: 1.5 seconds for the fabric to cross, then 1
    // second for the pieces to reach local x 0, and only then does the step end.
    co_await Tweens::MoveX(fabricSk->GetNode(), 10, 1.5f);
    co_await Tweens::LocalMoveX(material, 0, 1);
    Done();
}

void Art04Fabric::GoBack(Node* swatch) {
    PlaySound("object_put");
    // Order 4 keeps the returning swatch above those resting at 2 and below the 5 of a held one.
    // It drops to 2 on arrival.
    swatch->Get<SpriteRenderer>()->sortingOrder = kReturningOrder;
    Tweens::Scale(swatch, kRestingScale, 0.5f).SetEase(Ease::Linear);
    DoLocalMoveHorizontal(swatch, Vec2(0), 0.5f, swatch->Bind([this, swatch] {
        SetInput(true);
        swatch->Get<SpriteRenderer>()->sortingOrder = kRestingOrder;
        StartSequence();
    }));
}
