#pragma once

#include <string>
#include <vector>

#include "engine/physics/ray.h"
#include "play_room/common/room_character.h"

class ObjectScript;

/// A baby of the reward room. It crawls about between the toys, and plays with one that it is dropped on or,
/// now and then, bumps into.
class BabyScript : public RoomCharacter {
public:
    void OnClick();
    void OnDrag();
    void OnRelease();

    /// Decides what to do next: crawl off, or first sit for a while.
    void AniStart();
    void SetMove();
    /// A random angle that leads across the floor. Nothing when there is no room to walk.
    std::optional<float> GetRand() const;
    /// Looks for an obstacle a little to the left of `angle`, and aims the walk where it looked last.
    std::optional<RayHit> RayCheck(float angle, float distance);
    /// Laughs aloud; with `stop`, until the next `AniStart`.
    void SetAnimation(bool stop);
    /// The sound of this baby's gender for "laugh", "cry" and the like, unless it is `hushed`.
    void PlayBabySound(std::string_view what) const;

    void SetEffect(bool value) { SetTailEffect(value); }
    /// With `highlight`, the free toys at `pos` swell; all others take their own size.
    void CheckObjectOverlapPoint(Vec2 pos, bool highlight);
    /// On a toy, if there is one here, or else on the floor.
    void LandBaby();
    void TakeObject(ObjectScript* obj);

    /// False while it is locked, and while a toy shows it playing.
    bool IsShown() const { return GetNode()->ActiveSelf(); }

    /// Until the room has greeted the child.
    bool hushed = true;
    std::vector<Ref<ObjectScript>> objects;
    /// The walls, and the ground that each toy or gift stands on.
    std::vector<Ref<BoxCollider>> obstacles;
    std::string gender = "girl";

protected:
    void Update() override;
    float LowestY() const override;
    float LowestHeldY() const override;
    float ConfineHeldX(float x) const override;
    float EdgeScrollSpeed(float pointerX) const override;

private:
    Routine Move();
    void Rest();
    std::string Voice(std::string_view what) const;

    /// It has not sat down yet.
    bool _first = true;
    float _angle = 0;
    Vec2 _dir{1, 0};
};
