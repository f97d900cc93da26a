/*
 * Sets sprites by atlas and name, and builds the small scale, rotation and position tweens of
 * stars, clocks and touch guides. The builders return the running tween or sequence, so a caller
 * can stop or extend it. Several read the node's present scale or position as its rest, so they
 * should start while the node is at rest. Those that use fixed scales suit nodes whose normal
 * scale is 1.
 */
#include "framework/toolbox/ui_shortcuts.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace UISetter {
namespace {

constexpr float kGuideRest = 3;
constexpr float kGuideScale = 1.1f;
constexpr float kGuideLegSeconds = 0.2f;
constexpr float kWaveInterval = 0.1f;
// A throb inside a sequence gets a finite count, since an endless one would leave the sequence
// without an end. At 0.2 seconds each, these last about five and a half hours.
constexpr int kStarThrobs = 99999;

struct Leg {
    float to;
    float seconds;
};

Sprite SpriteOf(std::string_view atlas, std::string_view name) {
    return Sprite::Find(fmt::format("{}/{}", atlas, name));
}

// Starts at 1.3 times the present scale and shrinks back to it, then holds it for 0.02 seconds: a
// node at 0.5 goes from 0.65 to 0.5.
Sequence PopIn(Node* node) {
    const Vec2 scale = node->LocalScale();
    return Sequence(node)
        .Append(Tweens::Scale(node, scale, 0.1f).From(scale * 1.3f))
        .Append(Tweens::Scale(node, scale, 0.02f));
}

// Swings from one side to the other and back for ever. With 20 degrees and 0.2 seconds, a full
// swing there and back takes 0.4 seconds.
Tween Rock(Node* node, float degrees, float seconds) {
    return Tweens::Rotate(node, degrees, seconds)
        .From(-degrees)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetActive(const Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

void SetSprite(const Node* node, std::string_view atlas, std::string_view name) {
    if (!node) return;
    // A SpriteRenderer wins over an Image. A node with neither is left alone, because the Image
    // overload ignores null.
    if (auto* renderer = node->Get<SpriteRenderer>()) {
        SetSprite(renderer, atlas, name);
    } else {
        SetSprite(node->Get<Image>(), atlas, name);
    }
}

void SetSprite(SpriteRenderer* renderer, std::string_view atlas, std::string_view name) {
    if (renderer) renderer->sprite = SpriteOf(atlas, name);
}

void SetSprite(Image* image, std::string_view atlas, std::string_view name) {
    if (image) image->sprite = SpriteOf(atlas, name);
}

Sequence Tween_Jelly(Node* node, bool baseScaleOne) {
    const Vec2 base = baseScaleOne ? Vec2(1) : node->LocalScale();
    const Sequence jelly(node);
    // Width grows by what height loses: from scale 1 the node goes to (1.1, 0.9), back to 1, to
    // (1.04, 0.96) and back to 1, in 0.28 seconds.
    for (const Leg squash : {Leg{0.1f, 0.1f}, Leg{0, 0.08f}, Leg{0.04f, 0.06f}, Leg{0, 0.04f}}) {
        const Vec2 scale = base * Vec2(1 + squash.to, 1 - squash.to);
        jelly.Append(Tweens::Scale(node, scale, squash.seconds).SetEase(Ease::OutBack));
    }
    return jelly;
}

Sequence Tween_CreateStar(Node* node) {
    // Read before PopIn, which enlarges the node, so that the throb is measured from the rest
    // scale.
    const Vec2 swollen = node->LocalScale() * kGuideScale;
    return PopIn(node).Append(Tweens::Scale(node, swollen, 0.2f).SetLoops(kStarThrobs, LoopType::Yoyo));
}

Sequence Tween_CreateStar_1(Node* node) {
    return PopIn(node).AppendInterval(0.2f);
}

Sequence Tween_Scale(Node* node) {
    const Sequence bounce(node);
    for (const Leg leg : {Leg{0.8f, 0.1f}, Leg{1.2f, 0.2f}, Leg{1, 0.1f}}) {
        bounce.Append(Tweens::Scale(node, leg.to, leg.seconds).SetEase(Ease::Linear));
    }
    return bounce;
}

Sequence Tween_RectTransformShake(RectTransform* rect) {
    // Kept as a fixed centre for all four legs. From x = 40 the rect goes to 30, 50, 30 and back
    // to 40; the outer legs cover half the distance in half the time, which keeps the speed even.
    const float rest = rect->anchoredPosition.x;
    const Sequence shake(rect);
    for (const Leg leg : {Leg{-10, 0.05f}, Leg{10, 0.1f}, Leg{-10, 0.1f}, Leg{0, 0.05f}}) {
        shake.Append(
            Tweens::Field(rect, rect->anchoredPosition.x, rest + leg.to, leg.seconds).SetEase(Ease::Linear));
    }
    return shake;
}

Tween Tween_Timer_Warning(Node* node) {
    // Stops the gentle rocking first, or two rotations would pull at the same node.
    Tweens::Kill(node);
    return Rock(node, 20, 0.2f);
}

Tween Tween_Timer_Normal(Node* node) {
    return Rock(node, 5, 0.25f);
}

Tween Tween_TouchGuide_Scale(Node* node) {
    return Tweens::Scale(node, kGuideScale, kGuideLegSeconds).SetLoops(kForever, LoopType::Yoyo);
}

Sequence Tween_TouchGuide_Wait_Scale(Node* node, Action startCallback) {
    return Tween_TouchGuide_Wait_Scale_Wave(std::vector{node}, std::move(startCallback));
}

Sequence Tween_TouchGuide_Wait_Rotate(Node* node) {
    const Sequence guide(node);
    // The first zero brings the node upright and the second holds it there for 0.1 seconds, so a
    // cycle is 0.6 seconds of movement and 3 of rest.
    for (const float degrees : {15.f, -15.f, 15.f, -15.f, 0.f, 0.f})
        guide.Append(Tweens::Rotate(node, degrees, 0.1f));
    guide.AppendInterval(kGuideRest).SetLoops(kForever);
    return guide;
}

// Each node swells and shrinks in 0.4 seconds, and each starts 0.1 after the one before, so
// neighbours overlap: with three nodes the wave lasts 0.6 seconds. The callback stands at time
// zero, in step with the first swell. An empty list gives a sequence that belongs to no node.
Sequence Tween_TouchGuide_Wait_Scale_Wave(const std::vector<Node*>& nodes, Action startCallback) {
    const Sequence guide(nodes.empty() ? nullptr : nodes.front());
    guide.AppendCallback(std::move(startCallback));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Tween swell = Tweens::Scale(nodes[i], kGuideScale, kGuideLegSeconds).SetEase(Ease::Linear);
        // Insert places the swell at a set time; Append would make the nodes take turns.
        guide.Insert(static_cast<float>(i) * kWaveInterval, swell.SetLoops(2, LoopType::Yoyo));
    }
    guide.SetDelay(kGuideRest).SetLoops(kForever);
    return guide;
}

Sequence Tween_TouchGuide_Wait_Scale_Wave(Node* parent, Action startCallback) {
    return Tween_TouchGuide_Wait_Scale_Wave(parent->Children(), std::move(startCallback));
}

void StarGetEffect(Node* star, Vec2 endPosition, float duration, bool localPosition, bool absScale,
                   Action endCallback) {
    Tweens::Scale(star, absScale ? Vec2(0.08f) : star->LocalScale() * 0.8f, duration).SetEase(Ease::Linear);
    // An even choice between 0 and 1, as the upper bound is left out.
    const bool acrossFirst = Random::Int(0, 2) == 1;
    const auto moveX = localPosition ? Tweens::LocalMoveX : Tweens::MoveX;
    const auto moveY = localPosition ? Tweens::LocalMoveY : Tweens::MoveY;
    // Different eases on the two axes bend the path; equal ones would make it straight. Half-way
    // through the time, the OutSine axis has covered about 71 per cent of its way and the linear
    // one 50.
    moveX(star, endPosition.x, duration).SetEase(acrossFirst ? Ease::OutSine : Ease::Linear);
    // Both moves last equally long, so only this one carries the callback, which thus runs once.
    moveY(star, endPosition.y, duration)
        .SetEase(acrossFirst ? Ease::Linear : Ease::OutSine)
        .OnComplete(std::move(endCallback));
}

}  // namespace UISetter
