#pragma once

// The shared widgets, with their pictures and wiring. Positions are local to `parent`.

#include "framework/gestures/crank.h"
#include "framework/gestures/drag_step.h"
#include "framework/widgets/bezier_move.h"
#include "framework/widgets/common_done_button.h"
#include "framework/widgets/common_popup.h"
#include "framework/widgets/gauge.h"
#include "framework/widgets/object_hand.h"

/// A node that keeps to a place of the view, whatever the screen's shape: (1, 1) is the top right corner and
/// (0, 0) the middle. Its parent stands at the middle of the view: the camera, or a stage that the camera
/// faces.
Node* AddViewAnchor(Node* parent, std::string name, Vec2 place);

/// Waits below the screen, and holds its props out at `raised`.
ObjectHand* AddHelpingHand(Node* parent, Vec2 raised, int order);

/// A holder for props that waits out of view: `SlideIn` brings it to `place`, from the right unless told.
Node* AddSlidingHolder(Node* parent, std::string name, Vec2 place, float waitX = TendraCommon::kOutOfView);
/// A holder that waits on the lowered hand. Its first child marks the home of the prop.
Node* AddHandHolder(Node* parent, std::string name, const ObjectHand* hand);

/// Furnishes the popup with the dim at `order` and an empty panel, 8.4 by 5.2 inside, at `order` + 1.
void FurnishPopup(CommonPopup* popup, int order);

/// Hidden until `PopupIn`. Put the content under its `popup`, from `order` + 2 up.
template <class Popup = CommonPopup>
Popup* AddPopup(Node* parent, int order) {
    auto* popup = Node::Create("popup", parent)->Add<Popup>();
    FurnishPopup(popup, order);
    return popup;
}

/// The pictures of a gauge, and the way it stands.
struct GaugeLook {
    std::string track = "common/gauge_track";
    std::string icon = "common/gauge_heart";
    /// From the middle of the track to either end.
    float halfLength = 2.14f;
    /// An upright gauge fills upwards and waits to the right of the screen, for `InGaugeHorizontal`. One that
    /// lies fills to the right and waits above the screen, for `InGaugeVertical`.
    bool upright = false;
    /// The icon's order above the track's, which leaves room for marks of the gauge's own between them.
    int iconAbove = 1;
};

/// The parts of `AddGauge`: the track, waiting out of view, and the gauge's points and icon on it.
Node* AddGaugeTrack(Node* parent, Vec2 shown, int order, const GaugeLook& look);
void FurnishGauge(Gauge* gauge, Node* parent, Vec2 shown, int order, const GaugeLook& look);

/// A track with a heart on it, which waits out of view until it is brought in to `shown`. An activity may
/// bring a gauge of its own kind, and pictures of its own.
template <std::derived_from<Gauge> Kind = Gauge>
Kind* AddGauge(Node* parent, Vec2 shown, int order, const GaugeLook& look = {}) {
    auto* gauge = AddGaugeTrack(parent, shown, order, look)->Add<Kind>();
    FurnishGauge(gauge, parent, shown, order, look);
    return gauge;
}
/// Waits above the screen until `ShowDoneButton` drops it to `shown`, which should be near the top.
CommonDoneButton* AddDoneButton(Node* parent, Vec2 shown, int order);
/// A flight over `control` to `end`. Move its start, `pos[0]`, to the prop before each flight.
BezierMove* AddBezierMove(Node* parent, Vec2 control, Vec2 end);

/// A guide's arrow, unseen until it is faded in. At 0 degrees it points up.
SpriteRenderer* AddArrow(Node* parent, Vec2 position, float degrees, int order);
/// About 1.2 times `scale` in radius, and unseen outside their guide.
TurnArrows* AddTurnArrows(Node* parent, Vec2 position, int order, float scale = 1);
