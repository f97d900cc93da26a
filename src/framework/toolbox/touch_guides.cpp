/*
 * Builds the guides as sequences in layers. Pulse makes the swell of one node, PulseInTurn lines
 * up pulses, sounds and callbacks into one cycle, and Repeating adds the delay and the loop count.
 * SetTouchGuide chooses the nodes and keys for a cycle, and the public variants either return that
 * cycle as it is or repeat it. The random guide differs: it chooses its node inside a callback,
 * while the cycle is running. Hand guides add callbacks that show and hide a node.
 */
#include "framework/toolbox/touch_guides.h"

#include <sstream>

#include "framework/toolbox/timing.h"

namespace TendraCommon {
namespace {

constexpr float kPulseGrowth = 1.1f;
constexpr float kPulseLegSeconds = 0.2f;
// Must be even, so that the last Yoyo leg brings the node back to its starting scale.
constexpr int kPulseLegs = 4;
constexpr int kMaxDraws = 1000;

// All the keys start in the same callback, one straight after the other. Empty ones are skipped,
// which is what makes an empty `soundId` silent.
Action Playing(std::vector<std::string> keys) {
    return Action::SelfContained([keys = std::move(keys)] {
        for (const std::string& key : keys) {
            if (!key.empty()) PlaySoundNow(key);
        }
    });
}

// "a,b" gives two keys and an empty string none. Spaces are kept as part of a key.
std::vector<std::string> SplitKeys(const std::string& list) {
    std::vector<std::string> keys;
    std::istringstream stream(list);
    for (std::string key; std::getline(stream, key, ',');) keys.push_back(key);
    return keys;
}

// The pulses are placed by time, not one after another, so an interval below 0.8 seconds makes
// them overlap. Three nodes 4 seconds apart start at 0, 4 and 8, and `endCallback` follows at 8.8.
// `sound` runs once for each node, so a group's whole key list is played with every pulse.
Sequence PulseInTurn(const Tracked* owner, const std::vector<Node*>& nodes, const Action& sound,
                     float interval, Action startCallback, Action endCallback) {
    const Sequence cycle(owner);
    cycle.AppendCallback(std::move(startCallback));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float start = static_cast<float>(i) * interval;
        cycle.Insert(start, Pulse(nodes[i])).InsertCallback(start, sound);
    }
    return cycle.AppendCallback(std::move(endCallback));
}

Sequence Repeating(Sequence cycle, float delay, int loop) {
    cycle.SetDelay(delay).SetLoops(loop);
    return cycle;
}

// The parent must have children. The limit on draws keeps the loop from running for ever when none
// is active; an inactive child is then returned.
Node* RandomActiveChild(const Node* parent) {
    Node* child = Random::Pick(parent->Children());
    for (int draws = 1; draws < kMaxDraws && !child->ActiveSelf(); ++draws) {
        child = Random::Pick(parent->Children());
    }
    return child;
}

}  // namespace

Tween Pulse(Node* node) {
    // The scale is read at the call, not when the pulse begins, and x stands for both axes. In a
    // guide that means the size at the time the guide is built.
    return Pulse(node, node->LocalScale().x * kPulseGrowth);
}

Tween Pulse(Node* node, float scale) {
    return Tweens::Scale(node, scale, kPulseLegSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kPulseLegs, LoopType::Yoyo);
}

Sequence NewGuide(const Tracked* owner, const std::string& soundId, float delay, int loop) {
    return Repeating(Sequence(owner).AppendCallback(Playing({soundId})), delay, loop);
}

Sequence SetTouchGuide(bool isGroup, const std::string& soundId, Node* trans, float interval,
                       Action startCallback, Action endCallback) {
    std::vector<Node*> nodes{trans};
    if (isGroup) {
        nodes = trans->Children();
        // Decided once, while the cycle is built: a child activated later does not join in. With
        // no active child only the two callbacks are left, without a sound.
        std::erase_if(nodes, [](const Node* child) { return !child->ActiveSelf(); });
    }
    // Only a group's list is split; for a single node the whole string is one key.
    const Action sound = Playing(isGroup ? SplitKeys(soundId) : std::vector{soundId});
    return PulseInTurn(trans, nodes, sound, interval, std::move(startCallback), std::move(endCallback));
}

