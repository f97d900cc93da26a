#include "play_room/intro/intro_binkie.h"

void IntroBinkie::Init(int /*index*/, Action done) {
    callback = std::move(done);
    first = true;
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
    DelayCallback(1.5f, callback);
}
