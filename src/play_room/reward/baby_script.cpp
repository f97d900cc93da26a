/*
 * Drives a baby of the reward room in a loop: `AniStart` chooses a rest or a walk, a rest's timer
 * starts a walk, and a walk ends in a toy or back in `AniStart`. Touch breaks into the loop: a
 * press picks the baby up, `Update` makes toys under it swell, and a release lets it sink to its
 * shadow, where `LandBaby` gives it to a toy or plays the landing and starts the loop again.
 */
#include "play_room/reward/baby_script.h"

#include "framework/activity.h"
#include "play_room/reward/object_script.h"
#include "play_room/reward/reward_effects.h"

namespace {

constexpr float kWalkChance = 60;
constexpr float kPlayChance = 20;
constexpr std::array<std::string_view, 5> kPastimes{"clap", "cry", "laugh", "sit", "yawn"};
constexpr float kShortestRestSeconds = 2;
constexpr float kLongestRestSeconds = 5;
constexpr float kShortestWalkSeconds = 6;
constexpr float kLongestWalkSeconds = 12;
constexpr float kSlowestWalk = 0.3f;
constexpr float kFastestWalk = 0.8f;

constexpr float kLookAhead = 3;
constexpr int kMaxProbes = 2001;
constexpr float kProbeLength = 0.5f;
constexpr int kRaysPerProbe = 3;
constexpr float kDegreesBetweenRays = 10;
/// It tries to slip past an obstacle that is no further away.
constexpr float kBrushDistance = 0.3f;

constexpr float kBottomMargin = 0.3f;
constexpr float kHeldBottomMargin = 0.5f;
/// These two are shares of the view's width.
constexpr float kHeldSideMargin = 0.1f;
constexpr float kScrollBias = 0.15f;
constexpr float kScrollPerPixel = 0.011f;
constexpr float kHighlightScale = 1.1f;

}  // namespace

void BabyScript::AniStart() {
    if (!IsShown() || isClick || IsWalking()) return;
    // Drops the timer of an earlier rest, which would otherwise start a walk in the middle of what
    // is chosen now.
    tw.Kill();
    // The first choice is always a rest; after that a walk comes up 60 times in 100.
    if (GetProbability(kWalkChance) && !_first) {
        SetMove();
    } else {
        Rest();
    }
}

void BabyScript::Rest() {
    _first = false;
    const std::string_view pastime = Random::Pick(kPastimes);
    // Sitting is the one silent pastime.
    if (pastime != "sit") PlayBabySound(pastime);
    sk->Play(pastime, true);
    tw = DelayCallback(Random::Range(kShortestRestSeconds, kLongestRestSeconds), Bind(&BabyScript::SetMove));
}

void BabyScript::SetMove() {
    // Tries random angles until one is clear. If all 2001 are blocked it sets off on the last, and
    // `Move` ends at its first hit. With no step on the floor at all it rests, and the rest's
    // timer tries again.
    for (int probe = 0; probe < kMaxProbes; ++probe) {
        const std::optional<float> angle = GetRand();
        if (!angle) {
            Rest();
            return;
        }
        if (!RayCheck(*angle, kProbeLength)) break;
    }
    sk->Play("crawl", true);
    StartWalk(Move());
}

std::optional<float> BabyScript::GetRand() const {
    const std::optional<Vec2> step = FindStepOnFloor(kLookAhead);
    return step ? std::optional(AngleOf(*step)) : std::nullopt;
}

// Sets `_angle` and `_dir` as well as answering. For angle 0 it looks along 10, 20 and 30 degrees.
// A hit beyond 0.3 ends the search at that ray; a nearer one is dropped for the next ray, and
// counts only on the last. With nothing in the way, `_dir` is left at 30 degrees.
std::optional<RayHit> BabyScript::RayCheck(float angle, float distance) {
    _angle = angle;
    std::optional<RayHit> hit;
    for (int ray = 1; ray <= kRaysPerProbe; ++ray) {
        _dir = Direction(angle + kDegreesBetweenRays * static_cast<float>(ray));
        hit = Raycast(Position(), _dir, distance, obstacles);
        if (hit && hit->distance > kBrushDistance) break;
    }
    return hit;
}

