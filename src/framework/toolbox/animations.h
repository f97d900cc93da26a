#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/skeleton/skeleton.h"

/// The toolbox's operations on skeletons.
namespace TendraCommon {

/// What the names of the running stage's animations begin with.
const std::string& AniName();
void SetAniName(std::string prefix);
/// The prefix followed by `name`.
std::string StageAni(std::string_view name);
/// The prefix, a "/" and `name`.
std::string GetAniName(std::string_view name);

/// Plays a chain of animations joined by '-', such as "land-idle"; only the last may loop. `callback` runs
/// whenever the last completes or, with `first` and more than one name, when it starts. It is dropped when
/// another animation takes over.
void SetSkeletonAnimation(Skeleton* sk, std::string_view chain, bool loop = false, bool first = false,
                          Action callback = {});
/// The chain of one animation played several times.
std::string Repeated(std::string_view name, int times);
/// A baby's idle round: the stage's animation `rest` played `rests` times, then the sound and `stir`, its
/// variation, `stirs` times; or, `stirFirst`, the sound and the stir before the rests. The names are the
/// running stage's (`StageAni`), read as each part begins.
struct IdleRound {
    std::string rest;
    int rests = 1;
    std::string stir;
    int stirs = 1;
    /// Made as the stir begins. None if empty.
    std::string sound;
    bool stirFirst = false;
};
/// Plays one round, then `then`. Another animation ends the round and drops `then`.
void PlayIdleRound(Skeleton* baby, const IdleRound& round, Action then = {});
/// Round after round, until another animation takes over.
void LoopIdleRound(Skeleton* baby, const IdleRound& round);
/// Plays `name` unless it is the current animation. The empty name gives the rest pose.
void SetAnimation(Skeleton* sk, std::string_view name, bool loop);
/// Freezes the skeleton at `ratio` (0 to 1) of that animation.
void SetSkeletonAnimationTime(Skeleton* sk, std::string_view name, float ratio);

/// Drops the running animation too.
void ChangeSkeletonSkin(Skeleton* sk, std::string_view skinName);
void ChangeSkeletonOrder(Skeleton* sk, int order);
void ChangeSkeletonOrder(Node* node, int order);
/// The empty name shows nothing.
void SetSkeletonSlot(Skeleton* sk, std::string_view slotName, std::string_view attachment);
void SetSkeletonSlotColor(Skeleton* sk, std::string_view slotName, Color color);

Bone* FindBone(Skeleton* sk, std::string_view name);
Bone* FindEye(Skeleton* sk);
/// Puts the bone back at the eye's rest position.
void SetEyeLocalPos(Bone* bone);
void SetEyePos(Bone* bone, Skeleton* sk, Vec2 worldPoint);

}  // namespace TendraCommon
