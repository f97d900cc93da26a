/*
 * Plays the star fishing game. Update scrolls the sky, launches stars by two timers and advances
 * the cast, whose state `throwLine` goes from idle through casting, hooked and reeling back to
 * idle. The tween that reels in ends in Landed, which frees the rod, bursts a dark star or sends a
 * bright one to the shelf. `isGamePlay` runs the game as a whole, while `ableTouch` stays off from
 * a cast until its catch is dealt with. The last star stops the game and leads to the closing
 * scene.
 */
#include "activities/sleep/sleep_stage02.h"

#include "activities/sleep/sleep.h"
#include "activities/sleep/sleep_star.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "framework/toolbox/curves.h"

namespace {

constexpr const char* kLessonKey = "SleepStage02";

constexpr float kSkyBob = 0.1f;
constexpr float kSkyBobSeconds = 6;
constexpr float kSkySpeed = 1;
constexpr float kTileWidth = 31.2f;
constexpr int kTiles = 3;

constexpr float kBoatBob = -0.5f;
constexpr float kBoatBobSeconds = 0.75f;
// Four legs of 0.75 seconds bring the boat back to its own height after 3 seconds, well within the
// 5 of the sail.
constexpr int kBoatBobLegs = 4;
constexpr float kSailSeconds = 5;
constexpr float kGaugeSlideSeconds = 1.2f;
constexpr float kLessonGaugeSeconds = 0.8f;

/// How far the hook flies in a frame, and how near it must come.
constexpr float kHookStep = 0.5f;
constexpr float kArrived = 0.05f;
// Seconds for each unit of the cast: a throw of 6 units straightens the hook in 0.24 seconds and
// reels it in within 0.3.
constexpr float kUnturnPerUnit = 0.04f;
constexpr float kReelPerUnit = 0.05f;

constexpr float kSwayPace = 0.2f;
constexpr float kSwayDegrees = 8;

constexpr float kToShelfGrowSeconds = 0.5f;
constexpr float kToShelfSeconds = 0.3f;
constexpr float kIntoShelfSeconds = 0.4f;
/// The slot into which stars vanish once the shelf is full.
constexpr int kFullShelfSlot = 2;
constexpr float kPooledStarScale = 1.6f;

constexpr float kToGaugeSeconds = 0.3f;
constexpr float kSparkleSeconds = 1;
constexpr float kDip = -0.2f;
constexpr float kDipSeconds = 0.3f;

constexpr int kIdleBreaths = 5;
constexpr float kPraiseSeconds = 4;
constexpr float kZoomSeconds = 1;
constexpr Vec2 kZoomedStage{-0.31f, -3.98f};
constexpr float kBeforeSailingOff = 2;
constexpr float kSailOffSeconds = 2;
constexpr int kExitResolution = 500;

/// A sway to one side and the other, and back: five seconds of the rod's idle.
Curve SwayCurve() {
    return Curves::ToAndFro();
}

}  // namespace

bool SleepStage02::IsDark(const Node* star) {
    return star->Name().find("dark") != std::string::npos;
}

void SleepStage02::Begin() {
    CommonStage::Begin();
    PlaySound("bgm_sleep_mini");
    ShowChosenBaby(baby);

    // One call for each timer, so that both hold a wait before Update first counts them down.
    SetTime(true);
    SetTime(false);
    // Kept before the swing starts to turn the rod tip, so that a cast can return to it.
    standardQuaternion = standard->LocalRotation();
    StandardIdle();

    Tweens::LocalMoveY(streamTransforms, streamTransforms->LocalPosition().y + kSkyBob, kSkyBobSeconds)
        .SetEase(Curves::Arch())
        .SetLoops(kForever);

    tuto = TendraGameData::Instance()->GetTutorial(kLessonKey) == 0;
    PlaySound(BabyKey("sleep_5_{0}_appear"));
    SailIn();
}

void SleepStage02::SailIn() {
    Tweens::LocalMoveY(babyParent, kBoatBob, kBoatBobSeconds)
        .SetRelative()
        .SetLoops(kBoatBobLegs, LoopType::Yoyo);
    Tweens::LocalMoveX(babyParent, 0, kSailSeconds)
        .OnUpdate(Bind(&SleepStage02::DrawLine))
        .OnComplete(Bind(&SleepStage02::Arrive));
}

void SleepStage02::Arrive() {
    PlaySound("narr_babysitter_36");
    // In the lesson the game stays stopped, with no timers and no free taps, until OnClickTuto
    // starts it.
    if (tuto) {
        CreateTutoStar(Bind([this] {
            tutorial->SetPosition(LessonStar()->Position());
            tutorial->SetActive(true);
            SetUserTouch(LessonStar(), true);
        }));
        return;
    }
    gauge->InGaugeHorizontal(kGaugeSlideSeconds);
    SetAnimation();
    isGamePlay = true;
    ableTouch = true;
}

