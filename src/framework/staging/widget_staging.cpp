/*
 * Assembles the shared widgets from nodes and pictures and fills in the fields their classes work
 * with. They are mostly built in their waiting state: out of view, inactive or with alpha 0. Where
 * a widget travels, marker nodes or a parent node hold the places it moves between. Popups and
 * gauges are split so that the header's templates add the caller's component type and leave the
 * furnishing to plain functions here.
 */
#include "framework/staging/widget_staging.h"

#include "engine/render/staging.h"
#include "framework/staging/touch_staging.h"
#include "module/resolution/resolution_manager.h"

namespace {

/// Low enough to hide a tall prop on the tallest screen.
constexpr float kLoweredHandY = -8;
constexpr float kWaitingY = 7;
constexpr float kWaitingRightX = 9;
constexpr float kDimScale = 200;
constexpr Vec2 kDoneButtonSize{1.4f};

class ViewAnchor : public Component {
public:
    explicit ViewAnchor(Vec2 place) : _place(place) {}

protected:
    // Places the node at once, so it does not stand at its parent's origin until the first update.
    void Awake() override { Update(); }
    void Update() override {
        using Vorla::Module::Resolution::ResolutionManager;
        // Worked out anew on each update, so a change of screen shape is followed. The size counts
        // from the middle to the edge: with (5, 9), the place (1, -1) lands on (5, -9), the bottom
        // right corner.
        GetNode()->SetLocalPosition(_place * ResolutionManager::Instance()->GameRealSize());
    }

private:
    Vec2 _place;
};

SpriteRenderer* AddUnseen(Node* parent, std::string_view picture, Vec2 position, float degrees, int order) {
    SpriteRenderer* sprite = AddPicture(parent, picture, position, order);
    sprite->GetNode()->SetLocalRotation(degrees);
    sprite->color.a = 0;
    return sprite;
}

}  // namespace

Node* AddViewAnchor(Node* parent, std::string name, Vec2 place) {
    Node* node = Node::Create(std::move(name), parent);
    node->Add<ViewAnchor>(place);
    return node;
}

ObjectHand* AddHelpingHand(Node* parent, Vec2 raised, int order) {
    Node* node = Node::Create("helping hand", parent);
    const Vec2 lowered(raised.x, kLoweredHandY);
    auto* widget = node->Add<ObjectHand>();
    // The raised place comes first and the lowered one second. Both share an x, so the way between
    // them is straight up and down.
    widget->handPos = {node->AddChild("raised", raised), node->AddChild("lowered", lowered)};
    widget->hand = AddPicture(node, "cast/helping_hand", lowered, order)->GetNode();
    // A child of the hand picture, so whatever is held at the palm travels with the hand.
    widget->objectPos = widget->hand->AddChild("palm");
    return widget;
}

Node* AddSlidingHolder(Node* parent, std::string name, Vec2 place, float waitX) {
    // The anchor marks the shown place and the holder is offset from it, so it has arrived when
    // its local x is 0. With place (2, 1) and waitX 10 it starts at (12, 1) in the parent.
    Node* anchor = Node::Create(name + " place", parent, place);
    return anchor->AddChild(std::move(name), {waitX, 0});
}

Node* AddHandHolder(Node* parent, std::string name, const ObjectHand* hand) {
    Node* holder = Node::Create(std::move(name), parent);
    // Copied once, in world terms, so `parent` need not be the hand's own parent. Call this while
    // the hand is still lowered, or the holder will wait at the wrong height.
    holder->SetPosition(hand->objectPos->Position());
    holder->AddChild("home");
    return holder;
}

void FurnishPopup(CommonPopup* popup, int order) {
    Node* node = popup->GetNode();
    node->SetActive(false);
    // While it is open, nothing behind it can be touched.
    SpriteRenderer* dim = AddPicture(node, "common/dim", Vec2(0), order);
    dim->catchesPointer = true;
    dim->GetNode()->SetLocalScale(kDimScale);
    popup->background = dim;
    SpriteRenderer* panel = AddPicture(node, "common/popup_panel", Vec2(0), order + 1);
    panel->catchesPointer = true;
    popup->popup = panel->GetNode();
}

Node* AddGaugeTrack(Node* parent, Vec2 shown, int order, const GaugeLook& look) {
    // The track waits in line with its shown place, so it moves along one axis. A lying gauge
    // shown at (0, 4) waits at (0, 7); an upright one shown at (6, 1) waits at (9, 1).
    const Vec2 waiting = look.upright ? Vec2(kWaitingRightX, shown.y) : Vec2(shown.x, kWaitingY);
    return AddPicture(parent, look.track, waiting, order)->GetNode();
}

void FurnishGauge(Gauge* gauge, Node* parent, Vec2 shown, int order, const GaugeLook& look) {
    Node* node = gauge->GetNode();
    // Hangs on `parent` and not on the track, so it stays put while the track moves. `parent` must
    // be the one given to AddGaugeTrack, since `shown` is local to it.
    gauge->leftPos = Node::Create("gauge place", parent, shown);
    const Vec2 half = look.upright ? Vec2(0, look.halfLength) : Vec2(look.halfLength, 0);
    // Empty first, then full. A lying gauge of the default length runs from (-2.14, 0) to (2.14,
    // 0) on the track.
    gauge->movePos = {node->AddChild("empty", -half), node->AddChild("full", half)};
    gauge->gaugePos = node->AddChild("icon holder");
    AddPicture(gauge->gaugePos, look.icon, Vec2(0), order + look.iconAbove);
}

CommonDoneButton* AddDoneButton(Node* parent, Vec2 shown, int order) {
    auto* widget = Node::Create("done button", parent, shown)->Add<CommonDoneButton>();
    // Local to the widget, which already stands at `shown`. Shown at y 4, the button waits at 4 +
    // 7 = 11; shown at y -3, it waits at -3 + 10 = 7, so a low place does not bring it into view.
    Node* button = widget->GetNode()->AddChild("button", {0, kWaitingY - std::min(shown.y, 0.f)});
    widget->doneButton = button;
    Node* face = AddPicture(button, "common/ui/button_done", Vec2(0), order)->GetNode();
    WireTouch(MakeTappable(face, kDoneButtonSize),
              widget->Bind([widget, button] { widget->OnClickDone(button); }), {},
              widget->Bind([widget, button] { widget->OnReleaseDone(button); }))
        // A tall screen shows the waiting button; it answers only once it has been shown.
        ->SetEnabled(false);
    return widget;
}

BezierMove* AddBezierMove(Node* parent, Vec2 control, Vec2 end) {
    Node* node = Node::Create("flight", parent);
    auto* flight = node->Add<BezierMove>();
    flight->pos = {node->AddChild("start"), node->AddChild("control", control), node->AddChild("end", end)};
    return flight;
}

SpriteRenderer* AddArrow(Node* parent, Vec2 position, float degrees, int order) {
    return AddUnseen(parent, "common/guide_arrow", position, degrees, order);
}

TurnArrows* AddTurnArrows(Node* parent, Vec2 position, int order, float scale) {
    Node* node = Node::Create("turn arrows", parent, position);
    node->SetLocalScale(scale);
    auto* widget = node->Add<TurnArrows>();
    // The same picture twice, the second turned by half a circle, so the arrows lie opposite each
    // other round the node.
    widget->arrows = {AddUnseen(node, "common/guide_arrow_turn", Vec2(0), 0, order),
                      AddUnseen(node, "common/guide_arrow_turn", Vec2(0), 180, order)};
    return widget;
}
