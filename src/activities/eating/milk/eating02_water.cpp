/*
 * Takes the pot from empty to boiling: the kettle is dragged over it, Pour fills it, and a press
 * on the blinking hob button starts Boil. The pot's two halves change animation together through
 * SetPotAni, apart from the one-off "water" in Pour.
 */
#include "activities/eating/milk/eating02_water.h"

namespace {

constexpr int kPouringOrder = 22;
constexpr int kKettleOrder = 26;
constexpr float kBoilSeconds = 3;
constexpr float kKettleDelay = 2;

}  // namespace

void Eating02Water::Begin() {
    PlaySound("bgm_milk");
    EatingData()->BabyIdleAni(Baby(), BabyKey("milk_1_{0}_idle_01"));
    DelayCallback(kKettleDelay, Bind([this] { BringIn(); }));
}

void Eating02Water::OnDrag(Node* /*sender*/) {
    SetPotAni(IsInside(obj, target) ? "open" : "close", true);
}

void Eating02Water::SetPotAni(const std::string& str, bool loop) {
    // OnDrag asks for a lid state on each move. Without this check the animation and its sound
    // would start over each time.
    if (str == _aniName) return;
    _aniName = str;
    for (Skeleton* half : pot) half->Play(str, loop);
    PlaySound("milk_1_pot_cap");
}

Routine Eating02Water::Pour() {
    PlaySound("object_stick");
    co_await MoveOnto(obj, potTargetPos);

    PlaySound("milk_1_water_pour");
    ChangeSkeletonOrder(obj, kPouringOrder);
    const Signal emptied;
    SetSkeletonAnimation(obj->Get<Skeleton>(), "pour-empty", false, false, emptied);
    pot[1]->Play("water");
    // Played past SetPotAni, so _aniName still holds the lid's last state and the "idle" that
    // follows is not skipped.
    pot[0]->Play("water", false, Bind([this] { SetPotAni("idle", true); }));
    co_await emptied;

    ChangeSkeletonOrder(obj, kKettleOrder);
    // Whichever request for "idle" comes second does nothing, as the name is already set.
    SetPotAni("idle", true);
    co_await SendAway(parent);
    SetButtonSequnce();
    SetUserTouch(onButton->GetNode(), true);
}

void Eating02Water::SetButtonSequnce() {
    const auto light = [this](bool on) { return Bind([this, on] { onButton->SetEnabled(on); }); };
    // Each round lights the button at 0, darkens it at 1 and lights it again at 2 seconds.
    _buttonSequence = NewGuide(this, "milk_1_pot_guide", 0, kForever)
                          .InsertCallback(0, light(true))
                          .InsertCallback(1, light(false))
                          .InsertCallback(2, light(true));
}

void Eating02Water::OnClickButton() {
    SetUserTouch(onButton->GetNode(), false);
    // The blinking has to end first, or it could darken the button while the pot boils.
    _buttonSequence.Kill();
    onButton->SetEnabled(true);
    StartRoutine(Boil());
}

Routine Eating02Water::Boil() {
    SetPotAni("boil", true);
    PlaySound("milk_1_pot_on");
    PlaySound("milk_1_pot_boil");
    SetParticleEmission(steam, true);
    co_await After(kBoilSeconds);

    PlaySound("milk_1_pot_off");
    SetPotAni("idle", true);
    onButton->SetEnabled(false);
    co_await After(kPauseSeconds);
    co_await SendAway(potParent, 10, 1.2f);
    Done();
}
