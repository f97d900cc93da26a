#include "activities/eating/cutting/cutting_staging.h"

#include <bit>

namespace {

constexpr Vec2 kPlatePlace{4.55f, -2};
constexpr float kBoardScale = 1.12f;
constexpr float kTreeDepth = 3;
/// A swipe that just misses a piece still cuts it.
constexpr Vec2 kCutMargin{0.16f, 0.5f};
/// How far the halves lean apart as they leave the knife.
constexpr float kLeanDegrees = 16;
/// A piece's shadow is its own picture, darkened.
constexpr Vec2 kShadowOffset{0.03f, -0.11f};
constexpr Color kShadowTint = Color::Hex(0x603818, 0.25f);

struct HeapSlot {
    Vec2 place;
    float degrees;
};

/// From the back to the front, as the pieces are drawn.
constexpr std::array<HeapSlot, 8> kHeap{{{{-0.36f, 0.52f}, 14},
                                         {{0.4f, 0.5f}, -18},
                                         {{-0.86f, 0.16f}, 24},
                                         {{0.86f, 0.16f}, -22},
                                         {{0, 0.16f}, 6},
                                         {{-0.58f, -0.2f}, -10},
                                         {{0.62f, -0.2f}, 14},
                                         {{0.02f, -0.28f}, -6}}};

/// Its origin is its middle.
Node* AddPiece(Node* parent, const std::string& picture, const Rect& bounds, bool cuttable) {
    Node* piece = parent->AddChild("piece");
    AddPicture(piece, picture, -bounds.Center(), CuttingOrder::Food);
    AddPicture(piece, picture, kShadowOffset - bounds.Center(), CuttingOrder::Stain)->color = kShadowTint;
    if (cuttable) piece->Add<BoxCollider>(bounds.Size() + kCutMargin)->SetEnabled(false);
    return piece;
}

}  // namespace

Node* AddWaitingBoard(Node* root) {
    Node* board =
        root->AddChild("boardParent", kBoardPlace)->AddChild("board", {0, CuttingStep::kBoardAwayY});
    AddPicture(board, "eating/board", {0, 0}, CuttingOrder::Board)->GetNode()->SetLocalScale(kBoardScale);
    return board;
}

Node* AddWaitingPlate(Node* root) {
    Node* plate = AddSlidingHolder(root, "plate", kPlatePlace);
    AddShadow(plate, {0, -0.58f}, 2.9f);
    AddPicture(plate, "eating/plate", {0, 0}, CuttingOrder::Plate);
    return plate;
}

void AddCuttingBoard(CuttingStep* step) {
    Node* root = step->GetNode();
    step->board = AddWaitingBoard(root);
    step->plate = AddWaitingPlate(root);
    step->plateCollider = AddZone(step->plate, "plateCollider", {0, 0.12f}, {5, 4.4f}, {-0.3f, 0.4f});

    step->pieceParent = root->AddChild("heapHome", kBoardPlace)->AddChild("heap");
    UserInput* heap = MakeDraggable(step->pieceParent, {5.8f, 2.4f});
    // It is as wide as the board to pick up, but must reach a plate near the edge of the screen.
    heap->customPaddingLeft = heap->customPaddingRight = -1.7f;
    WireTouch(heap, step->Bind(&CuttingStep::OnClickPiece), {}, step->Bind(&CuttingStep::OnReleasePiece));

    step->finger.onPress.Wire(step->Bind(&CuttingStep::OnFingerDown));
    step->finger.onMove.Wire(step->Bind(&CuttingStep::OnFingerMove));
    step->finger.onRelease.Wire(step->Bind(&CuttingStep::OnFingerUp));

    HandsGuideDrag* guide =
        AddDragGuide(root, kBoardPlace + Vec2(0.4f, 1.4f), kBoardPlace + Vec2(-0.2f, -1), CuttingOrder::Hand);
    // A steady stroke whose whole trail stays in view, so that it cannot be taken for a tap.
    guide->moveDuration = 1;
    guide->trailRenderer->time = 1.2f;
    step->hand = guide->GetNode();
    step->handPath = {guide->startSpot, guide->endSpot};
}

void AddToHeap(CuttingStep* step, Node* piece, Vec2 place, float degrees) {
    Node* slot = piece->Parent()->AddChild("slot");
    slot->SetPosition(step->pieceParent->ToWorld(place));
    slot->SetLocalRotation(degrees);
    step->heapPieces.emplace_back(piece);
    step->movePos.emplace_back(slot);
}

void AddPieceTree(SplitTreeStep* step, Node* wholeParent, const std::string& picture, Vec2 spread) {
    // How far each piece lies from where it is drawn.
    std::array<Vec2, SplitTreeStep::kPieces> shift{};
    for (int i = 0; i < SplitTreeStep::kPieces; ++i) {
        const std::string name = fmt::format("{}_{}", picture, i);
        const Rect bounds = Sprite::Find(name).Bounds();
        const auto depth = static_cast<float>(std::bit_width(static_cast<unsigned>(i + 1)) - 1);
        shift[i] = bounds.Center() * (spread - 1.f) * depth / kTreeDepth;

        Node* hopper =
            (i == 0 ? wholeParent : step->pieceParent.Get())->AddChild("hop", bounds.Center() + shift[i]);
        Node* slider = hopper->AddChild("slide");
        Node* piece = AddPiece(slider->AddChild("holder"), name, bounds, i < SplitTreeStep::kCuts);
        step->pieces[i] = piece;
        if (i == 0) continue;

        if (i >= SplitTreeStep::kCuts) {
            const HeapSlot& slot = kHeap[i - SplitTreeStep::kCuts];
            AddToHeap(step, piece, slot.place, slot.degrees);
        }
        slider->SetLocalPosition(shift[(i - 1) / 2] - shift[i]);
        piece->SetLocalRotation(i % 2 == 1 ? kLeanDegrees : -kLeanDegrees);
        piece->SetActive(false);
    }
}
