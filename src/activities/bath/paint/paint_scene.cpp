/*
 * Builds the paint stage and wires its steps together. The scenery comes first, because the steps
 * take the baby and the paints node from it through PaintPlay. Four steps are then created in
 * playing order and filled with their nodes, the list of them is repeated for the second pass, and
 * the finish step is added last. The paints node is what the steps share: the tubes put blobs on
 * its spots, the drawing step paints its sheets, and the shower washes both.
 */
#include "activities/bath/bath_scenes.h"
#include "activities/bath/bath_staging.h"
#include "activities/bath/paint/bath02_draw.h"
#include "activities/bath/paint/bath02_finish.h"
#include "activities/bath/paint/bath02_paint.h"
#include "activities/bath/paint/bath02_popup.h"
#include "activities/bath/paint/bath02_showerhead.h"
#include "framework/scratch/scratch.h"

namespace {

constexpr Vec2 kTubFloor{-2.1f, -3.1f};
// Given from the tub floor, so the baby moves along with the tub: here it comes to (-2, -1.9).
constexpr Vec2 kInTheTub = kTubFloor + Vec2(0.1f, 1.2f);
constexpr Vec2 kBoard{3.6f, 0.35f};
constexpr Vec2 kBoardSize{4.4f, 2.8f};
constexpr Vec2 kPainting = kBoard + Vec2(0, 0.3f);
constexpr float kPaintingScale = 0.62f;
// The two spots mirror each other about the board's middle, at x 2.15 and 5.05.
constexpr std::array<Vec2, 2> kBlobs{kBoard + Vec2(-1.45f, -0.8f), kBoard + Vec2(1.45f, -0.8f)};
constexpr Vec2 kOffered{4.3f, -2.2f};
constexpr int kPasses = 2;
constexpr const char* kBrush = "bath/paint/brush";
constexpr int kPaintingBrush = 70;
/// In hundredths of a unit of the sheet.
constexpr int kMixingBrush = 90;
constexpr float kMixingScale = 0.42f;
// The order is that of the colour sets, since the nodes made from it are looked up by
// DrawColorSet.
constexpr std::array<const char*, 3> kMixes{"purple", "green", "orange"};

// What AddScenery makes and the step builders need. The pointers refer to nodes in the stage's
// tree and to the bath data.
struct PaintPlay {
    CommonBabyStage* stage;
    BathStageData* data;
    Node* babyPos;
    Node* paints;
};

/// A particle system for each colour set, each on a child of its own, under a new node.
Node* AddPerColourSet(Node* parent, std::string name, const std::string& effect, Vec2 position, int order) {
    // The steps reach the particles by child index, so nothing else may be added under this node
    // ahead of the three.
    Node* node = parent->AddChild(std::move(name), position);
    for (const char* mix : kMixes) {
        AddBathParticlesOff(node->AddChild(mix), fmt::format("bath/{}_{}", effect, mix), Vec2(0), order);
    }
    return node;
}

TendraScratch* AddSheet(Node* parent, std::string name, Vec2 position, float scale, int radius, int order) {
    Node* node = parent->AddChild(std::move(name), position);
    node->SetLocalScale(scale);
    auto* sheet = node->Add<TendraScratch>();
    // Must be the sheet's first child: the drawing step resets the colour of Child(0), and the
    // shower step fades it.
    node->AddChild("sheet")->Add<SpriteRenderer>();
    sheet->brushRadius = radius;
    sheet->sketchOrder = order;
    return sheet;
}

PaintPlay AddScenery(CommonBabyStage* stage, BathStageData* data) {
    PaintPlay play{.stage = stage, .data = data};
    Node* node = stage->GetNode();
    AddPicture(node, "bath/room", Vec2(0), BathOrder::kRoom);
    AddPicture(node, "bath/paint/board", kBoard, BathOrder::kFurniture);
    const BathTub tub = AddBathTub(node, kTubFloor);
    data->tub = {tub.back, tub.front};
    AddRubberDuck(node, kTubFloor + Vec2(2.7f, 1.2f));
    // The ending swims the baby in to its holder's local x 0, its place in the tub.
    play.babyPos = node->AddChild("baby place", kInTheTub)->AddChild("swimmer");
    stage->baby = AddChosenBaby(play.babyPos, "bath/baby", Vec2(0), BathOrder::kBabyInTub);

    play.paints = node->AddChild("paints");
    // The spots become children 0 and 1, ahead of the paintings. The tube and shower steps count
    // on that order.
    for (const Vec2 blob : kBlobs) play.paints->AddChild("paint spot", blob);
    return play;
}

void AddTubeStep(const PaintPlay& play, Bath02Paint* step) {
    Node* node = step->GetNode();
    step->hand = AddHelpingHand(node, kOffered, BathOrder::kHand);
    // The tube hangs under a holder: the step moves the holder to bring the tube in, while the
    // tube's own local position is free for the drag and the fall.
    step->parent = AddHandHolder(node, "tube", step->hand);
    step->obj = step->parent->AddChild("tube");
    step->heldScale = 1.1f;
    for (int color = 0; color < 3; ++color) {
        const std::string name = BathStageData::COLORINDEX[color];
        // All three pictures lie on the one tube node, and the step shows the one in the current
        // colour.
        step->paint[color] = AddPicture(step->obj, "bath/paint/tube_" + name, Vec2(0), BathOrder::kCarried);
        step->paintImage[color] =
            AddPicture(node, "bath/paint/blob_" + name, Vec2(0), BathOrder::kPainting + 1);
    }
    // Keeps the blobs between passes; Begin puts them here and the squeeze moves two of them to
    // the spots.
    step->paintParent = node->AddChild("blobs waiting");
    step->tubDepth = AddMask(node, "bath/tub_depth", kTubFloor);
    step->paintPos = {play.paints->Child(0), play.paints->Child(1)};
    // Serves as a marker: the step copies its position and rotation to the empty tube. As a child
    // of the baby it moves along with it.
    step->handPos = AddZone(play.stage->baby->GetNode(), "in hand", {0.7f, 1.1f}, Vec2(1))->GetNode();
    step->handPos->SetLocalRotation(-20);
    step->target = AddZone(play.stage->baby->GetNode(), "baby", {0, 1.6f}, {2.8f, 2.8f});
    WireTouch(MakeDraggable(step->obj, {1.4f, 2.6f}), step);
}

// Builds the popup's contents on its panel, layered upwards from order: palette, dabs, mixing
// sheet, sparkle, guiding hand.
void AddMixingStep(const PaintPlay& play, Bath02Popup* step) {
    step->popup = AddPopup(step->GetNode(), BathOrder::kPopup);
    Node* panel = step->popup->popup;
    constexpr int order = BathOrder::kPopup + 2;
    step->paint = AddPicture(panel, "bath/paint/palette", Vec2(0), order);
    step->paint->GetNode()->SetLocalScale(0.85f);
    Node* palette = panel->AddChild("paints", {0, -0.1f});
    step->paintPos = {palette->AddChild("first", {-1.7f, 0}), palette->AddChild("second", {1.7f, 0})};
    for (int color = 0; color < 3; ++color) {
        step->paintImage[color] = AddPicture(
            palette, fmt::format("bath/paint/dab_{}", BathStageData::COLORINDEX[color]), Vec2(0), order + 1);
    }
    // Turns the radius from hundredths of a unit into texture pixels. The cast cuts off decimals,
    // so 0.5 is added to round to the nearest: 40.6 becomes 41.1 and then 41.
    constexpr int brush =
        static_cast<int>(kMixingBrush * BathStageData::kTexturePixelsPerUnit / kPixelsPerUnit + 0.5f);
    TendraScratch* sheet = AddSheet(palette, "mixing sheet", Vec2(0), kMixingScale, brush, order + 2);
    sheet->pixelsPerUnit = BathStageData::kTexturePixelsPerUnit;
    // The bath data and the step must hold the same sheet: the step has the data set up the
    // texture, then starts the sheet and reads its progress.
    play.data->scratch = sheet;
    step->scratch = sheet;
    step->brush = kBrush;
    step->point = AddPerColourSet(panel, "finger", "brush", Vec2(0), order + 3);
    // The touch area lies on the palette node, so it covers the dabs and the sheet together.
    step->input = WireTouch(MakeSwipeable(palette, {7, 2.6f}), step);
    step->hand = AddBackAndForthGuide(panel, {-2, -0.4f}, {2, 0.2f}, order + 4);
}

void AddDrawingStep(const PaintPlay& play, Bath02Draw* step) {
    Node* node = step->GetNode();
    for (int set = 0; set < 3; ++set) {
        // The sheets go under the shared paints node and not under the step, as children 2 to 4 in
        // the order of the sets, which is where the shower step looks for them.
        TendraScratch* sheet = AddSheet(play.paints, fmt::format("painting {}", set), kPainting,
                                        kPaintingScale, kPaintingBrush, BathOrder::kPainting);
        sheet->GetNode()->SetActive(false);
        // The outline shows where to paint.
        AddPicture(sheet->GetNode(), fmt::format("bath/paint/painting_{}_outline", set), Vec2(0),
                   BathOrder::kPainting);
        step->scratch[set] = sheet;
        step->pictures[set] = fmt::format("bath/paint/painting_{}", set);
    }
    step->brush = kBrush;
    step->point = AddPerColourSet(node, "finger", "brush", Vec2(0), BathOrder::kCarried);
    step->input = WireTouch(MakeSwipeable(node->AddChild("tiles", kBoard), kBoardSize), step);
    step->hand =
        AddBackAndForthGuide(node, kBoard + Vec2(-1.3f, -0.2f), kBoard + Vec2(1.3f, 0.4f), BathOrder::kHand);

    // The outer node marks where the button rests and the inner one slides. It starts 4.3 above,
    // the height HideDoneButton sends it back to, and comes in by moving to local y 0.
    Node* place = node->AddChild("done place", {kBoard.x + 1.6f, 2.5f});
    step->doneButton = place->AddChild("done", {0, 4.3f});
    // The first child of the sliding node, as the step expects. It breathes by its own scale while
    // its parent moves.
    Node* button =
        AddPicture(step->doneButton, "common/ui/button_done", Vec2(0), BathOrder::kHand)->GetNode();
    WireTouch(MakeTappable(button, Vec2(1.4f)), step->Bind(&Bath02Draw::HideDoneButton));
}

void AddShowerStep(const PaintPlay& play, Bath02Showerhead* step) {
    Node* node = step->GetNode();
    step->hand = AddHelpingHand(node, kOffered, BathOrder::kHand);
    step->parent = AddHandHolder(node, "shower head", step->hand);
    step->obj = AddBathShowerHead(step->parent, node, {8.5f, -4.5f}, {6, -6.5f});
    step->heldScale = 1.1f;
    step->particle = AddBathParticlesOff(step->obj->Child(0), "bath/spray", Vec2(0), BathOrder::kCarried + 1);
    // At 4.8 by 3.2 this is slightly larger than the area that can be painted, so washing also
    // counts a little past its edge.
    step->target = AddZone(node, "tiles", kBoard, kBoardSize + Vec2(0.4f));
    // Hangs on the baby, so the area to wash stays with it.
    step->babyTarget = AddZone(play.stage->baby->GetNode(), "baby", {0, 1.4f}, {3, 3});
    step->paints = play.paints;
    // The run-off starts 1.2 below the board's middle and is drawn above the painting and both
    // blobs, whose orders reach kPainting + 2.
    step->effectParent =
        AddPerColourSet(node, "run-off", "runoff", kBoard - Vec2(0, 1.2f), BathOrder::kPainting + 3);
    WireTouch(MakeDraggable(step->obj, {2, 2.8f}, {0, 0.2f}), step);
}

void AddFinishStep(const PaintPlay& play) {
    // On the water's surface, where the water shows between the baby and the ends of the tub.
    constexpr std::array<Vec2, 3> kFloating{Vec2{-2.8f, 1.95f}, {-1.6f, 1.95f}, {1.9f, 1.95f}};
    auto* step = AddStep<Bath02Finish>(play.stage);
    step->babyPos = play.babyPos;
    for (int color = 0; color < 3; ++color) {
        const std::string name = BathStageData::COLORINDEX[color];
        // The holder sits at the surface, for the first colour at (-4.9, -1.15), and the finish
        // step moves the tube inside it.
        Node* float_ = step->GetNode()->AddChild("floating " + name, kTubFloor + kFloating.at(color));
        // Starts 0.8 below its holder, so the finish step's move to local y 0 makes it rise to the
        // surface.
        Node* tube =
            AddPicture(float_, "bath/paint/tube_" + name, {0, -0.8f}, BathOrder::kBabyInTub + 1)->GetNode();
        tube->SetLocalScale(0.5f);
        // Gives the three tubes different tilts: 70, 20 and -30 degrees.
        tube->SetLocalRotation(70 - 50 * color);
        step->paints.push_back(tube);
    }
}

}  // namespace