Sequence SetTouchGuide(const std::vector<Node*>& trans, const std::string& soundId, float interval,
                       Action startCallback, Action endCallback) {
    // An empty list has no front, so its sequence gets no owner.
    const Node* owner = trans.empty() ? nullptr : trans.front();
    return PulseInTurn(owner, trans, Playing({soundId}), interval, std::move(startCallback),
                       std::move(endCallback));
}

Sequence ObjectTouchGuideWaitScaleWave(Node* trans, const std::string& soundId, float interval, bool isGroup,
                                       float delay, int loop, Action startCallback, Action endCallback) {
    return Repeating(
        SetTouchGuide(isGroup, soundId, trans, interval, std::move(startCallback), std::move(endCallback)),
        delay, loop);
}

Sequence ObjectTouchGuideWaitScaleWave(const std::vector<Node*>& trans, const std::string& soundId,
                                       float interval, float delay, int loop, Action startCallback,
                                       Action endCallback) {
    return Repeating(
        SetTouchGuide(trans, soundId, interval, std::move(startCallback), std::move(endCallback)), delay,
        loop);
}

Sequence ObjectTouchGuideWaitScaleWaveOneTime(Node* trans, const std::string& soundId, bool isGroup,
                                              float interval, Action startCallback, Action endCallback) {
    return SetTouchGuide(isGroup, soundId, trans, interval, std::move(startCallback), std::move(endCallback));
}

Sequence ObjectTouchGuideWaitScaleWaveOneTime(const std::vector<Node*>& trans, const std::string& soundId,
                                              float interval, Action startCallback, Action endCallback) {
    return SetTouchGuide(trans, soundId, interval, std::move(startCallback), std::move(endCallback));
}

Sequence ObjectTouchGuideRandom(Node* trans, const std::string& soundId, Action endCallback, float delay,
                                int loop) {
    // The draw happens in here, so each cycle picks again among the children active at that
    // moment. The pulse is started on its own and not inserted, so the sequence does not wait for
    // it.
    const Action pulse = trans->Bind([trans, soundId] {
        if (trans->ChildCount() > 0) Pulse(RandomActiveChild(trans));
        if (!soundId.empty()) PlaySound(soundId);
    });
    return Repeating(Sequence(trans).AppendCallback(pulse).AppendCallback(std::move(endCallback)), delay,
                     loop);
}

Sequence ObjectTouchGuideRandom(const std::vector<Node*>& trans, const std::string& soundId,
                                Action endCallback, float delay, int loop) {
    // The picked node serves as the parent for all cycles: its children pulse, not the node
    // itself.
    return ObjectTouchGuideRandom(Random::Pick(trans), soundId, std::move(endCallback), delay, loop);
}

Sequence ObjectTouchGuideSound(const std::string& soundId, float delay, int loop) {
    return NewGuide(nullptr, soundId, delay, loop);
}

Sequence HandGuideSequence(Node* hand, const std::string& soundId, float delay, int loop, float seconds) {
    return ShowingHand(NewGuide(hand, soundId, delay, loop), hand, seconds);
}

// The hiding callback also stretches a shorter cycle to `seconds`. With a delay of 4 and the
// default 2.3, the hand shows from 4 to 6.3 seconds, and the next delay starts there if nothing in
// the guide lasts longer.
Sequence ShowingHand(Sequence guide, Node* hand, float seconds) {
    return guide.InsertCallback(0, hand->Bind([hand] { hand->SetActive(true); }))
        .InsertCallback(seconds, hand->Bind([hand] { hand->SetActive(false); }));
}

}  // namespace TendraCommon
