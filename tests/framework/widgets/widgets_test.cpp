/*
 * Tests the shared widgets on a bare stage with a camera: effects, gauge, popup, done button,
 * flights, curves, paths and draggable props. A test builds its widget, lets simulated time pass
 * or moves a finger, then compares positions, sounds and notes with numbers worked out by hand.
 * Widgets that must not wake half wired are made through the fixture's Build. After each test the
 * teardown also demands that no problem was reported.
 */
#include <numbers>

#include "engine/render/line_renderer.h"
#include "framework/widgets/curve_lines.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetsTest : public StageTest {
protected:
    WidgetsTest() {
        StageWithCamera([] {});
        UseCommonSounds();
    }
    void TearDown() override { EXPECT_THAT(reports.Problems(), IsEmpty()); }

    /// Builds as a scene does: nothing wakes before it is wired.
    static auto* Build(auto add) {
        // The scope lasts until the callable has returned, so all the wiring done inside it comes
        // before the widget wakes.
        const BuildScope scope;
        return add();
    }
};

TEST_F(WidgetsTest, ThePoolGrowsWhenBusyAndReusesWhatIsSpent) {
    auto* pool = Build([] { return AddEffects({{3, "common/stars", "object_put"}, {4, "diaper/wiping"}}); });
    Node* first = pool->PlayEffect(3, {1, 0});
    Node* second = pool->PlayEffect(3, {2, 0});
    Node* looping = pool->PlayEffect(4, Vec2(0));
    EXPECT_THAT(first->Position(), IsAt(1, 0));
    EXPECT_NE(first, second);
    // Two copies of effect 3 are still busy, so with 2 as the last argument the call gives no
    // node, and it adds no third sound either.
    EXPECT_EQ(pool->PlayEffect(3, Vec2(0), 2), nullptr);
    EXPECT_THAT(Sounds(), ElementsAre("object_put", "object_put"));

    RunFor(5);
    EXPECT_EQ(pool->PlayEffect(3, Vec2(0)), first);
    EXPECT_TRUE(looping->ActiveSelf());
    // The looping effect outlives the five seconds that freed the others. Only after its emission
    // is switched off do its last particles die out.
    pool->EmissionOff(4);
    RunFor(2);
    EXPECT_EQ(looping->GetInChildren<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(WidgetsTest, AStoppedEffectsTimerDoesNotCutItsNextPlayShort) {
    auto* pool = Build([] { return AddEffects({{1, "common/stars"}}); });
    pool->PlayEffect(1, Vec2(0));
    RunFor(1);
    pool->StopEffect(1);
    const Node* again = pool->PlayEffect(1, Vec2(0));
    // Two seconds have now passed since the first play but only one since the second, so a timer
    // left over from the first would show here.
    RunFor(1);
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(WidgetsTest, TheGaugeJumpsOrEasesAndAnEmptyRangeMeansItsStart) {
    auto* gauge = Build([] { return AddGauge(nullptr, {0, 3}, 0); });
    const auto share = [gauge] {
        return InverseLerp(gauge->movePos[0]->Position().x, gauge->movePos[1]->Position().x,
                           gauge->gaugePos->Position().x);
    };
    gauge->SetCount(3, 10, true);
    Step();
    EXPECT_NEAR(share(), 0.3f, 1e-4);
    // A count of 50 out of 10 is held at full. One step at 0.5 covers half of what is left: 0.3 +
    // (1 - 0.3) * 0.5 = 0.65.
    gauge->SetCount(50, 10, false, 0.5f);
    Step();
    EXPECT_NEAR(share(), 0.65f, 1e-4);
    // An empty range would divide zero by zero. The comparison below is exact, so a share that is
    // not a number fails it too.
    gauge->SetCount(0, 0, true);
    Step();
    EXPECT_EQ(share(), 0);
}

TEST_F(WidgetsTest, TheGaugesIconPulsesFromItsSizeAtRestAndBack) {
    auto* gauge = Build([] { return AddGauge(nullptr, {0, 3}, 0); });
    Node* icon = gauge->GetIconTransform();
    icon->SetLocalScale(0.35f);
    float largest = 0;
    for (int change = 1; change <= 3; ++change) {
        // The count changes again every 20 frames. If a pulse took the icon's current size for its
        // size at rest, the growth would add up; instead the peak stays at 0.35 * 1.1 = 0.385.
        gauge->SetCount(static_cast<float>(change), 10);
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            largest = std::max(largest, icon->LocalScale().x);
        }
    }
    RunFor(1);
    EXPECT_NEAR(largest, 0.385f, 1e-3);
    EXPECT_THAT(icon->LocalScale(), IsAt(0.35f, 0.35f));
}

TEST_F(WidgetsTest, ThePopupRunsWhatItKeptAndThenWhatClosedIt) {
    auto* popup = Build([] { return AddPopup(nullptr, 0); });
    // The callback given on opening is held back until the popup closes, and then runs before the
    // one given to PopupOut.
    popup->PopupIn(Note("kept"));
    EXPECT_THAT(popup->popup->LocalScale(), IsAt(0, 0));
    RunFor(1);
    EXPECT_THAT(notes, IsEmpty());
    popup->PopupOut(Note("closed"));
    RunFor(0.5f);
    EXPECT_THAT(notes, ElementsAre("kept", "closed"));
    EXPECT_FALSE(popup->GetNode()->ActiveSelf());
}

TEST_F(WidgetsTest, AnOpenPopupShieldsWhatLiesBehindItButNotItsContent) {
    auto* popup = Build([] { return AddPopup(nullptr, 10); });
    Build([this, popup] {
        Node* toy = AddPicture(nullptr, "common/star", {1, -1}, 5)->GetNode();
        WireTouch(MakeTappable(toy, Vec2(1)), Note("toy"))->SetEnabled(true);
        Node* paint = AddPicture(popup->popup, "common/star", {-1, 0}, 12)->GetNode();
        WireTouch(MakeTappable(paint, Vec2(1)), Note("paint"))->SetEnabled(true);
        // Build returns auto*, so the callable has to hand back some pointer even though this one
        // is not used.
        return toy;
    });
    DragFromTo({1, -1}, {1, -1});
    popup->PopupIn();
    RunFor(1);
    // The same tap that reached the toy before is now stopped, because the open popup at order 10
    // lies above the toy's 5. The paint at 12 lies above the popup and still gets its tap.
    DragFromTo({1, -1}, {1, -1});
    DragFromTo({-1, 0}, {-1, 0});
    EXPECT_THAT(notes, ElementsAre("toy", "paint"));
}

TEST_F(WidgetsTest, TheDoneButtonDropsOnceAndTakesOnlyAReleaseOverIt) {
    auto* done = Build([] { return AddDoneButton(nullptr, {5, 2}, 0); });
    done->act = Note("done");
    // On a tall screen the waiting button is in view; a tap on it then must not use it up.
    const Vec2 waiting = done->doneButton->Child(0)->Position();
    DragFromTo(waiting, waiting);
    RunFor(1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(Sounds(), IsEmpty());
    for (int frame = 0; frame < 60; ++frame) {
        // Asking again in each frame must not restart the drop, hence the single sound.
        done->ShowDoneButton();
        Step();
    }
    EXPECT_THAT(Sounds(), ElementsAre("object_appear"));
    DragFromTo({5, 2}, {0, 0});
    EXPECT_THAT(notes, IsEmpty());
    DragFromTo({5, 2}, {5, 2});
    DragFromTo({5, 2}, {5, 2});
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(WidgetsTest, AFlightChangesOrderHalfWayAndFollowsItsEnd) {
    BezierMove* flight = AddBezierMove(nullptr, {9, 4}, Vec2(0));
    SpriteRenderer* prop = AddPicture(nullptr, "common/star");
    flight->SetPos(Vec2(-2, 0), Vec2(2, 0));
    flight->MoveBezier(prop->GetNode(), 7, 1, 0.5f, Note("half"), Note("landed"));
    RunFor(0.5f);
    // Half way, a curve with three controls lies at a quarter of both ends plus half of the middle
    // one. (0, 2) therefore means a middle control at (0, 4): the height of 4 is kept, while x is
    // centred between the ends.
    EXPECT_THAT(prop->GetNode()->Position(), IsAt(0, 2));
    EXPECT_EQ(prop->sortingOrder, 7);
    // The end is moved in mid-flight, and the prop must land exactly on its new place.
    flight->pos[2]->SetPosition({3, 1});
    RunFor(0.5f);
    EXPECT_EQ(prop->GetNode()->Position(), Vec2(3, 1));
    EXPECT_THAT(notes, ElementsAre("half", "landed"));
}

TEST_F(WidgetsTest, ALineIsSpreadEvenlyFromEndToEndOfItsCurve) {
    Node* node = Node::Create("hose");
    for (const float x : {0.f, 0.1f, 0.2f, 4.f}) node->AddChild("control", {x, 0});
    const auto* line = node->Add<LineRenderer>();
    auto* draw = node->Add<DrawBezier>();
    draw->bezier = node->Add<BezierCurve>();
    draw->pathCount = 3;
    draw->Init();
    // The controls crowd near the start, so equal steps of the curve's parameter would put the
    // middle point at (0.3 + 0.6 + 4) / 8 = 0.6125. Spread by length, it lies at 2.
    draw->SetLine();
    EXPECT_THAT(line->points, ElementsAre(IsAt(0, 0), IsAt(2, 0), IsAt(4, 0)));
}

TEST_F(WidgetsTest, AClosedPathIsMeasuredAlongItsLengthAndGoesWhereItsNodeGoes) {
    auto* path = Node::Create("outline")->Add<BezierPath>();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)})
        path->GetNode()->AddChild("point", corner);
    path->degree = 1;
    path->closed = true;
    EXPECT_NEAR(path->Length(), 8, 1e-4);
    EXPECT_THAT(path->At(0.25f).point, IsAt(2, 0));
    // A closed path wraps round: 1.1 counts as 0.1, which is 0.8 along a length of 8.
    EXPECT_THAT(path->At(1.1f).point, IsAt(0.8f, 0));
    EXPECT_THAT(path->At(0.6f).tangent, IsAt(-1, 0));
    const BezierPath::Place near = path->Nearest({3, 1});
    EXPECT_THAT(near.point, IsAt(2, 1));
    // The distance is measured along the path from its start, 2 up to the corner plus 1, and not
    // from the given point, which is only 1 away.
    EXPECT_NEAR(near.distance, 3, 1e-4);
    EXPECT_NEAR(near.share, 3.f / 8, 1e-4);

    path->GetNode()->SetPosition({10, 0});
    path->GetNode()->SetRotation(90);
    EXPECT_THAT(path->At(0.25f).point, IsAt(10, 2));
    EXPECT_THAT(path->At(0.1f).tangent, IsAt(0, 1));
    // Turned back by 90 degrees about (10, 0), the point (9, 3) is the (3, 1) asked for above, so
    // the share is the same.
    EXPECT_NEAR(path->Nearest({9, 3}).share, 3.f / 8, 1e-4);

    path->GetNode()->Children()[1]->SetLocalPosition({4, 0});
    // The sides now measure 4, 2.83, 2 and 2. Half of 10.83 is 5.41, the middle of the second
    // side: (3, 1) locally and (9, 3) once turned and moved.
    EXPECT_THAT(path->At(0.5f).point, IsAt(9, 3));
}

TEST_F(WidgetsTest, APathOfCubicSegmentsRunsThroughItsAnchorsSmoothly) {
    constexpr float k = 0.5523f;  // Makes a quarter of a unit circle.
    auto* path = Node::Create("flight")->Add<BezierPath>();
    // Seven points make two cubic segments that share the anchor (0, 1), together a half circle of
    // length pi.
    for (const Vec2 point :
         {Vec2(1, 0), Vec2(1, k), Vec2(k, 1), Vec2(0, 1), Vec2(-k, 1), Vec2(-1, k), Vec2(-1, 0)})
        path->GetNode()->AddChild("point", point);
    EXPECT_NEAR(path->Length(), std::numbers::pi_v<float>, 1e-3);
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        const BezierPath::Place place = path->At(share);
        const Vec2 expected = Direction(180 * share);
        EXPECT_NEAR(glm::distance(place.point, expected), 0, 1e-3) << share;
        EXPECT_NEAR(glm::dot(place.tangent, Vec2(-expected.y, expected.x)), 1, 1e-3) << share;
    }
    // An open path does not wrap: a share beyond 1 stays at its end.
    EXPECT_THAT(path->At(2).point, IsAt(-1, 0));
    EXPECT_NEAR(path->Nearest({0, 3}).share, 0.5f, 1e-3);
}

