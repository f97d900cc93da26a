/*
 * Builds the decorating stage: the scenery and train, the places that take a decoration, the trays
 * that offer one, the couplings and the done button. Targets and trays share one numbering:
 * entries 0 to 2 are the stops and their stickers, 3 to 5 the cars and their skins. The seats
 * follow from kFirstSeat, while all the dolls share the tray at kDollTray. Places and trays are
 * built complete but inactive, and are handed to TrainStage02 through its fields. Item names carry
 * the choice, so a name and its picture must change together.
 */
#include "activities/train/train02_scrollbar.h"
#include "activities/train/train_stage02.h"
#include "activities/train/train_staging.h"

using namespace TrainPlace;

namespace {

constexpr float kTrayY = -2.55f;
// The number of slots in a sticker or skin tray comes from this array, so a fourth x would also
// ask for a fourth design picture of each kind.
constexpr std::array<float, 3> kSlotX{-2.4f, 0, 2.4f};
constexpr Vec2 kItemSize{1.35f, 1.35f};
/// In the tray; carried, a sticker grows to the size of the stop and a skin to that of the car.
constexpr float kStickerShown = 0.26f;
constexpr float kSkinShown = 0.65f;
constexpr int kDolls = 7;
/// Where the stop being decorated stands, its foot behind the track.
constexpr Vec2 kSpotPlace{0, -0.55f};
constexpr Vec2 kSpotSize{3.6f, 4};
constexpr std::array<const char*, 3> kDesignKinds{"train/tree_", "train/obstacle_", "train/house_"};
constexpr std::array<const char*, 4> kSkins{"red", "blue", "yellow", "green"};
constexpr Vec2 kCarZone{2.6f, 2.2f};
constexpr Vec2 kSeatAbove{0, 1.05f};
constexpr Vec2 kSeatZone{2.2f, 2};
constexpr Vec2 kDoneButtonPlace{5.3f, 2.55f};
constexpr Vec2 kStripSize{8.4f, 1.5f};
constexpr float kCouplingY = 0.35f;
constexpr float kCouplingReach = 0.9f;

/// A choice in a tray, whose children are its slots: the item that is dragged, named after what it gives, on
/// a backing of its own.
Node* AddItem(Node* tray, float x, const std::string& name, std::string_view picture, float shown,
              TrainStage02* stage) {
    // The slot stays put and the item is its child, so a drag can move the item without taking the
    // slot along.
    Node* slot = tray->AddChild("slot", {x, 0});
    Node* item = slot->AddChild(name);
    item->Add<SortingGroup>(TrainOrder::kItem);
    // The picture's middle on the item's place, which the finger holds and the drop tests: carried large, a
    // tree stands on its foot, and would rise above the finger.
    SpriteRenderer* face = AddPicture(item, picture);
    face->GetNode()->SetLocalScale(shown);
    // The offset is scaled because the bounds are those of the unscaled picture. With a centre at
    // (0, 2) and a scale of 0.26, the face moves down by 0.52 and its middle lands on the item's
    // origin.
    face->GetNode()->SetLocalPosition(-face->LocalBounds().Center() * shown);
    WireTouch(MakeDraggable(item, kItemSize), stage);
    // Hung on the slot rather than the item, so the backing stays in the tray while the item is
    // carried.
    AddPicture(slot, "train/sticker_back", Vec2(0), TrainOrder::kTray + 1);
    return item;
}

// Needs stage->bar to exist. The item's name is the bare design number: kind 1, design 2 gives an
// item "2" with the picture "train/obstacle_2".
Node* AddStickerTray(TrainStage02* stage, int kind) {
    Node* tray = AddPicture(stage->bar, "train/tray", {0, kTrayY}, TrainOrder::kTray)->GetNode();
    tray->SetName(fmt::format("stickers {}", kind));
    for (int design = 0; design < std::ssize(kSlotX); ++design) {
        AddItem(tray, kSlotX[design], std::to_string(design), kDesignKinds[kind] + std::to_string(design),
                kStickerShown, stage);
    }
    return tray;
}

// The remainder wraps the row round the end of kSkins: car 0 offers red, blue, yellow; car 1 blue,
// yellow, green; car 2 yellow, green, red. The skin's name is both the item's name and the
// picture's variant.
Node* AddSkinTray(TrainStage02* stage, int car) {
    Node* tray = AddPicture(stage->bar, "train/tray", {0, kTrayY}, TrainOrder::kTray)->GetNode();
    tray->SetName(fmt::format("skins {}", car));
    for (int slot = 0; slot < std::ssize(kSlotX); ++slot) {
        // Each car offers a different three of the four skins, red among them.
        const std::string skin = kSkins[(car + slot) % kSkins.size()];
        AddItem(tray, kSlotX[slot], skin, "train/car_icon@" + skin, kSkinShown, stage);
    }
    return tray;
}

// Fills stage->strip as well as returning the tray. The window carries the mask and the background
// touch, while the dolls hang under objectParent, beside the window and not inside it, so the
// strip can move without moving its frame.
Node* AddDollTray(TrainStage02* stage) {
    Node* tray = stage->bar->AddChild("dolls");
    Node* window = AddPicture(tray, "train/strip", {0, kTrayY}, TrainOrder::kTray)->GetNode();
    window->SetName("strip window");
    auto* strip = tray->Add<Train02Scrollbar>();
    stage->strip = strip;
    strip->stage = stage;
    strip->window = AddMask(window, "train/strip_mask");
    UserInput* background = MakeSwipeable(window, kStripSize);
    strip->mask = background->touchCollider;
    // The background's collider starts disabled, so a swipe on the strip does nothing until it is
    // enabled.
    strip->mask->SetEnabled(false);
    WireTouch(background, strip->Bind([strip](Node*) { strip->OnClickMask(); }),
              strip->Bind([strip](Node*) { strip->OnDragMask(); }),
              strip->Bind([strip](Node*) { strip->OnReleaseMask(); }));

    strip->objectParent = tray->AddChild("strip", {0, kTrayY + 2.1f});
    for (int design = 0; design < kDolls; ++design) {
        // The doll and its card are siblings under a holder, so the doll can leave while the card
        // remains. The holders are given no positions here.
        Node* holder = strip->objectParent->AddChild("holder");
        Node* doll = holder->AddChild(std::to_string(design));
        doll->Add<SortingGroup>(TrainOrder::kItem);
        // Its group draws it; its own order puts its touch before that of the strip's background.
        AddPicture(doll, fmt::format("train/doll_{}", design), {0, -0.5f}, TrainOrder::kItem)
            ->ShowInside({strip->window});
        UserInput* input = MakeDraggable(doll, {1.1f, 1.3f});
        // With both axes off, the touch does not move the doll by itself; the strip receives the
        // touch and has to do the moving.
        input->allowXAxis = false;
        input->allowYAxis = false;
        WireTouch(input, strip);
        AddPicture(holder, "train/doll_card", Vec2(0), TrainOrder::kTray + 1)->ShowInside({strip->window});
    }
    return tray;
}

}  // namespace