void SleepStage02::Update() {
    ScrollSky();
    if (isGamePlay) {
        // A tap casts only while the hook is in, when the cast has nothing to do.
        Cast();
        finger.Hear();
        timer -= Time::Delta();
        darkTimer -= Time::Delta();
        if (timer < 0) CreateStar(true);
        if (darkTimer < 0) CreateStar(false);
    }
    DrawLine();
}

void SleepStage02::ScrollSky() {
    for (int i = 0; i < streamTransforms->ChildCount(); ++i) {
        Node* tile = streamTransforms->Child(i);
        Vec2 place = tile->LocalPosition() - Vec2(kSkySpeed * Time::Delta(), 0);
        // Adding the row's width of 93.6 keeps the overshoot: a tile at -31.3 goes to 62.3,
        // exactly one width behind the last, and no gap opens.
        if (place.x < -kTileWidth) place.x += kTileWidth * kTiles;
        tile->SetLocalPosition(place);
    }
}

void SleepStage02::DrawLine() {
    line->points = {standard->Position(), wl->Position()};
}

void SleepStage02::OnFingerDown(Vec2 point) {
    if (isGamePlay && ableTouch && throwLine == kIdle) Tap(point);
}

void SleepStage02::Tap(Vec2 point) {
    PlaySound(BabyKey("sleep_5_{0}_fishing"));
    PlaySound("sleep_5_fishing");
    StopStandardSwing();
    StartFishing(point);
}

// Shared by the free tap and the lesson. The caller stops the swing first, or the routine would go
// on turning the rod during the throw.
void SleepStage02::StartFishing(Vec2 pos) {
    ableTouch = false;
    SetSkeletonAnimation(baby, GetAniName("fishing"), false, false, Bind(&SleepStage02::SetAnimation));
    Tweens::Kill(standard.Get());
    standard->SetLocalRotation(standardQuaternion);
    targetPos = pos;
    wl->SetRotation(GetAngle(pos, wl->Position()));
    // Measured once, at the throw; the way back takes its time from this length.
    distance = glm::distance(targetPos, wl->Position());
    throwLine = kCasting;
}

// Only the hook's end point is tested, and only once it has arrived: stars that it passes on the way stay
// free.
void SleepStage02::Cast() {
    if (throwLine == kCasting) {
        const Vec2 hook = wl->Position();
        const Vec2 way = targetPos - hook;
        const float left = glm::length(way);
        // A throw of 1.2 units takes steps of 0.5, 0.5 and 0.2. Landing exactly on the target when
        // little is left prevents overshooting, and also avoids dividing by a zero length when the
        // tap is on the hook itself.
        wl->SetPosition(left <= kHookStep ? targetPos : hook + way / left * kHookStep);
        if (glm::distance(wl->Position(), targetPos) >= kArrived) return;
        if (Node* star = CheckStar()) {
            // Ends the star's leap, which would otherwise pull it off the hook.
            Tweens::Kill(star);
            star->SetParent(wl->Child(0), false);
            star->SetLocalPosition(Vec2(0));
            getStar = star;
            if (!IsDark(star)) effPos = PlayEffect(SleepEffect::Hooked, star->Position());
        }
        throwLine = kHooked;
    } else if (throwLine == kHooked) {
        // Set before reeling starts, so that the next frame's Cast does nothing and the tweens are
        // started just once.
        throwLine = kReeling;
        ReelIn();
    }
}

void SleepStage02::ReelIn() {
    const bool sparkles = getStar && !IsDark(getStar);
    // An empty or dark catch must not drag along the sparkle of an earlier star.
    if (!sparkles) effPos = nullptr;
    Tweens::LocalRotate(wl, 0, distance * kUnturnPerUnit).SetEase(Ease::Linear);
    Tweens::LocalMove(wl, Vec2(0), distance * kReelPerUnit)
        .SetEase(Ease::Linear)
        .OnUpdate(Bind([this] {
            if (effPos) effPos->SetPosition(wl->Position());
            DrawLine();
        }))
        .OnComplete(Bind(&SleepStage02::Landed));
}

void SleepStage02::Landed() {
    throwLine = kIdle;
    StandardIdle();
    Node* star = getStar;
    if (!star) {
        // An empty hook allows the next cast at once. With a bright star the touch stays off until
        // it is on the shelf.
        ableTouch = true;
        return;
    }
    if (IsDark(star)) {
        Burst(star);
        return;
    }
    PlaySound("sleep_5_star_get");
    // The count does not yet include this star: with a maximum of 30, the last one lands while it
    // is 29. It is still shelved afterwards, so the gauge fills up behind the praise.
    if (starCount >= kStarCountMax - 1) LastStar();
    Shelve(star);
}

