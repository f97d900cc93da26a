#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

/// The toolbox's touch guides: pulses that show the child what to touch next. `delay` comes before every
/// cycle, `loop` counts the cycles, and an empty `soundId` is silent.
namespace TendraCommon {

/// How long a child may hesitate before a guide shows the way.
constexpr float kGuideDelay = 4;
constexpr const char* kGuideSound = "object_guide";
/// How long a guide hand shows one drag.
constexpr float kGuideHandSeconds = 2.3f;

/// Swells twice to 1.1 times the node's present size, in 0.8 seconds.
Tween Pulse(Node* node);
/// Swells twice to that scale.
Tween Pulse(Node* node, float scale);
/// An empty guide that plays `soundId` as each cycle begins, for a step to add its own tweens to.
Sequence NewGuide(const Tracked* owner, const std::string& soundId, float delay, int loop);

/// One cycle: the node pulses or, as a group, its active children do, `interval` apart. A group's `soundId`
/// may list several keys, joined by ','.
Sequence SetTouchGuide(bool isGroup, const std::string& soundId, Node* trans, float interval,
                       Action startCallback = {}, Action endCallback = {});
Sequence SetTouchGuide(const std::vector<Node*>& trans, const std::string& soundId, float interval,
                       Action startCallback = {}, Action endCallback = {});

/// That cycle, repeated. The defaults make the usual guide of a waiting step.
Sequence ObjectTouchGuideWaitScaleWave(Node* trans, const std::string& soundId = kGuideSound,
                                       float interval = 4, bool isGroup = false, float delay = kGuideDelay,
                                       int loop = kForever, Action startCallback = {},
                                       Action endCallback = {});
Sequence ObjectTouchGuideWaitScaleWave(const std::vector<Node*>& trans, const std::string& soundId,
                                       float interval, float delay, int loop, Action startCallback = {},
                                       Action endCallback = {});

/// That cycle, once and at once.
Sequence ObjectTouchGuideWaitScaleWaveOneTime(Node* trans, const std::string& soundId = kGuideSound,
                                              bool isGroup = false, float interval = 4,
                                              Action startCallback = {}, Action endCallback = {});
Sequence ObjectTouchGuideWaitScaleWaveOneTime(const std::vector<Node*>& trans, const std::string& soundId,
                                              float interval, Action startCallback = {},
                                              Action endCallback = {});

/// In each cycle a random active child pulses. A pulse that has begun outlives the guide.
Sequence ObjectTouchGuideRandom(Node* trans, const std::string& soundId = kGuideSound,
                                Action endCallback = {}, float delay = kGuideDelay, int loop = kForever);
/// The same guide for one of the nodes, picked now.
Sequence ObjectTouchGuideRandom(const std::vector<Node*>& trans, const std::string& soundId,
                                Action endCallback, float delay, int loop);

Sequence ObjectTouchGuideSound(const std::string& soundId, float delay, int loop);

/// Each cycle shows a guide hand for the `seconds` of one go of its gesture. Hide the hand when you stop the
/// guide.
Sequence HandGuideSequence(Node* hand, const std::string& soundId, float delay, int loop,
                           float seconds = kGuideHandSeconds);
/// Adds that hand to each cycle of another guide, from its start.
Sequence ShowingHand(Sequence guide, Node* hand, float seconds = kGuideHandSeconds);

}  // namespace TendraCommon
