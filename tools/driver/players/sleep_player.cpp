/*
 * Plays whichever step is running: drags a prop to its place, pulls the cord or fishes for stars.
 * Act finds the step by casts, and a step of none of these kinds gets no gesture. For fishing,
 * LookAtTheSky measures how the stars move, and Aim or EmptySky turns that into a point to tap.
 * Slips and the two cast counters last as long as the player, which is what limits how often a
 * route's mistakes happen.
 */
#include "driver/players/sleep_player.h"

#include "activities/sleep/sleep_blanket.h"
#include "activities/sleep/sleep_crescent.h"
#include "activities/sleep/sleep_doll.h"
#include "activities/sleep/sleep_orgel.h"
#include "activities/sleep/sleep_stage02.h"

namespace {

/// How far beside a drop zone a clumsy child lets go.
constexpr float kBesideZone = 0.5f;
/// Where a clumsy child lets go of the cord.
constexpr Vec2 kOffTheCord{-2, 0};

/// How far the hook flies in a second, and how long the player looks to judge how fast a star moves.
constexpr float kHookSpeed = 30;
constexpr float kGlance = 1.f / 60;
/// Room that the player leaves between its aim and a dark star, or empty sky and any star.
constexpr float kMargin = 0.5f;
constexpr int kClumsyEmptyCasts = 2;
constexpr int kBombCasts = 3;

}  // namespace

void SleepPlayer::Act() {
    BaseLifeCycle* step = BaseLifeCycle::Running();
    // Each dynamic cast gives null unless the step is of that type, and null entries are skipped
    // below. The casts to DragStep give the list a single element type.
    for (const DragStep* prop : {static_cast<const DragStep*>(dynamic_cast<SleepDoll*>(step)),
                                 static_cast<const DragStep*>(dynamic_cast<SleepBlanket*>(step)),
                                 static_cast<const DragStep*>(dynamic_cast<SleepOrgel*>(step))}) {
        if (!prop || !CanTouch(prop->obj)) continue;
        const std::string name = prop->GetNode()->Name();
        // The prop's own name is the mistake, so each differently named prop is dropped wide once
        // and played properly on a later turn.
        if (Slips(name)) {
            const Rect zone = prop->target->Bounds();
            PlayDragStep(*prop, Vec2(zone.max.x + kBesideZone, zone.Center().y));
        } else {
            PlayDragStep(*prop);
        }
    }
    if (const auto* lamp = dynamic_cast<const SleepCrescent*>(step)) PullTheCord(*lamp);
    if (const auto* sky = dynamic_cast<const SleepStage02*>(step)) Fish(*sky);
}

void SleepPlayer::PullTheCord(const SleepCrescent& step) {
    if (!CanTouch(step.line)) return;
    if (Slips("cord")) {
        Press(SpotOn(step.line));
        MoveTo(SpotOn(step.line) + kOffTheCord);
        Release();
        return;
    }
    Tap(step.line);
}

std::vector<SleepPlayer::Flying> SleepPlayer::LookAtTheSky(const SleepStage02& stage) {
    std::vector<Flying> flying;
    for (const Node* pool : {stage.starParent.Get(), stage.darkStarParent.Get()}) {
        for (int i = 0; i < pool->ChildCount(); ++i) {
            const Node* star = pool->Child(i);
            if (star->ActiveSelf())
                flying.push_back({star, star->Position(), Vec2(0), SleepStage02::IsDark(star)});
        }
    }
    // Time must pass between the two readings: a star that moves 0.05 in this sixtieth of a second
    // gets a velocity of 3 a second.
    Wait(kGlance);
    for (Flying& seen : flying) {
        seen.velocity = (seen.star->Position() - seen.position) / kGlance;
        seen.position = seen.star->Position();
    }
    return flying;
}

std::optional<Vec2> SleepPlayer::Aim(const SleepStage02& stage, const std::vector<Flying>& flying,
                                     bool dark) const {
    const Vec2 hook = stage.wl->Position();
    // Leads a star by the hook's flight to where the star is now, plus two glances. At distance 6
    // that is 6 / 30 + 2 / 60, about 0.23 seconds, so a star moving at 3 is expected 0.7 further
    // on.
    const auto at = [&hook](const Flying& seen) {
        const float flight = glm::distance(seen.position, hook) / kHookSpeed + 2 * kGlance;
        return seen.position + seen.velocity * flight;
    };
    for (const Flying& seen : flying) {
        // A star may have gone out during the wait in LookAtTheSky, so it is checked again.
        if (seen.dark != dark || !seen.star->ActiveSelf()) continue;
        const Vec2 aim = at(seen);
        if (!IsOnScreen(aim)) continue;
        // When the star aimed at is itself dark it does not spoil its own aim, but another dark
        // star close by still does.
        const bool spoilt = std::ranges::any_of(flying, [&](const Flying& other) {
            return other.star != seen.star && other.dark &&
                   glm::distance(at(other), aim) < SleepStage02::kStarCheckSize + kMargin;
        });
        if (!spoilt) return aim;
    }
    return std::nullopt;
}

std::optional<Vec2> SleepPlayer::EmptySky(const SleepStage02& stage,
                                          const std::vector<Flying>& flying) const {
    const Vec2 hook = stage.wl->Position();
    for (const Vec2 offer : {Vec2(-1, 2.5f), Vec2(3, 2.8f), Vec2(-4.5f, -2.5f), Vec2(1, -2.8f)}) {
        const bool clear = std::ranges::none_of(flying, [&](const Flying& seen) {
            // The aim is a fixed point here, so one flight time holds for every star, and bright
            // and dark ones both rule the point out.
            const float flight = glm::distance(offer, hook) / kHookSpeed + 2 * kGlance;
            return glm::distance(seen.position + seen.velocity * flight, offer) <
                   SleepStage02::kStarCheckSize + kMargin;
        });
        if (clear && IsOnScreen(offer)) return offer;
    }
    return std::nullopt;
}

void SleepPlayer::Fish(const SleepStage02& stage) {
    if (stage.IsLesson()) {
        if (stage.tutorial->ActiveSelf() && CanTouch(stage.LessonStar())) Tap(stage.LessonStar());
        return;
    }
    if (!stage.IsGamePlay() || !stage.AbleTouch() || stage.throwLine != SleepStage02::kIdle) return;

    const std::vector<Flying> flying = LookAtTheSky(stage);
    std::optional<Vec2> aim;
    if (route == "clumsy" && _emptyCasts < kClumsyEmptyCasts) {
        aim = EmptySky(stage, flying);
        // Counted only when a point was found, so a turn without an aim uses up none of the casts.
        if (aim) ++_emptyCasts;
    } else if (route == "bombs" && _bombCasts < kBombCasts) {
        aim = Aim(stage, flying, true);
        if (aim) ++_bombCasts;
    } else {
        aim = Aim(stage, flying, false);
    }
    if (!aim) return;
    Tap(*aim);
    if (Slips("tap while casting")) Tap(*aim + Vec2(1, 0));
    WaitUntil([&stage] { return stage.AbleTouch() || !stage.IsGamePlay(); });
}
