/*
 * Builds the stage where the sewn doll gets its eyes, mouth and finery. Doll and zones share one
 * scaled holder, so that places and sizes can be given in the doll's units. Each zone is a sprite
 * for the sticker with a ring and a box collider, and the three steps, added in the order they are
 * meant to run, divide the zones among them. Every step has its own strip, done button and pull
 * guide.
 */
#include "activities/art/art_staging.h"
#include "activities/art/deco/art05_sticker.h"

namespace {

constexpr int kDollOrder = 6;
constexpr int kZoneOrder = 12;
constexpr int kStripOrder = 30;
constexpr Vec2 kDollPlace{-1.2f, -0.7f};
constexpr float kDollScale = 1.45f;
/// The stand's top is where the doll's feet meet their shadow.
constexpr Vec2 kStandBelow{0, -1.36f * kDollScale};
constexpr Vec2 kStripPlace{-1.2f, 0};
constexpr Vec2 kDonePlace{3.4f, 2.5f};
/// How far across the ring of the spot picture is drawn at scale 1.
constexpr float kRingAcross = 1.1f;

struct Zone {
    const char* name;
    /// In the doll's own units.
    Vec2 place;
    Vec2 size;
    /// The sticker shown before any is chosen, if there is one.
    const char* shown;
};

// The order matters: entry 0 goes to the eyes, 1 to the mouth, and 2 to 4 to the finery as hat,
// muffler and ribbon, which is how `Art05Deco::kZones` counts them.
const std::array<Zone, 5> kZones{{
    {"eyes", {0, 0.72f}, {1.8f, 0.8f}, "art/deco/eye_0"},
    {"mouth", {0, 0.32f}, {1.2f, 0.6f}, "art/deco/mouth_0"},
    {"hat", {0, 1.5f}, {1.9f, 1.2f}, nullptr},
    {"muffler", {0, -0.02f}, {2, 0.9f}, nullptr},
    {"ribbon", {0.62f, 1.25f}, {1.2f, 1}, nullptr},
}};

// "eye" with a count of 4 gives "art/deco/eye_0" to "art/deco/eye_3"; a picture's place in the
// list serves as the sticker's number.
std::vector<std::string> Pictures(const std::string& kind, int count) {
    std::vector<std::string> pictures;
    for (int id = 0; id < count; ++id) pictures.push_back(fmt::format("art/deco/{}_{}", kind, id));
    return pictures;
}

template <class Step>
Step* AddDecoStep(CommonStage* stage, Node* doll, std::vector<std::string> pictures,
                  std::vector<Ref<Collider>> zones, float scale) {
    auto* step = AddStep<Step>(stage);
    step->doll = doll;
    step->itemSprite = std::move(pictures);
    step->target = std::move(zones);
    // The strip reads the step's own list and the guide its first zone, so both must be moved into
    // the step before this.
    step->scrollBar = AddStickerStrip(step->GetNode(), kStripPlace, step->itemSprite, kStripOrder, scale,
                                      "art/sticker_back");
    step->doneButton = AddDoneButton(step->GetNode(), kDonePlace, kStripOrder + 10);
    step->pullGuide = AddPullGuide(step->GetNode(), step->target.front()->GetNode(), kStripOrder + 30);
    return step;
}

}  // namespace

void AddDecoStage(StageManager* manager) {
    auto* stage = AddStage<CommonStage>(manager);
    Node* root = stage->GetNode();
    AddWorkshop(root);
    AddPicture(root, "art/stand", kDollPlace + kStandBelow, ArtOrder::kTable);
    Node* holder = root->AddChild("doll holder", kDollPlace);
    holder->SetLocalScale(kDollScale);
    Node* doll = AddDollPictures(holder, Vec2(0), kDollOrder);
    Node* zones = holder->AddChild("zones");
    std::vector<Ref<Collider>> colliders;
    for (const Zone& zone : kZones) {
        // A zone that starts bare still needs a sprite to show its later sticker. It borrows the
        // first hat and is switched off; sticking sets the right picture and switches it on.
        SpriteRenderer* shown =
            AddPicture(zones, zone.shown ? zone.shown : "art/deco/hat_0", zone.place, kZoneOrder);
        shown->GetNode()->SetName(zone.name);
        shown->SetEnabled(zone.shown != nullptr);
        // The finery step looks for the ring as child 0, so nothing may be added to the zone
        // before it. It lies one order below the sticker.
        SpriteRenderer* highlight = AddPicture(shown->GetNode(), "art/spot", Vec2(0), kZoneOrder - 1);
        highlight->color.a = 0;
        // The ring takes the zone's own shape, so that a sticker let go anywhere inside it sticks.
        highlight->GetNode()->SetLocalScale(zone.size / kRingAcross);
        colliders.emplace_back(shown->GetNode()->Add<BoxCollider>(zone.size));
    }

    AddDecoStep<Art05Eye>(stage, doll, Pictures("eye", 4), {colliders[0]}, 1);
    AddDecoStep<Art05Mouth>(stage, doll, Pictures("mouth", 4), {colliders[1]}, 1.3f);
    // Hats take 0 to 3, mufflers 4 to 6 and ribbons 7 to 9, in step with `Art05Deco::kZones`. So
    // "muffler_1" is sticker 5, goes on zone 1 and is kept in entry 3 of the record.
    std::vector<std::string> finery = Pictures("hat", 4);
    for (int i = 0; i < 3; ++i) finery.push_back(fmt::format("art/deco/muffler_{}", i));
    for (int i = 0; i < 3; ++i) finery.push_back(fmt::format("art/deco/ribbon_{}", i));
    AddDecoStep<Art05Deco>(stage, doll, std::move(finery), {colliders[2], colliders[3], colliders[4]}, 0.6f);
}
