#pragma once

#include "framework/activity.h"
#include "framework/widgets/curve_lines.h"

namespace Engine {
class Camera;
class LineRenderer;
}  // namespace Engine

class SleepStar;

/// The baby sails through the night sky in its moon boat and fishes for the stars that leap past. A tap casts
/// the hook; a star in reach is reeled in onto the shelf and counts on the gauge, a dark star bursts. The
/// thirtieth star ends the game. On the first visit, a lesson star waits for the first tap.
class SleepStage02 : public CommonStage {
public:
    /// What `throwLine` says the hook is doing.
    enum Cast { kIdle = 0, kCasting = 1, kHooked = 20, kReeling = 21 };

    static constexpr int kStarCountMax = 30;
    static constexpr float kStarCheckSize = 0.85f;

    /// The tap on the lesson star.
    void OnClickTuto(Node* target);
    /// A tap anywhere else casts the hook there, while the hook is in.
    void OnFingerDown(Vec2 point);
    /// Sends the hook to a world point.
    void StartFishing(Vec2 pos);
    /// The dark star or, failing that, the star in reach of the hook; null when there is none.
    Node* CheckStar() const;
    /// Sends up a star, or a dark star.
    void CreateStar(bool value);
    /// Draws the time until the next star, or dark star.
    void SetTime(bool value);
    /// Puts the rod straight and lets it sway.
    void StandardIdle();
    void StopStandardSwing();
    /// The baby's idle chain, over and over.
    void SetAnimation();
    /// The boat dips as a star lands.
    void BabyDownAni();
    /// A sparkle flies from the shelved star to the gauge.
    void EndStarAni(Node* star);
    void CreateTutoStar(Action callback);
    void EndGame();
    static float StarSpeed() { return 3; }
    float GetCountRatio() const { return static_cast<float>(starCount) / kStarCountMax; }
    /// Hook that star or dark star at once.
    void GetStar(Node* star);
    void GetDarkStar(Node* star) { GetStar(star); }

    static bool IsDark(const Node* star);
    /// The first star of the pool, which the lesson sends up.
    Node* LessonStar() const { return starParent->Child(0); }
    int StarCount() const { return starCount; }
    bool AbleTouch() const { return ableTouch; }
    bool IsGamePlay() const { return isGamePlay; }
    bool IsLesson() const { return tuto; }

    Ref<Camera> cam;
    /// Takes the taps, anywhere but on the interface.
    Finger finger;
    /// What the closing scene zooms in on.
    Ref<Node> stage;
    Ref<Skeleton> baby;
    /// The pools of stars and of dark stars.
    Ref<Node> starParent;
    Ref<Node> darkStarParent;
    /// The boat, which sails in.
    Ref<Node> babyParent;
    /// Holds the tiles of the sky.
    Ref<Node> streamTransforms;
    /// Flies a caught star to the shelf.
    Ref<BezierMove> bezier;
    Ref<LineRenderer> line;
    /// Shown round the lesson star.
    Ref<Node> tutorial;
    Ref<Gauge> gauge;
    /// The way the baby leaves at the end, and the ease of that.
    Ref<BezierCurve> endBezier;
    Curve exitCurve;
    /// The rod's tip, which sways; the hook, whose first child carries the catch; the shelf of slots.
    Ref<Node> standard;
    Ref<Node> wl;
    Ref<Node> starPos;

    int throwLine = kIdle;

protected:
    void Begin() override;
    void Update() override;

private:
    void SailIn();
    void Arrive();
    void Tap(Vec2 point);
    void Cast();
    void ReelIn();
    void Landed();
    void Shelve(Node* star);
    void OnShelf(Node* star);
    void Burst(Node* bomb);
    void LastStar();
    void ScrollSky();
    void DrawLine();
    Routine StandardSwing();

    bool isGamePlay = false;
    float timer = 0;
    float darkTimer = 0;
    bool tuto = true;
    Vec2 targetPos{0};
    Ref<Node> getStar;
    float standardQuaternion = 0;
    int starCount = 0;
    float distance = 0;
    bool ableTouch = false;
    RoutineHandle _swing;
    Ref<Node> effPos;
    Tween _shake;
    /// Leaves for the play room, once the closing scene is over.
    Action _leave;
};