// Builds the whole stage. Creating all four steps before filling them keeps the playing order
// apart from the order of the wiring.
void AddBathPaintStage(StageManager* manager, BathStageData* data) {
    auto* stage = AddStage<CommonBabyStage>(manager);
    const PaintPlay play = AddScenery(stage, data);
    auto* tubes = AddStep<Bath02Paint>(stage);
    auto* mixing = AddStep<Bath02Popup>(stage);
    auto* drawing = AddStep<Bath02Draw>(stage);
    auto* shower = AddStep<Bath02Showerhead>(stage);
    AddTubeStep(play, tubes);
    AddMixingStep(play, mixing);
    AddDrawingStep(play, drawing);
    AddShowerStep(play, shower);
    // Each pass plays the same four steps again, in the next colours.
    const std::vector<Ref<Node>> pass(stage->objects.begin(), stage->objects.end());
    // Inserts from a separate copy, as a vector may not insert a range of its own elements. The
    // entries refer to the same nodes, so each step's Begin has to reset whatever the pass before
    // left. With kPasses 2 the loop runs once.
    for (int more = 1; more < kPasses; ++more)
        stage->objects.insert(stage->objects.end(), pass.begin(), pass.end());
    // Added after the repetition, so that the ending plays once, behind both passes.
    AddFinishStep(play);
}
