/*
 * Runs the washing step that ends a pass. Each drag adds time to the tiles or to the baby,
 * whichever the shower head is over, and the paint fades or shrinks by that time's share of its
 * limit. Full tiles time starts Clean, which colours the water, clears what paint is left on the
 * baby, sends the shower away and moves the shared bath data on to the next pass.
 */
#include "activities/bath/paint/bath02_showerhead.h"

namespace {

constexpr Vec2 kBelowTheView{0, -10};
constexpr float kHandAfter = 1;
constexpr float kBlendSeconds = 0.5f;
constexpr float kAwayAfter = 1;

// Lets OnDrag start the idle animation only when another one is playing, instead of on every drag
// report.
bool IsIdling(const Skeleton* baby) {
    const std::string name = baby->AnimationName();
    return name == StageAni("idle_01") || name == StageAni("idle_02");
}

}  // namespace

void Bath02Showerhead::Begin() {
    baby = Baby();
    timer = timerBaby = ratio = ratioBaby = 0;
    _clean = false;
    obj->SetLocalPosition(Vec2(0));
    parent->SetPosition(kBelowTheView);
    GetNode()->SetPosition(Vec2(0));
    DelayCallback(kHandAfter, Bind([this] { BringIn(); }));
}

void Bath02Showerhead::SetEffect(bool on) const {
    SetParticleEmission(effectParent->Child(BathData()->DrawColorSet())->GetAllInChildren<ParticleSystem>(),
                        on);
}

void Bath02Showerhead::OnClick(Node* head) {
    Tweens::Kill(head);
    _pace.Begin();
    TakeUp();
    SetParticleEmission(particle, true);
}

void Bath02Showerhead::OnDrag(Node* head) {
    if (_clean) return;
    const float frames = _pace.Frames();
    // The tiles come first: where the two areas overlap, the baby is not washed.
    if (target->OverlapPoint(head->Position())) {
        WashTiles(frames);
        return;
    }
    SetEffect(false);
    StopSound("paint_1_shower");
    if (babyTarget->OverlapPoint(head->Position())) {
        WashBaby(frames);
    } else if (!IsIdling(baby)) {
        BathData()->BabyIdleAni(baby);
    }
}

void Bath02Showerhead::WashTiles(float frames) {
    SetEffect(true);
    PlaySound("paint_1_shower");
    timer += Time::Delta() * frames;
    ratio = timer / timeMax;
    for (int spot = 0; spot < 2; ++spot) {
        if (paints->Child(spot)->ChildCount() == 0) continue;
        auto* blob = paints->Child(spot)->Child(0)->Get<SpriteRenderer>();
        // The blobs fade twice as fast as the painting: with timeMax 3, at 1.5 seconds they are
        // gone while the painting is at alpha 0.5.
        blob->color = Color::White().WithAlpha(1 - Clamp01(2 * timer / timeMax));
    }
    // The first two children are the spots, so set 1 has its painting at child 3.
    auto* painting = paints->Child(BathData()->DrawColorSet() + 2)->Child(0)->Get<SpriteRenderer>();
    painting->color = Color::White().WithAlpha(1 - Clamp01(timer / timeMax));
    // The tiles alone decide the end; the baby may still have paint on it.
    if (ratio > 1) StartRoutine(Clean());
}

void Bath02Showerhead::WashBaby(float frames) {
    // Capped at the limit, so the bone scale below stops at 0 and does not turn negative.
    timerBaby = std::min(timerBaby + Time::Delta() * frames, timeMaxBaby);
    ratioBaby = timerBaby / timeMaxBaby;
    SetAnimation(baby, StageAni("splatter"), true);
    ScalePaintBones(1 - ratioBaby);
}

void Bath02Showerhead::ScalePaintBones(float scale) const {
    for (int k = 0; k < 2; ++k) {
        const char* color = BathStageData::COLORINDEX[BathData()->GetColor(k)];
        if (Bone* bone = FindBone(baby, color)) bone->scale = Vec2(scale);
    }
}

Routine Bath02Showerhead::Clean() {
    // Makes OnDrag return at once, so the wash stops and this routine is not started again.
    _clean = true;
    BathStageData* data = BathData();
    SetEffect(false);
    StopSound("paint_1_shower");
    PlaySound("paint_1_change_color");
    SetParticleEmission(particle, false);
    SetUserTouch(obj, false);
    const int set = data->DrawColorSet();
    data->waterColorIndex = set;
    Tweens::Float(0, 1, kBlendSeconds, data->Bind([data, set](float t) { data->SetWaterColor(set, t); }));
    // Starts from the scale the wash has reached, so nothing jumps: a ratioBaby of 0.25 shrinks
    // the paint from 0.75 to 0.
    const float from = 1 - ratioBaby;
    Tweens::Float(from, 0, kBlendSeconds, Bind([this](float scale) { ScalePaintBones(scale); }))
        .SetEase(Ease::Linear);
    PlaySound(BabyKey("paint_1_{0}_joy_02"));
    SetAnimation(baby, StageAni("joy"), true);
    co_await After(kAwayAfter);
    co_await SendAway(GetNode());
    // The data moves on last. The shrinking above looks up the pass's colours on each call, and
    // its half second is over within the one-second wait.
    data->AddColorSetIndex();
    data->DeleteTexture();
    // A count other than 0 makes the tube step greet the next pass with its "one more" line.
    ++data->loopCount;
    Done();
}

void Bath02Showerhead::OnRelease(Node* head) {
    SetEffect(false);
    StopSound("paint_1_shower");
    BathData()->BabyIdleAni(baby);
    SetParticleEmission(particle, false);
    PutDown();
    // The back key or a pause let go of it: it goes home without a sound, as the bath may be leaving.
    TakeBack(head->Get<UserInput>()->IsLetGo());
}