TEST_F(WidgetsTest, AClosedPathLaidThroughPointsPassesEachInTurnWithoutAKink) {
    const std::vector<Vec2> points{{0, 0}, {3, 0}, {4, 2}, {1, 3}, {-1, 1.5f}};
    auto* path = Node::Create("outline")->Add<BezierPath>();
    path->closed = true;
    for (const Vec2 control : SmoothClosedControls(points)) path->GetNode()->AddChild("point", control);
    // Starting below 0 lets the first point pass with a share of 0. Were it found at the closing
    // end, near 1, the next point would fail.
    float share = -1;
    for (const Vec2 point : points) {
        const BezierPath::Place at = path->Nearest(point);
        EXPECT_THAT(at.point, IsAt(point.x, point.y));
        EXPECT_GT(at.share, share) << "in the order given";
        share = at.share;
        const Vec2 before = path->At(at.share - 0.002f).tangent;
        const Vec2 after = path->At(at.share + 0.002f).tangent;
        EXPECT_GT(glm::dot(before, after), 0.99f) << point.x << ", " << point.y;
    }
    // The direction is that from the last point to the next: (3, 0) - (-1, 1.5) = (4, -1.5).
    EXPECT_GT(glm::dot(path->At(0).tangent, glm::normalize(Vec2(4, -1.5f))), 0.999f)
        << "towards the next point, away from the last";
}

