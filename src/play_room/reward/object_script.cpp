/*
 * Plays one baby's visit to a toy from arrival to end. The baby's node is hidden, the skeleton
 * plays the animation of the given name, and its end callback puts the baby beside the toy.
 * `_baby` marks the toy as taken, so a second arrival is only put aside and leaves the running
 * visit's callback alone.
 */
#include "play_room/reward/object_script.h"

#include "framework/toolbox/timing.h"

namespace {

constexpr Vec2 kEffectOffset{0, 1.5f};

}  // namespace

void ObjectScript::SetAnimation(const std::string& name, const std::string& gender, bool setSound, Node* tr,
                                Action act) {
    if (_baby) {
        PutAside(tr);
        act();
    } else {
        PlayAnimation(name, gender, setSound, tr, std::move(act));
    }
}

void ObjectScript::PlayAnimation(const std::string& name, const std::string& gender, bool setSound, Node* tr,
                                 Action act) {
    _callback = std::move(act);
    _baby = tr;
    tr->SetActive(false);

    if (findParent) effectParent->SetParent(findParent->Find(name), false);
    effectParent->SetLocalPosition(kEffectOffset);
    SetEffect(true);
    if (setSound) TendraCommon::PlaySound(fmt::format("reward_{}_{}", gender, objName));
    sk->Play(name, false, Bind(&ObjectScript::EndPlay));
}

void ObjectScript::EndPlay() {
    SetEffect(false);
    sk->PlayEmpty();
    sk->Play("idle", true);
    PutAside(_baby);
    _baby->SetActive(true);
    // Emptied before it runs, while `_baby` is cleared after it, so a callback that calls
    // SetAnimation still finds the toy taken.
    std::exchange(_callback, {})();
    _baby = nullptr;
}

void ObjectScript::PutAside(Node* baby) const {
    baby->SetPosition(GetNode()->Position() + endPosition);
}

void ObjectScript::SetEffect(bool value) {
    const Node* shown = value ? Random::Pick(effectParent->Children()) : nullptr;
    for (Node* effect : effectParent->Children()) effect->SetActive(effect == shown);
}
