#pragma once

#include "activities/diaper/diaper_trash.h"

/// The baby fills its diaper; the child pulls that off and drops it into the trash can.
class DiaperDiaper : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* diaper) override;
    void OnDrag(Node* diaper) override;
    void OnRelease(Node* diaper) override;

    /// A baby who is kept waiting starts to fuss.
    void StartSequence() override { SetGuide(SetTouchGuide("")); }

    Ref<DiaperTrash> trash;
    /// The dirty diaper. Its sprite is off while the baby still wears it.
    Ref<UserInput> input;

private:
    Routine FillTheDiaper();
    void HandleEvent(const std::string& event);
    void TakeOff(Node* diaper);
    void OnLanded();

    Sequence SetTouchGuide(const std::string& soundId);
    Routine Fuss(bool softlyFirst);
    void SetIdleAnimation();
    /// The links of the fussing: cooing, whimpering and wailing.
    void SetSequence01(Action then) { Perform("idle_01", std::move(then)); }
    void SetSequence02(Action then) { Perform("cry_01", std::move(then)); }
    void SetSequence03(Action then) { Perform("cry_02", std::move(then)); }
    void Perform(const std::string& mood, Action then);

    /// The baby still wears the diaper.
    bool _isCatch = true;
    /// Takes turns between the two ways of fussing.
    bool _idleCheck = false;
    /// The pulse of a diaper that was dropped beside the can.
    Sequence _sequenceGuide02;
};
