/*
 * Plays and adjusts skeletons by animation name. One shared prefix, kept in a service, is put
 * before the short names of the running stage. SetSkeletonAnimation turns a dashed chain into one
 * Play and a row of Queue calls, and the idle rounds are written as such chains, looping by way of
 * their end callback. The remaining helpers pass their request on to the skeleton or set a bone's
 * position.
 */
#include "framework/toolbox/animations.h"

#include "framework/toolbox/timing.h"

namespace TendraCommon {
namespace {

constexpr char kChainLink = '-';
constexpr Vec2 kEyeLocalPos{0};

// One prefix for the whole program: setting it changes the names built from then on, not those
// already playing.
struct AnimationPrefix : Service {
    std::string text;
};

}  // namespace

const std::string& AniName() {
    return Use<AnimationPrefix>().text;
}

void SetAniName(std::string prefix) {
    Use<AnimationPrefix>().text = std::move(prefix);
}

std::string StageAni(std::string_view name) {
    return fmt::format("{}{}", AniName(), name);
}

std::string GetAniName(std::string_view name) {
    return fmt::format("{}/{}", AniName(), name);
}

void SetSkeletonAnimation(Skeleton* sk, std::string_view chain, bool loop, bool first, Action callback) {
    std::size_t link = chain.find(kChainLink);
    if (link == chain.npos) {
        // With a single name there is no later link to wait for, so `first` has no effect.
        sk->Play(chain, loop, std::move(callback));
        return;
    }
    // Play replaces what is running and Queue adds behind it: "land-sit-idle" plays land, queues
    // sit, then queues idle with the loop flag and the callback.
    sk->Play(chain.substr(0, link));
    chain.remove_prefix(link + 1);
    while ((link = chain.find(kChainLink)) != chain.npos) {
        sk->Queue(chain.substr(0, link));
        chain.remove_prefix(link + 1);
    }
    // The callback fills one of two places: the end of the last animation or, with `first`, its
    // start.
    sk->Queue(chain, loop, first ? Action() : callback, first ? callback : Action());
}

std::string Repeated(std::string_view name, int times) {
    std::string chain(name);
    // "idle" three times gives "idle-idle-idle". A count below 1 still gives the name once.
    for (int i = 1; i < times; ++i) (chain += kChainLink) += name;
    return chain;
}

void PlayIdleRound(Skeleton* baby, const IdleRound& round, Action then) {
    // The result is split at dashes again, so neither the prefix nor a name may contain one.
    const auto part = [](const std::string& name, int times) { return Repeated(StageAni(name), times); };
    if (round.stirFirst) {
        if (!round.sound.empty()) PlaySound(round.sound);
        const std::string chain = part(round.stir, round.stirs) + kChainLink + part(round.rest, round.rests);
        SetSkeletonAnimation(baby, chain, false, false, std::move(then));
    } else if (round.sound.empty()) {
        // With no sound to place between the parts, the whole round can be queued as one chain.
        const std::string chain = part(round.rest, round.rests) + kChainLink + part(round.stir, round.stirs);
        SetSkeletonAnimation(baby, chain, false, false, std::move(then));
    } else {
        // The sound has to start with the stir, so the rests are played alone and their end starts
        // both. The stage prefix is read again at that moment.
        const Action stir = baby->Bind([baby, round, part, then = std::move(then)] {
            PlaySound(round.sound);
            SetSkeletonAnimation(baby, part(round.stir, round.stirs), false, false, then);
        });
        SetSkeletonAnimation(baby, part(round.rest, round.rests), false, false, stir);
    }
}

void LoopIdleRound(Skeleton* baby, const IdleRound& round) {
    // Each round is started by the end of the one before. If another animation drops that
    // callback, the loop ends with it.
    PlayIdleRound(baby, round, baby->Bind([baby, round] { LoopIdleRound(baby, round); }));
}

void SetAnimation(Skeleton* sk, std::string_view name, bool loop) {
    if (name.empty()) {
        sk->PlayEmpty();
    } else if (sk->AnimationName() != name) {
        sk->Play(name, loop);
    }
}

void SetSkeletonAnimationTime(Skeleton* sk, std::string_view name, float ratio) {
    sk->Seek(name, ratio);
}

void ChangeSkeletonSkin(Skeleton* sk, std::string_view skinName) {
    sk->SetSkin(skinName);
}

void ChangeSkeletonOrder(Skeleton* sk, int order) {
    sk->sortingOrder = order;
}

void ChangeSkeletonOrder(Node* node, int order) {
    ChangeSkeletonOrder(node->Get<Skeleton>(), order);
}

void SetSkeletonSlot(Skeleton* sk, std::string_view slotName, std::string_view attachment) {
    sk->SetAttachment(slotName, attachment);
}

void SetSkeletonSlotColor(Skeleton* sk, std::string_view slotName, Color color) {
    sk->SetSlotColor(slotName, color);
}

Bone* FindBone(Skeleton* sk, std::string_view name) {
    return sk->FindBone(name);
}

Bone* FindEye(Skeleton* sk) {
    return FindBone(sk, "eye");
}

void SetEyeLocalPos(Bone* bone) {
    bone->position = kEyeLocalPos;
}

void SetEyePos(Bone* bone, Skeleton* sk, Vec2 worldPoint) {
    // The point arrives in world terms and is converted to the skeleton node's own space first.
    bone->position = sk->GetNode()->ToLocal(worldPoint);
}

}  // namespace TendraCommon
