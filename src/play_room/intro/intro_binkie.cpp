/*
 * Once the pacifier is placed, the carried prop is hidden, the baby's own animation takes over,
 * and the step ends 1.5 seconds later.
 */
#include "play_room/intro/intro_binkie.h"

void IntroBinkie::Begin() {
    BringIn();
}

void IntroBinkie::Offer() {
    SetParticleEmission(particle, true);
    DragStep::Offer();
}

void IntroBinkie::OnPlaced() {
    StopSound("intro_tumo_closeeyes");
    PlaySound("intro_4_stick");
    obj->SetActive(false);
    PlaySound("intro_tumo_pacifier");
    SetAnimation(sk, "pacifier", true);
    DelayCallback(1.5f, Bind([this] { Done(); }));
}
