/*
 * Builds one guide in which the arrows run side by side, every one placed at the same absolute
 * times.
 */
#include "activities/diaper/arrow_guide.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kGlideSeconds = 1;

}  // namespace

Sequence ArrowGuide(const Tracked* owner, const std::vector<GlidingArrow>& arrows, float delay, int loop) {
    const Sequence guide = NewGuide(owner, "", delay, loop);
    guide.InsertCallback(kFadeSeconds, [] { PlaySoundNow("diaper_3_arrow_guide"); });
    // Each arrow fades in from 0 to 0.2 s, glides until 1.2 s and is gone by 1.4 s.
    for (const auto& [arrow, from, to] : arrows) {
        guide.Insert(0, Tweens::Fade(arrow, 1, kFadeSeconds).From(0.f));
        guide.Insert(kFadeSeconds, Tweens::LocalMove(arrow->GetNode(), to, kGlideSeconds).From(from));
        guide.Insert(kFadeSeconds + kGlideSeconds, Tweens::Fade(arrow, 0, kFadeSeconds));
    }
    return guide;
}
