/*
 * Builds the nodes of the doll stage and wires them into its five steps. AddDollStage first makes
 * what several steps share: the fabric sets, the doll's pictures and the opening, under one `view`
 * that the close-up moves and scales as a whole. A function for each step then adds that step's
 * own tools and fills its references. The steps find many of these nodes by child index, name,
 * doll or colour number, so the order in which children are added here is a contract with them.
 * Parts that appear later start hidden, transparent or without emission.
 */
#include "activities/art/art_staging.h"
#include "activities/art/doll/art04_cotton.h"
#include "activities/art/doll/art04_fabric.h"
#include "activities/art/doll/art04_needle.h"
#include "activities/art/doll/art04_popup.h"
#include "activities/art/doll/art04_scissors.h"
#include "engine/render/line_renderer.h"
#include "framework/widgets/curve_lines.h"

namespace {

// Larger orders are drawn in front. The pieces lie under the sheet, so they come to light only
// when it falls, and the magic covers the tools and the doll while the pictures change.
constexpr int kWhiteOrder = 3;
constexpr int kPieceOrder = 4;
constexpr int kSheetOrder = 5;
constexpr int kOutlineOrder = 7;
constexpr int kCutLineOrder = 8;
constexpr int kHoleOrder = 10;
constexpr int kSeamOrder = 20;
constexpr int kThreadOrder = 26;
constexpr int kToolOrder = 40;
/// The hole to sew next shows over the needle that is led to it.
constexpr int kHoleMarkerOrder = kToolOrder + 2;
constexpr int kHandOrder = 38;
/// The balls lie in front of the hand that holds their tray up, so that none hides behind its palm.
constexpr int kCottonTrayOrder = 20;
constexpr int kMagicOrder = 45;

constexpr Vec2 kDollPlace{0, 0.3f};
/// The doll stands larger than the pieces that it was sewn from, so that it fills the table; the magic that
/// makes it hides the change.
constexpr float kDollScale = 1.25f;
constexpr Vec2 kOpening{0, -0.15f};
constexpr float kOpeningScale = 1.5f;
/// The close-up of the stuffing and the sewing is as large as the tallest doll, the rabbit from its ears to
/// its feet, can be on the shortest screen.
constexpr Vec2 kZoomTo{0, -1.15f};
constexpr float kZoom = 1.4f;
constexpr Vec2 kHandHolds{4.6f, -1.3f};
// The sets start this far to the right of their place; Art04Scissors::Begin puts their parent at 0
// in any case.
constexpr float kFabricAway = 12;
// A stitch runs between two neighbouring holes, so seven stitches need eight holes.
constexpr int kSeamHoles = Art04Needle::kStitches + 1;

/// The line round each doll, in the doll's pixels with y down, from the top of the head heading left.
const std::array<std::vector<Vec2>, 3> kCutLines{{
    {{0, -150},
     {-60, -150},
     {-100, -125},
     {-105, -70},
     {-110, 0},
     {-120, 50},
     {-90, 90},
     {-80, 135},
     {-20, 150},
     {20, 150},
     {80, 135},
     {90, 90},
     {120, 50},
     {110, 0},
     {105, -70},
     {100, -125},
     {60, -150}},
    {{0, -150},
     {-70, -140},
     {-115, -80},
     {-100, -20},
     {-120, 40},
     {-95, 95},
     {-75, 140},
     {0, 152},
     {75, 140},
     {95, 95},
     {120, 40},
     {100, -20},
     {115, -80},
     {70, -140}},
    {{0, -150},  {-12, -190}, {-20, -224}, {-34, -228}, {-46, -205}, {-58, -165}, {-80, -110}, {-90, -20},
     {-115, 45}, {-85, 100},  {-70, 140},  {0, 152},    {70, 140},   {85, 100},   {115, 45},   {90, -20},
     {80, -110}, {58, -165},  {46, -205},  {34, -228},  {20, -224},  {12, -190}},
}};

std::string Animal(int id) {
    return ArtStageData::kDollNames.at(id);
}

// A hundred pixels make one unit, and y turns upwards: (-60, -150) becomes (-0.6, 1.5).
Vec2 DollPoint(Vec2 pixel) {
    return {pixel.x / 100, -pixel.y / 100};
}

/// A round, soft-edged brush for painting the cut.
TexturePtr RoundBrush() {
    constexpr int size = 32;
    std::vector<Pixel> pixels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The added 0.5 measures from the pixel's centre, which keeps the disc symmetric;
            // `reach` is 0 in the middle and 1 at the rim.
            const float reach = glm::distance(Vec2(x, y) + 0.5f, Vec2(size / 2.0f)) / (size / 2.0f);
            // Opaque up to a third of the radius, then fading to nothing at the rim: a reach of
            // 0.5 gives 0.75, an alpha of 191. The corners lie beyond the rim, and the clamp keeps
            // their negative values out of the unsigned cast.
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(1.5f - 1.5f * reach, 0.0f, 1.0f));
            pixels[y * size + x] = {255, 255, 255, alpha};
        }
    }
    return Texture::Create(size, size, pixels);
}