Routine BabyScript::Move() {
    const double end = Time::Now() + Random::Range(kShortestWalkSeconds, kLongestWalkSeconds);
    const float speed = Random::Range(kSlowestWalk, kFastestWalk);
    std::optional<RayHit> hit;
    while (!hit && Time::Now() < end) {
        Face(_dir.x >= 0);
        Advance(_dir * speed);
        // Probes from `_angle`, not from `_dir`: the rays' offset would otherwise be added again
        // each frame and the baby would crawl in circles.
        hit = RayCheck(_angle, kProbeLength);
        co_await NextFrame();
    }
    // Must come before `AniStart`, which does nothing while the baby is walking.
    StopMove();
    const auto toy = std::ranges::find_if(
        objects, [&hit](const ObjectScript* each) { return hit && each->ground.Get() == hit->collider; });
    if (toy != objects.end() && (*toy)->IsFree() && GetProbability(kPlayChance)) {
        TakeObject(*toy);
    } else {
        AniStart();
    }
}

void BabyScript::SetAnimation(bool stop) {
    if (!IsShown() || isClick) return;
    // Goes past `PlayBabySound`, so this laugh is heard even while `hushed`.
    PlaySound(Voice("laugh"));
    sk->Play("laugh", true);
    // Without `stop`, a running walk or rest timer goes on and will replace the laugh.
    if (!stop) return;
    tw.Kill();
    StopMove();
}

std::string BabyScript::Voice(std::string_view what) const {
    return fmt::format("reward_{}_{}", gender, what);
}

void BabyScript::PlayBabySound(std::string_view what) const {
    if (!hushed) PlaySound(Voice(what));
}

void BabyScript::OnClick() {
    PickUp();
    PlaySoundNow("object_select");
    PlaySoundNow(Voice("float"));
}

void BabyScript::OnDrag() {
    isDrag = true;
}

void BabyScript::Update() {
    RoomCharacter::Update();
    // Not only when the finger moves: the baby floats on after it has stopped.
    if (isDrag) CheckObjectOverlapPoint(Ground(), true);
}

void BabyScript::OnRelease() {
    LetGo();
    StopSound(Voice("float"));
    ReturnToShadow(Bind(&BabyScript::LandBaby));
    cameraMove->CheckBackgroundPosition();
    // With `highlight` false this puts every toy back to its own size, wherever the baby is.
    CheckObjectOverlapPoint(Position(), false);
}

void BabyScript::CheckObjectOverlapPoint(Vec2 pos, bool highlight) {
    for (const ObjectScript* toy : objects) {
        // Set for each toy on every call, so one that the baby has floated past shrinks back by
        // itself.
        const bool swells = highlight && toy->IsFree() && toy->playSpot->OverlapPoint(pos);
        toy->Body()->SetLocalScale(swells ? kHighlightScale : 1);
    }
}

void BabyScript::LandBaby() {
    // Where play spots overlap, the first in `objects` gets the baby.
    for (ObjectScript* toy : objects) {
        if (!toy->playSpot->OverlapPoint(Position())) continue;
        TakeObject(toy);
        return;
    }
    Interrupt();
    EffectManager::Instance()->PlayEffect(RewardEffect::kLanding, Position());
    PlaySound(Voice("land"));
    sk->Play("land", false, Bind(&BabyScript::AniStart));
}

void BabyScript::TakeObject(ObjectScript* obj) {
    Interrupt();
    // As the toy shows it, so that it does not turn round when it hops off.
    Face(true);
    const float viewX = cam->WorldToViewport(obj->GetNode()->Position()).x;
    // A toy beyond the sides of the view is taken without the sound, and is told so through
    // `inView`.
    const bool inView = viewX > 0 && viewX < 1;
    if (inView) PlaySound("object_stick");
    obj->SetAnimation(GetNode()->Name(), gender, inView, GetNode(), Bind(&BabyScript::LandBaby));
}

float BabyScript::LowestY() const {
    return cameraMove->LimitY() + kBottomMargin;
}

float BabyScript::LowestHeldY() const {
    return cameraMove->LimitY() + kHeldBottomMargin;
}

float BabyScript::ConfineHeldX(float x) const {
    // Worked out from the camera each time, as the view scrolls during a drag. In a view from -5
    // to 5 the baby stays between -4 and 4.
    return std::clamp(x, cam->ViewportToWorld({kHeldSideMargin, 0}).x,
                      cam->ViewportToWorld({1 - kHeldSideMargin, 0}).x);
}

float BabyScript::EdgeScrollSpeed(float pointerX) const {
    // Zero at 15% of the width. On a screen 1000 wide, a pointer at 950 gives 8.8 and one at 50
    // gives -1.1.
    return (pointerX - kScrollBias * cameraMove->ScreenWidth()) * kScrollPerPixel;
}
