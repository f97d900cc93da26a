/*
 * Assembles the logo from a cloud and letter pictures, and animates it with nested sequences.
 * `Add` fills the node references that `Appear` and `Ripple` walk through, and both return a
 * sequence that can be placed in a longer one. Letter positions are relative to the root, so its
 * scale applies to them too.
 */
#include "module/native/logo.h"

#include "engine/render/staging.h"

namespace Vorla::Module::Native {
namespace {

// Pictures with their x, from left to right, which is also the order in which they drop and hop.
constexpr std::pair<const char*, float> kLetters[] = {{"logo/letter_t", -3.14f}, {"logo/letter_e", -2.02f},
                                                      {"logo/letter_n", -0.64f}, {"logo/letter_d", 0.76f},
                                                      {"logo/letter_r", 1.96f},  {"logo/letter_a", 3.22f}};
constexpr float kBaseline = -0.88f;

constexpr float kPuffTime = 0.35f;
constexpr float kDropHeight = 2.2f;
constexpr float kDropTime = 0.22f;
constexpr float kDropGap = 0.15f;
constexpr float kHopHeight = 0.3f;
constexpr float kHopTime = 0.18f;
constexpr float kHopGap = 0.07f;
constexpr float kSquashTime = 0.07f;
constexpr float kRecoverTime = 0.25f;

// With 0.25 the letter becomes 1.25 wide and 0.75 high, then springs back to 1.
Sequence Squash(Node* letter, float amount) {
    return Sequence(letter)
        .Append(Tweens::Scale(letter, {1 + amount, 1 - amount}, kSquashTime))
        .Append(Tweens::Scale(letter, 1, kRecoverTime).SetEase(Ease::OutBack, 3));
}

}  // namespace

Logo* Logo::Add(Node* parent, Vec2 position, float scale, int order) {
    Node* root = Node::Create("Logo", parent, position);
    root->SetLocalScale(scale);
    Logo* logo = root->Add<Logo>();
    logo->_cloud = AddPicture(root, "logo/plate", {0, 0}, order)->GetNode();
    for (const auto& [picture, x] : kLetters) {
        logo->_letters.emplace_back(AddPicture(root, picture, {x, kBaseline}, order + 1)->GetNode());
    }
    return logo;
}

Sequence Logo::Appear() {
    const Sequence sequence(this);
    sequence.Append(Tweens::Scale(_cloud, 1, kPuffTime).From(Vec2(0.4f)).SetEase(Ease::OutBack));
    // The first letter falls while the cloud is still growing, at 0.175 s. The sixth starts at
    // 0.175 + 5 * 0.15 = 0.925 s and has recovered by 1.465 s, before the intro's ripple at 1.55
    // s.
    float time = kPuffTime / 2;
    for (Node* letter : _letters) {
        // Hidden and raised now rather than at its turn, so that no letter is seen resting before
        // it falls.
        letter->SetLocalScale(0);
        letter->SetLocalY(kBaseline + kDropHeight);
        sequence.Insert(time,
                        Sequence(letter)
                            .Append(Tweens::Scale(letter, {0.9f, 1.1f}, kDropTime / 2))
                            .Join(Tweens::LocalMoveY(letter, kBaseline, kDropTime).SetEase(Ease::InQuad))
                            .Append(Squash(letter, 0.25f)));
        time += kDropGap;
    }
    return sequence;
}

Sequence Logo::Ripple() {
    const Sequence sequence(this);
    float time = 0;
    for (Node* letter : _letters) {
        sequence.Insert(
            time,
            Sequence(letter)
                .Append(
                    Tweens::LocalMoveY(letter, kBaseline + kHopHeight, kHopTime).SetLoops(2, LoopType::Yoyo))
                .Append(Squash(letter, 0.08f)));
        // Shorter than a hop, which takes 2 * 0.18 = 0.36 s up and down, so neighbours overlap
        // like a wave.
        time += kHopGap;
    }
    return sequence;
}

}  // namespace Vorla::Module::Native
