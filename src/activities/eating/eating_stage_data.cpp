/*
 * Holds the behaviour that the eating stages share: the baby's animation cycles, the lookup of the
 * chosen pair of fruit, and the trail behind the finger. A cycle is a round that starts another
 * when it ends, if its flag in `loop` is still set. Clearing a flag therefore lets the running
 * round play out.
 */
#include "activities/eating/eating_stage_data.h"

#include "engine/render/line_renderer.h"
#include "framework/activity.h"

namespace {

constexpr float kTrailSeconds = 0.5f;

TrailRenderer* TrailOf(const Node* tailEffect) {
    return tailEffect->Child(1)->Get<TrailRenderer>();
}

/// Sits quietly, then makes the sound and stirs.
IdleRound Round(const std::string& sound, int quietTimes, int livelyTimes) {
    return {.rest = "idle_01", .rests = quietTimes, .stir = "idle_02", .stirs = livelyTimes, .sound = sound};
}

}  // namespace

void EatingStageData::BabyIdleAni(Skeleton* baby, const std::string& str) {
    PlayIdleRound(baby, Round(str, 3, 1), Bind([this, baby, str] {
                      if (loop[0]) BabyIdleAni(baby, str);
                  }));
}

void EatingStageData::BabyMenuAni(Skeleton* baby, const std::string& str) {
    PlayIdleRound(baby, Round(str, 4, 4), Bind([this, baby, str] {
                      if (loop[1]) BabyMenuAni(baby, str);
                  }));
}

void EatingStageData::BabyEatAni(Skeleton* baby, const std::string& str) {
    PlayIdleRound(baby, Round(str, 3, 2), Bind([this, baby, str] {
                      // Goes over to the idle cycle, not to another eating round. From there on
                      // `loop[0]` decides, so with that one off a single idle round follows.
                      if (loop[2]) BabyIdleAni(baby, str);
                  }));
}

int EatingStageData::GetFruitIndex() const {
    // Only exact pairs are found: 5 (apple and avocado) gives 1, while 0, a single fruit or three
    // of them give -1.
    const auto* pair = std::find(FRUIT_INDEX.begin(), FRUIT_INDEX.end(), pureeFruit);
    return pair == FRUIT_INDEX.end() ? -1 : static_cast<int>(pair - FRUIT_INDEX.begin());
}

void EatingStageData::SetShadow(bool value, SpriteRenderer* shadow) const {
    ShowShadow(shadow, value);
}

void EatingStageData::SetBottleAni(const std::string& str, bool value) const {
    for (Skeleton* half : bottleSk) SetAnimation(half, str, value);
}

void EatingStageData::SetTailPosition(Vec2 pos) const {
    tailEffect->SetPosition(pos);
}

void EatingStageData::InitTailEffect(Vec2 pos) const {
    // Moved first and cleared after, so that no streak is left from the old place to the new one.
    SetTailPosition(pos);
    TrailOf(tailEffect)->Clear();
}

void EatingStageData::SetTailEffect(bool value, Vec2 pos) const {
    SetParticleEmission(tailEffect->GetAllInChildren<ParticleSystem>(), value);
    TrailRenderer* trail = TrailOf(tailEffect);
    trail->time = value ? kTrailSeconds : -1;
    if (value) {
        SetTailPosition(pos);
    } else {
        trail->Clear();
    }
}
