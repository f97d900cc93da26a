/*
 * Holds helpers for the walk's stages and the animation loops of the baby and the props. The loops
 * have no timer of their own: each plays its animation with a callback that calls the same method
 * again. Choices and bites are kept here as shared state, which Start resets in part and the
 * stages read and change.
 */
#include "activities/walk/walk_stage_data.h"

#include <charconv>

#include "activities/walk/walk.h"

namespace {

constexpr float kButterflyPause = 15;
constexpr int kBiteSpots = 3;

}  // namespace

// Takes the name as a number only if it is one from end to end: "12" gives 12, while "12a" and an
// empty name give -1.
int NumberInName(const Node* node) {
    const std::string& name = node->Name();
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : -1;
}

bool DroppedIn(const Node* thing, const Collider* zone) {
    const auto* input = thing->Get<UserInput>();
    // A thing that can be touched is judged by the middle of its touch area, which may lie away
    // from its node's position.
    const Vec2 middle = input ? input->TouchCollider()->Bounds().Center() : thing->Position();
    return zone->OverlapPoint(middle);
}

void SetOrder(const Node* node, int order) {
    if (auto* sprite = node->Get<SpriteRenderer>()) sprite->sortingOrder = order;
    if (auto* skeleton = node->Get<Skeleton>()) skeleton->sortingOrder = order;
}

void WalkStageData::Start() {
    babyClothes = {};
    randArr.Init(kBiteSpots);
}

void WalkStageData::BabyIdleAni(Skeleton* baby) {
    const IdleRound round{.rest = "idle_01",
                          .rests = 3,
                          .stir = "idle_02",
                          .sound = isPlayBabySound ? BabyKey("walk_{0}_idle") : "",
                          .stirFirst = true};
    PlayIdleRound(baby, round, Bind([this, baby] { BabyIdleAni(baby); }));
}

void WalkStageData::BabyHurtAni(Skeleton* baby) {
    const std::string chain = StageAni("hurt_01") + "-" + StageAni("hurt_02") + "-" + StageAni("tears");
    SetSkeletonAnimation(baby, chain, false, false, Bind([this, baby] { BabyHurtAni(baby); }));
}

void WalkStageData::BoxTouch(Skeleton* prop) {
    TouchReaction(prop, "walk_3_box");
}

void WalkStageData::IceboxTouch(Skeleton* prop) {
    TouchReaction(prop, "walk_3_ice_box");
}

void WalkStageData::TouchReaction(Skeleton* prop, const std::string& sound) {
    PlaySound(sound);
    prop->Play("touch", false, prop->Bind([prop] { prop->Play("idle", false); }));
}

void WalkStageData::PlayButterfly() {
    if (!butterfly) return;
    butterfly->GetNode()->SetLocalScale({GetProbability(50) ? 1.0f : -1.0f, 1});
    butterfly->Play("butterfly", false, Bind([this] {
                        DelayCallback(kButterflyPause, Bind([this] {
                                          // The flag is read only after the pause, so clearing it
                                          // lets a flight under way finish, and a direct call
                                          // flies once regardless.
                                          if (butterflyLoop) PlayButterfly();
                                      }));
                    }));
}

void WalkStageData::PutOnHat(Skeleton* sk, const std::string& slot, const std::string& hat) const {
    SetSkeletonSlot(sk, slot, hat);
    SetSkeletonSlot(sk, "hat_1_back", hat == "hat_1" ? "hat_1_back" : "");
}

void WalkStageData::HideMarks(Skeleton* baby) const {
    for (int spot = 0; spot < kBiteSpots; ++spot) {
        // Only hides, and leaves bitten spots as they are. Call it after each change of skin, or
        // marks without a bite stay in sight.
        if (!mosquitoArray[spot])
            SetSkeletonSlotColor(baby, fmt::format("scar{}", spot), Color::White().WithAlpha(0));
    }
}