void AddDecoratingStage(StageManager* manager) {
    auto* stage = AddStage<TrainStage02>(manager);
    Node* node = stage->GetNode();
    stage->scenery = AddScenery(node);
    const Train train = AddTrain(node);
    train.engine->Play("idle", true);

    for (int kind = 0; kind < std::ssize(kDesignKinds); ++kind) {
        Collider* spot =
            AddZone(node, fmt::format("spot {}", kind), kSpotPlace, kSpotSize, {0, kSpotSize.y / 2});
        spot->GetNode()->Add<SpriteRenderer>(Sprite::Find("train/spot"), TrainOrder::kStop + 1);
        // The three designs of a kind lie on the same point, with the spot's own picture one order
        // above them.
        for (int design = 0; design < 3; ++design) {
            AddPicture(spot->GetNode(), kDesignKinds[kind] + std::to_string(design), Vec2(0),
                       TrainOrder::kStop);
        }
        spot->GetNode()->SetActive(false);
        stage->targets[kind] = spot;
    }
    for (int car = 0; car < std::ssize(kCarX); ++car) {
        const Vec2 place(kCarX[car], 0);
        Collider* zone =
            AddZone(train.holder, fmt::format("car {}", car), place, kCarZone, {0, kCarZone.y / 2});
        zone->GetNode()->Add<SpriteRenderer>(Sprite::Find("train/car_spot"), TrainOrder::kTrain - 1);
        // The car has a holder of its own inside the zone, so the zone can be shown with its
        // marker while the car is still hidden. Both must be active for the car to be seen.
        Node* carHolder = zone->GetNode()->AddChild("car");
        carHolder->SetActive(false);
        stage->cars[car] = AddCar(carHolder, Vec2(0));
        zone->GetNode()->SetActive(false);
        stage->targets[3 + car] = zone;

        // The seat hangs on the train and not on the car's zone, so switching that zone off leaves
        // the seat alone. Its picture starts fully transparent.
        Collider* seat = AddZone(train.holder, fmt::format("seat {}", car), place + kSeatAbove, kSeatZone);
        seat->GetNode()->Add<SpriteRenderer>(Sprite::Find("train/seat"), TrainOrder::kTrain + 5)->color.a = 0;
        seat->GetNode()->SetActive(false);
        stage->targets[TrainStage02::kFirstSeat + car] = seat;
    }

    auto* couplings = node->AddChild("couplings")->Add<TrainDrawLine>();
    couplings->SetEnabled(false);
    // Three cars have two gaps. Each line starts 1.1 behind the middle of car i and aims at a
    // point 0.9 ahead of the hitch of car i + 1. Both ends hang on the train's holder and so
    // travel with it.
    for (int i = 0; i < 2; ++i) {
        Node* back = train.holder->AddChild("coupling", {kCarX[i] - 1.1f, kCouplingY});
        auto* line = back->Add<LineRenderer>();
        line->sortingOrder = TrainOrder::kCoupling;
        line->SetWidth(0.09f);
        line->color = Color::Hex(0x5c44a8);
        line->SetEnabled(false);
        couplings->line[i] = line;
        Node* front = train.holder->AddChild("hitch", {kCarX[i + 1] + 1.1f, kCouplingY});
        couplings->lineEnd[i] = front->AddChild("end", {kCouplingReach, 0});
    }
    stage->drawLine = couplings;

    // Must come before the trays, which are all added under stage->bar.
    stage->bar = node->AddChild("bar");
    for (int kind = 0; kind < 3; ++kind) stage->barObject[kind] = AddStickerTray(stage, kind);
    for (int car = 0; car < 3; ++car) stage->barObject[3 + car] = AddSkinTray(stage, car);
    stage->barObject[TrainStage02::kDollTray] = AddDollTray(stage);
    for (Node* tray : stage->barObject) tray->SetActive(false);

    stage->doneButton = AddDoneButton(node, kDoneButtonPlace, TrainOrder::kDoneButton);
    stage->doneButton->guideSound.clear();
}
