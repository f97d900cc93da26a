/*
 * Builds the intro under a node of its own and drives it with one sequence. The logo appears from
 * 0 s, the confetti burst at 1.3 s, the letters ripple at 1.55 s and the caller's callback runs at
 * 2.7 s. Nothing here removes the node afterwards.
 */
#include "module/native/intro_video.h"

#include "engine/audio/audio_source.h"
#include "engine/render/staging.h"
#include "module/native/logo.h"

namespace Vorla::Module::Native {
namespace {

// The backdrop takes this order, the confetti 1001, the logo's cloud 1002 and its letters 1003.
constexpr int kOrder = 1000;
constexpr float kBurstTime = 1.3f;
constexpr float kRippleTime = 1.55f;
constexpr float kLength = 2.7f;
constexpr char kJingle[] = "logo/logo_jingle";

struct Confetto {
    const char* picture;
    Vec2 place;
    float scale;
    float tilt;
};

constexpr Confetto kConfetti[] = {
    {"logo/love", {-4.3f, 1.85f}, 0.9f, 20},  {"logo/twinkle", {-2.2f, 2.2f}, 0.8f, -12},
    {"logo/love", {0.1f, 2.35f}, 1.25f, -6},  {"logo/twinkle", {2.4f, 2.15f}, 1, 14},
    {"logo/love", {4.2f, 1.65f}, 0.75f, -22}, {"logo/twinkle", {3.8f, -1.95f}, 0.85f, -10},
    {"logo/love", {1.5f, -2.15f}, 0.7f, -14}, {"logo/twinkle", {-1.1f, -2.2f}, 0.7f, 18},
    {"logo/love", {-3.6f, -2.05f}, 0.8f, 16},
};

// Hearts and stars spring out from behind the cloud.
Sequence Burst(Node* screen) {
    constexpr float kFlight = 0.55f;
    const Sequence burst(screen);
    for (const Confetto& confetto : kConfetti) {
        // Starts at a third of its final offset, where the cloud covers it: {4.2, 1.65} begins at
        // {1.4, 0.55}.
        Node* node = AddPicture(screen, confetto.picture, confetto.place / 3.f, kOrder + 1)->GetNode();
        // Hidden until its tween starts, because the nodes are made at once but the burst begins
        // only at `kBurstTime`.
        node->SetLocalScale(0);
        burst.Insert(0, Tweens::LocalMove(node, confetto.place, kFlight).SetEase(Ease::OutBack))
            .Insert(0, Tweens::Scale(node, confetto.scale, kFlight))
            .Insert(0,
                    Tweens::LocalRotate(node, confetto.tilt, kLength - kBurstTime).SetEase(Ease::OutElastic));
    }
    return burst;
}

}  // namespace

void PlayIntroVideo(Action onFinished) {
    Node* screen = Node::Create("IntroVideo");
    AddPicture(screen, "logo/backdrop", {0, 0}, kOrder);
    Logo* logo = Logo::Add(screen, {0, 0}, 0.9f, kOrder + 2);

    AudioSource* jingle = screen->Add<AudioSource>();
    jingle->SetClip(AudioClip::Load(kJingle));
    if (!jingle->Clip()) ReportMissing("clip", kJingle);
    jingle->Play();

    Sequence(screen)
        .Append(logo->Appear())
        .Insert(kBurstTime, Burst(screen))
        .Insert(kRippleTime, logo->Ripple())
        .InsertCallback(kLength, std::move(onFinished));
}

}  // namespace Vorla::Module::Native