void SleepStage02::LastStar() {
    PlaySound("sleep_5_tumo_praise");
    // Stops new stars and casts for good, even though OnShelf soon turns `ableTouch` on again.
    isGamePlay = false;
    PlayEffect(SleepEffect::Finale);
    PlaySound(BabyKey("sleep_5_{0}_joy"));
    TendraCommon::SetAnimation(baby, GetAniName("happy"), true);
    // Kept until the boat has sailed off, where calling it leaves the stage.
    _leave = StageManager::Instance()->Complete();
    DelayCallback(kPraiseSeconds, Bind(&SleepStage02::EndGame));
}

void SleepStage02::Shelve(Node* star) {
    const int slots = starPos->ChildCount();
    const bool room = starCount < slots;
    // With three slots, stars 0, 1 and 2 each get their own and stay there. Later ones fly to slot
    // 2, sink in behind the star that lies there, and go back to the pool.
    Node* slot = starPos->Child(room ? starCount : kFullShelfSlot);
    if (room) star->SetParent(slot);
    bezier->SetPos(star, slot);
    Tweens::Scale(star, 1, kToShelfGrowSeconds).SetEase(Ease::Linear);
    bezier->MoveBezier(star, room ? SkyOrder::kShelvedStar : SkyOrder::kSinkingStar,
                       room ? kToShelfSeconds : kIntoShelfSeconds, 1, {}, Bind([this, star, room] {
                           // Runs while the star is still where it landed, as both effects start
                           // from its position.
                           OnShelf(star);
                           if (room) return;
                           star->SetActive(false);
                           SetScale(star, kPooledStarScale);
                           star->SetParent(starParent);
                       }));
}

void SleepStage02::OnShelf(Node* star) {
    EndStarAni(star);
    star->Get<SleepStar>()->SetTail(-1);
    PlayEffect(SleepEffect::Shelved, star->Position());
    getStar = nullptr;
    ++starCount;
    PlaySound("sleep_5_gauge_up");
    gauge->SetCount(static_cast<float>(starCount), kStarCountMax, false, Gauge::kDefaultSpeed);
    ableTouch = true;
    BabyDownAni();
}

void SleepStage02::Burst(Node* bomb) {
    SetSkeletonAnimation(baby, GetAniName("surprise"), false, false, Bind(&SleepStage02::SetAnimation));
    // A shake that is still on ends where it began, or the camera would drift with every burst.
    _shake.Complete();
    Tweens::Kill(cam->GetNode());
    _shake = ScreenShake(cam->GetNode());
    bomb->SetActive(false);
    // Back under its pool and inactive, the dark star can be launched again.
    bomb->SetParent(darkStarParent);
    PlaySound("sleep_5_bomb");
    PlaySound(BabyKey("sleep_5_{0}_bomb"));
    PlayEffect(SleepEffect::Burst, bomb->Position());
    getStar = nullptr;
    ableTouch = true;
}

void SleepStage02::EndStarAni(Node* star) {
    Node* sparkle = EffectManager::Instance()->FindEffect(static_cast<int>(SleepEffect::ToGauge),
                                                          EffectManager::kNoLimit, false);
    sparkle->SetPosition(star->Position());
    sparkle->SetActive(true);
    const Vec2 icon = gauge->GetIconTransform()->Position();
    // The two easings bend the path: halfway through the time the sparkle has covered 75% of the
    // way across but only 25% of the way up or down.
    Tweens::MoveX(sparkle, icon.x, kToGaugeSeconds).SetEase(Ease::OutQuad);
    Tweens::MoveY(sparkle, icon.y, kToGaugeSeconds).SetEase(Ease::InQuad).OnComplete(sparkle->Bind([sparkle] {
        ParticleSystem* trail = GetEmissionModule(sparkle->Child(0));
        // The trail stops growing, gets a second to fade, and is switched on again once hidden,
        // ready for the next use of this pooled effect.
        SetParticleEmission(trail, false);
        DelayCallback(kSparkleSeconds, sparkle->Bind([sparkle, trail] {
            sparkle->SetActive(false);
            SetParticleEmission(trail, true);
        }));
    }));
}

void SleepStage02::SetTime(bool value) {
    // The fuller the gauge, the shorter the waits: for stars from 0.3 to 0.8 seconds at the start
    // down to 0.2 to 0.5 at the end, for dark stars from 1 to 3 down to 0.5 to 1.8.
    const float r = std::clamp(GetCountRatio(), 0.f, 1.f);
    if (value) {
        timer = Random::Range(0.3f - 0.1f * r, 0.8f - 0.3f * r);
    } else {
        darkTimer = Random::Range(1 - 0.5f * r, 3 - 1.2f * r);
    }
}