// Adds the particles with emission off, so that nothing flies until a step turns them on.
ParticleSystem* AddIdle(Node* parent, const std::string& effect, Vec2 position, int order) {
    ParticleSystem* particles = AddParticles(parent, effect, position, order);
    particles->emitting = false;
    return particles;
}

Node* AddFabricSets(Node* view) {
    Node* cloth = view->AddChild("cloth", kDollPlace);
    cloth->SetActive(false);
    Node* material = cloth->AddChild("material", {kFabricAway, 0});
    for (int id = 0; id < std::ssize(ArtStageData::kDollNames); ++id) {
        // The children's order matters, as Art04Scissors takes them by index: 0 the sheet, 1 the
        // outline, 2 and 3 two copies of the piece, one for each side of the doll.
        Node* set = material->AddChild(Animal(id));
        AddPicture(set, "art/doll/sheet", {0, -0.1f}, kSheetOrder);
        SpriteRenderer* outline =
            AddPicture(set, fmt::format("art/doll/outline_{}", Animal(id)), Vec2(0), kOutlineOrder);
        outline->color.a = 0;
        // Has to stay the outline's child 0, where the cutting step looks for the Scratch. Hanging
        // here, the painted cut also hides and shows with the outline.
        Node* cut = outline->GetNode()->AddChild("cut line");
        cut->AddChild("painted")->Add<SpriteRenderer>()->sortingOrder = kCutLineOrder;
        auto* scratch = cut->Add<Scratch>();
        scratch->brushTexture = RoundBrush();
        scratch->brushRadius = 24;
        scratch->sketchOrder = kCutLineOrder;
        AddPicture(set, fmt::format("art/doll/piece_{}", Animal(id)), Vec2(0), kPieceOrder);
        AddPicture(set, fmt::format("art/doll/piece_{}", Animal(id)), Vec2(0), kPieceOrder);
    }
    return material;
}

}  // namespace

// The tree goes from animal to colour to state, with every picture hidden at first. It stands
// outside the unnamed namespaces, so that code in other files can call it too.
Node* AddDollPictures(Node* parent, Vec2 position, int order) {
    Node* doll = parent->AddChild("doll", position);
    for (int id = 0; id < std::ssize(ArtStageData::kDollNames); ++id) {
        Node* animal = doll->AddChild(Animal(id));
        for (const char* color : ArtStageData::kColorNames) {
            Node* fabric = animal->AddChild(color);
            // The states in order: 0 flat, 1 stuffed, 2 finished. The sewing step asks
            // ShowDollImage for 1 when it begins and for 2 at the magic. The empty prefix gives
            // the finished doll, such as "art/doll/bear@brown".
            for (const char* state : {"flat_", "stuffed_", ""}) {
                AddPicture(fabric, fmt::format("art/doll/{}{}@{}", state, Animal(id), color), Vec2(0), order)
                    ->GetNode()
                    ->SetActive(false);
            }
        }
    }
    return doll;
}

