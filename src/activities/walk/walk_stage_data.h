#pragma once

#include <array>
#include <string>

#include "engine/prelude.h"
#include "framework/toolbox/chance.h"
#include "module/core/singleton.h"

namespace Engine {
class Skeleton;
}

/// What the stages of the walk hand on to one another, and the loops that the baby and the props play.
class WalkStageData : public Vorla::Module::Core::Singleton<WalkStageData> {
public:
    /// The baby waits: one look round and three sways, then again. Another animation ends it.
    void BabyIdleAni(Skeleton* baby);
    /// The baby cries after a bite, until another animation ends it.
    void BabyHurtAni(Skeleton* baby);
    void BoxTouch(Skeleton* prop);
    void IceboxTouch(Skeleton* prop);
    /// The butterfly flies by now and then, until `butterflyLoop` is cleared.
    void PlayButterfly();
    /// Puts the hat on that slot, with the back of the one that has a back.
    void PutOnHat(Skeleton* sk, const std::string& slot, const std::string& hat) const;
    /// Bite marks show only once there is a bite; a change of skin shows them all again.
    void HideMarks(Skeleton* baby) const;

    /// The chosen hat, an attachment of the slot "hat", and the chosen clothes, a skin. Empty: none chosen.
    std::array<std::string, 2> babyClothes;
    /// Bite k goes to the spot at `randArr.index[k % 3]`.
    RandArr randArr;
    /// The spots that carry a bite.
    std::array<bool, 3> mosquitoArray{};
    bool butterflyLoop = true;
    /// The idle loop speaks.
    bool isPlayBabySound = true;

    Ref<Skeleton> butterfly;

protected:
    void Start() override;

private:
    void TouchReaction(Skeleton* prop, const std::string& sound);
};
