/*
 * Builds the dishes and the loose food on them. A dish picture sits in a sliding holder with a
 * shadow, and the heap of pieces is a child of the dish, so it follows each move.
 */
#include "activities/eating/baby_food/dish_staging.h"

#include "engine/physics/rigidbody.h"

namespace {

constexpr Vec2 kDishPlace{4.2f, -2};
constexpr float kPieceRadius = 0.25f;
/// From the back to the front.
constexpr std::array<Vec2, 8> kHeap{Vec2{-0.26f, 0.9f}, {-0.52f, 0.46f}, {0.52f, 0.46f}, {0, 0.46f},
                                    {-0.78f, 0.02f},    {0.78f, 0.02f},  {0.26f, 0.02f}, {-0.26f, 0.02f}};

}  // namespace

std::string BabyFood(std::string_view picture) {
    return fmt::format("eating/baby_food/{}", picture);
}

Node* AddDishHolder(DragStep* step, float drop, float width) {
    step->parent = AddSlidingHolder(step->GetNode(), "dishParent", kDishPlace);
    step->shadow = AddShadow(step->parent, {0, -drop}, width);
    return step->parent;
}

Node* AddPlate(DragStep* step, std::string_view picture, int order) {
    step->obj = AddPicture(AddDishHolder(step, 0.62f, 2.9f), picture, {0, 0}, order)->GetNode();
    // A floor without walls, so pieces can roll off either end. The lowest pieces of an unscaled
    // heap reach down to 0.02 - 0.25 = -0.23, just above it.
    step->obj->Add<Barrier>(std::vector<Vec2>{{-1.1f, -0.24f}, {1.5f, -0.24f}});
    WireTouch(MakeDraggable(step->obj, {3.2f, 2}, {0, 0.2f}), step);
    return step->obj;
}

Node* AddPieces(Node* dish, const std::vector<std::string>& pictures, int order, float scale) {
    Node* pieces = dish->AddChild("pieces");
    for (std::size_t i = 0; i < kHeap.size(); ++i) {
        // Starts again at the first picture when the list runs out. The list must not be empty, or
        // the remainder would divide by zero.
        const std::string picture = BabyFood(pictures[i % pictures.size()]);
        Node* piece = AddPicture(pieces, picture, kHeap[i] * scale, order)->GetNode();
        piece->SetLocalScale(scale);
        piece->Add<CircleCollider>(kPieceRadius);
        piece->Add<Rigidbody>();
    }
    return pieces;
}

std::vector<std::string> MeatChunks(std::string_view look) {
    std::vector<std::string> chunks;
    for (std::size_t i = 0; i < kHeap.size(); ++i) chunks.push_back(fmt::format("chunk_{}{}", i, look));
    return chunks;
}

void AddCookedLooks(const Node* pieces) {
    for (Node* piece : pieces->Children()) {
        const SpriteRenderer* raw = piece->Get<SpriteRenderer>();
        // Shares the raw picture's sorting order and starts at alpha 0, ready to be faded in. It
        // is added to the piece, not to the list being walked.
        AddPicture(piece, raw->sprite.Name() + "_cooked", {0, 0}, raw->sortingOrder)->color.a = 0;
    }
}