namespace {

void AddChoiceStep(CommonStage* stage) {
    auto* step = AddStep<Art04Popup>(stage);
    step->popup = AddPopup(step->GetNode(), ArtOrder::kPopup);
    step->objParent = step->popup->popup->AddChild("animals");
    // In the order of the doll ids, because the index becomes the name of the choice and so the
    // stored id.
    const std::array<const char*, 3> looks{"art/doll/bear@brown", "art/doll/dog@yellow",
                                           "art/doll/rabbit@pink"};
    for (int id = 0; id < 3; ++id) {
        // The name is the id as text, which Art04Popup::OnClick reads back through NumberOf. The
        // three stand at x = -2.6, 0 and 2.6.
        Node* choice = step->objParent->AddChild(std::to_string(id), {-2.6f + 2.6f * id, -0.2f});
        AddPicture(choice, looks.at(id), Vec2(0), ArtOrder::kPopup + 4)->GetNode()->SetLocalScale(0.75f);
        WireTouch(MakeTappable(choice, {2.3f, 3.2f}, {0, 0.3f}), step);
    }
}

void AddFabricStep(CommonStage* stage, Node* material, SpriteRenderer* white) {
    auto* step = AddStep<Art04Fabric>(stage);
    Node* node = step->GetNode();
    step->material = material;
    step->white = white;
    step->fabricSk = AddSkeleton(node, "art/doll/roll", {-1.2f, -0.2f}, kSheetOrder);
    // The zone and the glow are children of the roll, so they go where the roll goes.
    step->target = AddZone(step->fabricSk->GetNode(), "roll zone", Vec2(0), {4.2f, 2.6f});
    step->guide = AddPicture(step->fabricSk->GetNode(), "art/glow", Vec2(0), kSheetOrder - 1);
    step->guide->color.a = 0;
    step->barPos = AddSlidingHolder(node, "swatches", {0, -2.5f});
    // The tray is the bar's own picture: each child of the bar is a slot.
    step->barPos->Add<SpriteRenderer>(Sprite::Find("art/doll/swatch_tray"), 1);
    for (int i = 0; i < std::ssize(ArtStageData::kColorNames); ++i) {
        const std::string color = ArtStageData::kColorNames.at(i);
        // Slots are 2.2 apart from -3.3 on, so the fourth lies at 3.3.
        Node* slot = step->barPos->AddChild("slot", {-3.3f + 2.2f * i, 0});
        Node* swatch = AddPicture(slot, "art/doll/swatch@" + color, Vec2(0), 2)->GetNode();
        swatch->SetName(color);
        swatch->SetLocalScale(Art04Fabric::kRestingScale);
        WireTouch(MakeDraggable(swatch, {2.2f, 2.2f}), step);
    }
}

void AddCuttingStep(CommonStage* stage, Node* material, Node* white) {
    auto* step = AddStep<Art04Scissors>(stage);
    Node* node = step->GetNode();
    step->meterial = material;
    step->white = white;
    // Beside the sets and not inside them: ResetPabric lifts a set out of view and lets it down
    // again, and the line has to stay where the doll is cut.
    step->pathParent = material->Parent()->AddChild("cut lines");
    for (int id = 0; id < std::ssize(ArtStageData::kDollNames); ++id) {
        step->cutLine.push_back(Sprite::Find(fmt::format("art/doll/cutline_{}", Animal(id))));
        Node* holder = step->pathParent->AddChild(Animal(id));
        // Hidden until the scissors have reached the line; the callback in Place shows the chosen
        // doll's.
        holder->SetActive(false);
        auto* path = holder->AddChild("line")->Add<BezierPath>();
        path->closed = true;
        std::vector<Vec2> through;
        for (const Vec2 pixel : kCutLines.at(id)) through.push_back(DollPoint(pixel));
        // The outline's points are first turned into the path's control points, and the path takes
        // those as child nodes, in order.
        for (const Vec2 point : SmoothClosedControls(through)) path->GetNode()->AddChild("point", point);
    }
    step->hand = AddHelpingHand(node, kHandHolds, kHandOrder);
    step->parent = AddHandHolder(node, "scissors holder", step->hand);
    step->blades = AddSkeleton(step->parent, "art/shears", {0, 0.3f}, kToolOrder);
    // The skeleton's own node is what is touched, brought in and moved along the line, so turning
    // `obj` turns the blades.
    step->obj = step->blades->GetNode();
    step->obj->SetLocalScale(0.7f);
    WireTouch(MakeSwipeable(step->obj, {1.6f, 2.6f}, {0, -0.2f}), step);
    step->cutGuide = AddDragGuide(node, Vec2(0), Vec2(0), kToolOrder + 3);
    step->tempPos = node->AddChild("scissors aside", {4.4f, -1.8f});
    step->effectParent = node->AddChild("fabric bits");
    // One holder for each colour, in the order of kColorNames, since the step picks its child by
    // `dollColor`.
    for (const char* color : ArtStageData::kColorNames) {
        AddIdle(step->effectParent->AddChild(color), fmt::format("art/fabric_{}", color), Vec2(0),
                kToolOrder + 1);
    }
    // The doll stands inside `figure`, which is scaled, but the magic doesn't, so its place and
    // size take the scale here: 0.3 * 1.25 puts it at a height of 0.375, right over the doll.
    step->magic = AddSkeleton(node, "art/doll/magic", kDollPlace * kDollScale, kMagicOrder);
    step->magic->GetNode()->SetLocalScale(kDollScale);
    step->magic->GetNode()->SetActive(false);
}

// What the stuffing and the sewing share, so that both work on the same doll and the same opening.
struct Opening {
    Node* hole;
    // Moved and scaled for the close-up; the steps' tools hang elsewhere and keep their size.
    Node* view;
    /// The doll's pictures, its opening and the seam, at the doll's size in the view.
    Node* figure;
    Node* doll;
};

void AddStuffingStep(CommonStage* stage, const Opening& at, Node* material) {
    auto* step = AddStep<Art04Cotton>(stage);
    Node* node = step->GetNode();
    step->stage = at.view;
    // A node that only carries the close-up's place and scale for the step to read.
    step->stagePos = node->AddChild("zoomed", kZoomTo);
    step->stagePos->SetLocalScale(kZoom);
    step->meterial = material->Parent();
    step->doll = at.doll;
    step->hole = at.hole;
    step->target = AddZone(at.hole, "opening", Vec2(0), {1.5f, 0.9f});
    for (int k = 0; k < Art04Cotton::kBalls; ++k) {
        // Landing places 0.2 apart from -0.4 on, with every second one 0.05 higher, so that the
        // balls don't lie in a straight row.
        step->target->GetNode()->AddChild("landing", {-0.4f + 0.2f * k, 0.05f * (k % 2)});
    }
    // Further in than the other steps' hand, so that the whole tray stays on a narrow screen.
    step->hand = AddHelpingHand(node, kHandHolds + Vec2(-0.8f, -0.4f), kCottonTrayOrder - 1);
    step->parent = AddHandHolder(node, "cotton holder", step->hand);
    step->obj = step->parent->AddChild("tray");
    AddPicture(step->obj, "art/doll/cotton_tray", {0, -0.2f}, kCottonTrayOrder);
    Node* slots = step->obj->AddChild("slots");
    // One ball more than the doll needs, so the tray still offers a choice at the last one.
    for (int n = 0; n < Art04Cotton::kBalls + 1; ++n) {
        Node* slot = slots->AddChild("slot", {-1.5f + 0.6f * n, 0.15f + 0.12f * (n % 2)});
        // From 22 upwards, each ball lies in front of the tray, which has order 20, and of the
        // ball before it.
        Node* ball = AddPicture(slot, "art/doll/cotton_ball", Vec2(0), n + 22)->GetNode();
        ball->SetName(std::to_string(n));
        WireTouch(MakeDraggable(ball, {0.9f, 0.9f}), step);
    }
}

/// A point of the close-up, from the opening as it is seen there.
Vec2 FromTheOpening(Vec2 offset) {
    // The opening's offset is scaled by the figure and the zoom together: -0.15 * 1.25 * 1.4 =
    // -0.2625, which puts its centre at (0, -1.4125). An offset of (2.3, 1.4) from there gives
    // (2.3, -0.0125). This holds only while the view is zoomed in.
    return kZoomTo + kOpening * (kDollScale * kZoom) + offset;
}

Vec2 SeamHole(int k) {
    // The holes zigzag from left to right, even ones above the opening and odd ones below: hole 0
    // is at (-0.6, 0.05), hole 1 at about (-0.43, -0.35) and hole 7 near x = 0.6.
    return kOpening + Vec2(-0.6f + 0.1714f * k, k % 2 == 0 ? 0.2f : -0.2f);
}

void AddSewingStep(CommonStage* stage, const Opening& at) {
    auto* step = AddStep<Art04Needle>(stage);
    Node* node = step->GetNode();
    step->stage = at.view;
    step->doll = at.doll;
    step->hole = at.hole;
    // Under `figure`, so the seam is zoomed with the doll. The seam and the opening are both
    // centred on x = 0, so when Finish scales their widths to 0 they close towards the same line.
    step->seam = at.figure->AddChild("seam");
    Node* holes = step->seam->AddChild("holes");
    step->redCircle = step->seam->AddChild("dots");
    step->imageLine = step->seam->AddChild("stitches");
    for (int k = 0; k < kSeamHoles; ++k) {
        SpriteRenderer* marker = AddPicture(holes, "art/doll/hole_marker", SeamHole(k), kHoleMarkerOrder);
        marker->GetNode()->SetLocalScale(0.4f);
        marker->SetEnabled(false);
        // The collider sits on the marker's own node, because the step takes the position, the
        // sprite and the overlap test from one target.
        step->target.at(k) = marker->GetNode()->Add<CircleCollider>(0.35f);
        SpriteRenderer* dot = AddPicture(step->redCircle, "art/doll/dot", SeamHole(k), kSeamOrder + 2);
        dot->GetNode()->SetLocalScale(0.35f);
        // The dots begin in the colour of the thread being pulled; the step tints the first and
        // the last one to the sewn colour.
        dot->color = step->colors[1];
        dot->SetEnabled(false);
        // No stitch ends at hole 0. The picture made for hole `k` is therefore child `k - 1`,
        // which is the one that Pull shows.
        if (k == 0) continue;
        const Vec2 from = SeamHole(k - 1);
        const Vec2 to = SeamHole(k);
        Node* stitch =
            AddPicture(step->imageLine, "art/doll/stitch", (from + to) * 0.5f, kSeamOrder + 1)->GetNode();
        // Turned and stretched to reach from hole to hole: from hole 0 to hole 1 is (0.1714,
        // -0.4), which gives about -67 degrees and a length of 0.435, so an x scale of about 0.54.
        stitch->SetLocalRotation(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
        stitch->SetLocalScale({glm::distance(from, to) / 0.8f, 0.35f});
        stitch->SetActive(false);
    }

    step->hand = AddHelpingHand(node, kHandHolds, kHandOrder);
    step->parent = AddHandHolder(node, "needle holder", step->hand);
    step->obj = AddPicture(step->parent, "art/doll/needle", {0, 0.4f}, kToolOrder)->GetNode();
    // The tip lies on the left of the unturned needle, so a turn of 180 degrees points it right,
    // and one of 45 points it down and to the left. Tip, eye and cushion must stay children 0, 1
    // and 2.
    step->obj->AddChild("tip", {-0.78f, 0});
    step->obj->AddChild("eye", {0.66f, 0});
    AddPicture(step->obj, "art/doll/needle_cushion", {0.1f, -0.3f}, kToolOrder - 1);
    WireTouch(MakeDraggable(step->obj, {1.8f, 0.9f}), step);
    // Hung on the tip, so the sparks follow the point of the needle.
    step->particle = AddIdle(step->obj->Child(0), "art/needle", Vec2(0), kToolOrder + 1);
    step->goal = node->AddChild("needle start", FromTheOpening({2.3f, 1.4f}));

    Node* threads = node->AddChild("threads");
    for (int i = 0; i < 2; ++i) {
        Node* thread = threads->AddChild("thread");
        auto* curve = thread->Add<CurveLine>();
        auto* renderer = thread->Add<LineRenderer>();
        renderer->sortingOrder = kThreadOrder;
        renderer->SetWidth(0.06f);
        renderer->startColor = renderer->endColor = step->colors[1];
        renderer->SetEnabled(false);
        curve->renderer = renderer;
        curve->points = {thread->AddChild("from"), thread->AddChild("sag"), thread->AddChild("to")};
        step->line.at(i) = curve;
    }
    step->line[0]->points[0] = step->obj->Child(1);

    step->scissors = AddSlidingHolder(node, "thread scissors", FromTheOpening({3, -0.8f}));
    step->scissorsSk = AddSkeleton(step->scissors, "art/shears", Vec2(0), kToolOrder);
    step->scissorsSk->GetNode()->SetLocalScale(0.5f);
    step->scissorsSk->GetNode()->SetLocalRotation(90);
    step->scissorsPos = {node->AddChild("scissors in"),
                         node->AddChild("scissors cut", FromTheOpening({1.65f, -0.2f}))};
    step->magic = AddSkeleton(stage->GetNode(), "art/doll/magic", kDollPlace * kDollScale, kMagicOrder);
    step->magic->GetNode()->SetLocalScale(kDollScale);
    step->magic->GetNode()->SetActive(false);
}

}  // namespace

void AddDollStage(StageManager* manager) {
    auto* stage = AddStage<ArtStage04>(manager);
    Node* root = stage->GetNode();
    AddWorkshop(root);
    Node* view = root->AddChild("view");
    Node* material = AddFabricSets(view);
    // Slightly to the right of the sheet and below it, so that its edge shows. It belongs to the
    // cloth until the cutting step hangs it on the chosen set.
    SpriteRenderer* white = AddPicture(material->Parent(), "art/doll/sheet", {0.14f, -0.32f}, kWhiteOrder);
    white->GetNode()->SetActive(false);
    Node* figure = view->AddChild("figure");
    // Scales the doll, the opening and the seam together, so they keep fitting each other.
    figure->SetLocalScale(kDollScale);
    Node* doll = AddDollPictures(figure, kDollPlace, kHoleOrder - 1);
    Node* hole = figure->AddChild("hole", kOpening);
    // One opening for each colour, in the order of kColorNames; the sewing step shows the one
    // whose index is `dollColor`.
    for (const char* color : ArtStageData::kColorNames) {
        Node* opening =
            AddPicture(hole, fmt::format("art/doll/hole@{}", color), Vec2(0), kHoleOrder)->GetNode();
        opening->SetLocalScale(kOpeningScale);
        opening->SetActive(false);
    }
    const Opening at{hole, view, figure, doll};

    AddChoiceStep(stage);
    AddFabricStep(stage, material, white);
    AddCuttingStep(stage, material, white->GetNode());
    AddStuffingStep(stage, at, material);
    AddSewingStep(stage, at);
}