TEST_F(WidgetsTest, ACurveLineFollowsItsThreePoints) {
    auto* curve = Node::Create("string")->Add<CurveLine>();
    curve->renderer = curve->GetNode()->Add<LineRenderer>();
    curve->points = AddBezierMove(nullptr, {1, 2}, {2, 0})->pos;
    curve->pathCount = 3;
    Step();
    curve->points[1]->SetY(4);
    Step();
    // The middle is a quarter of (0, 0), half of (1, 4) and a quarter of (2, 0), so (1, 2). It
    // uses the height set after the first step.
    EXPECT_THAT(curve->renderer->points, ElementsAre(IsAt(0, 0), IsAt(1, 2), IsAt(2, 0)));
}

TEST_F(WidgetsTest, APropReachesTheViewsCornerAndStaysInViewWhenTheWindowChangesShape) {
    Screen::SetSize(600, 900);
    Node* prop = Node::Create("prop");
    Build([prop] { return MakeDraggable(prop, {1, 1}); })->SetEnabled(true);
    Step();
    DragFromTo(Vec2(0), {6.3f, -4.7f});
    EXPECT_THAT(prop->Position(), IsAt(5.9f, -4.3f));
    Screen::SetSize(1280, 720);
    Step();
    // No finger moves the prop here: the new window shape alone lifts it from -4.3 to -3.1,
    // keeping its half unit of box inside the lower edge at -3.6.
    EXPECT_THAT(prop->Position(), IsAt(5.9f, -3.1f));
}

}  // namespace