void SleepStage02::CreateStar(bool value) {
    Node* pool = value ? starParent : darkStarParent;
    for (int i = 0; i < pool->ChildCount(); ++i) {
        Node* star = pool->Child(i);
        if (star->ActiveSelf()) continue;
        if (value) {
            SetScale(star, kPooledStarScale);
            PlaySound("sleep_5_star_up");
        } else {
            PlaySound("sleep_5_fuse");
        }
        star->Get<SleepStar>()->SetStar(StarSpeed());
        break;
    }
    // Also when the whole pool is in use and nothing was launched; the next try then waits its
    // turn instead of coming every frame.
    SetTime(value);
}

Node* SleepStage02::CheckStar() const {
    const auto nearest = [this](const Node* pool) -> Node* {
        Node* best = nullptr;
        float bestDistance = kStarCheckSize;
        for (int i = 0; i < pool->ChildCount(); ++i) {
            Node* star = pool->Child(i);
            if (!star->ActiveSelf()) continue;
            const float d = glm::distance(star->Position(), wl->Position());
            if (d < bestDistance) {
                best = star;
                bestDistance = d;
            }
        }
        return best;
    };
    // Dark stars come first: one within reach is caught even if a bright star is nearer to the
    // hook.
    if (Node* bomb = nearest(darkStarParent)) return bomb;
    return nearest(starParent);
}

void SleepStage02::GetStar(Node* star) {
    getStar = star;
    star->SetParent(wl->Child(0), false);
    star->SetLocalPosition(Vec2(0));
    throwLine = kHooked;
}

void SleepStage02::StandardIdle() {
    standard->SetLocalRotation(0);
    // Landing may come while a swing is on; a second routine would turn the same node.
    if (!_swing.IsRunning()) _swing = StartRoutine(StandardSwing());
}

void SleepStage02::StopStandardSwing() {
    _swing.Stop();
    _swing = {};
}

// Has no end of its own and runs until StopStandardSwing.
Routine SleepStage02::StandardSwing() {
    const Curve sway = SwayCurve();
    float t = 0;
    while (true) {
        t += kSwayPace * Time::Delta();
        if (t > 1) t = 0;
        standard->SetLocalRotation(sway.Evaluate(t) * kSwayDegrees);
        co_await NextFrame();
    }
}

void SleepStage02::SetAnimation() {
    // Bedtime's names are its stage's folder, a slash and the name (`GetAniName`).
    LoopIdleRound(baby, {.rest = "/idle_01", .rests = kIdleBreaths, .stir = "/idle_02"});
}

void SleepStage02::BabyDownAni() {
    Node* node = baby->GetNode();
    Tweens::MoveY(node, node->Position().y + kDip, kDipSeconds).SetLoops(2, LoopType::Yoyo);
}

void SleepStage02::CreateTutoStar(Action callback) {
    LessonStar()->Get<SleepStar>()->SetTutoStar(std::move(callback));
}

void SleepStage02::OnClickTuto(Node* target) {
    // Only the waiting lesson star takes the tap.
    if (!tuto || !tutorial->ActiveSelf() || target != LessonStar()) return;
    // Saved at the tap, so that the lesson is not shown again even if the game is left early.
    TendraGameData::Instance()->SetTutorial(kLessonKey, 1);
    tutorial->SetActive(false);
    SetUserTouch(target, false);
    Tweens::Resume(target);
    // Needed before the cast, which Update advances only while the game is on.
    isGamePlay = true;
    tuto = false;
    gauge->InGaugeHorizontal(kLessonGaugeSeconds);
    SetAnimation();
    StopStandardSwing();
    // Aims at the star's own position and not at the finger, so the first throw cannot miss by a
    // loose tap.
    StartFishing(target->Position());
}

void SleepStage02::EndGame() {
    PlaySound("sleep_5_zoom");
    PlaySound(BabyKey("sleep_5_{0}_finish"));
    Tweens::Scale(stage, 1, kZoomSeconds);
    Tweens::Move(stage, kZoomedStage, kZoomSeconds).OnComplete(Bind([] {
        PlaySound("sleep_5_tumo_exited");
    }));
    PlayEffect(SleepEffect::Farewell, baby->GetNode()->Position());
    // The zoom takes 1 second and this wait 2, so the stage, and the exit path within it, is at
    // rest before the boat leaves.
    DelayCallback(kBeforeSailingOff, Bind([this] {
                      PlaySound("sleep_5_ship_gone");
                      TendraCommon::SetAnimation(baby, GetAniName("ending"), true);
                      Node* node = baby->GetNode();
                      Tweens::Float(0, 1, kSailOffSeconds, Bind([this, node](float a) {
                                        // Moves the baby's skeleton itself along the path and not
                                        // its boat parent.
                                        node->SetPosition(endBezier->GetPointAt(a, kExitResolution));
                                    }))
                          .SetEase(exitCurve)
                          .OnComplete(Bind([this] { _leave(); }));
                  }));
}
