/*
 * Plays by itself in one routine: the mobile is lowered and starts to move, then the baby's eyes
 * close and the step ends.
 */
#include "play_room/intro/intro_mobile.h"

void IntroMobile::Begin() {
    StartRoutine(ComeDown());
}

Routine IntroMobile::ComeDown() {
    PlaySound("intro_3_appear", 2.5f);
    co_await After(2);
    co_await Tweens::MoveY(objParent, lowered->Position().y, 1).SetEase(Ease::InOutBack);
    SetAnimation(obj, "move", true);
    co_await After(0.8f);

    PlaySound("intro_tumo_closeeyes");
    SetAnimation(sk, "closeeyes", true);
    co_await After(0.7f);
    Done();
}
