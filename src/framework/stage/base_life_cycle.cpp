/*
 * Carries a step from Init through Begin to Done, and keeps its hint animations from outliving it.
 * Both Inits meet in Launch, which resets the state so that the same step can be played again.
 * Touch release restarts the guide through the step's own StartSequence; disabling or finishing
 * the step stops it.
 */
#include "framework/stage/base_life_cycle.h"

#include "engine/core/type_name.h"
#include "engine/skeleton/skeleton.h"
#include "framework/toolbox/touch_guides.h"
#include "module/input/user_input.h"

namespace {

struct RunningStep : Service {
    Ref<BaseLifeCycle> step;
};

}  // namespace

void BaseLifeCycle::Init(Skeleton* sk, Action done) {
    _baby = sk;
    Launch(std::move(done));
}

void BaseLifeCycle::Init(int index, Action done) {
    _index = index;
    Launch(std::move(done));
}

void BaseLifeCycle::Launch(Action done) {
    StopSequence();
    _callback = std::move(done);
    _done = false;
    first = true;
    Begin();
}

void BaseLifeCycle::Done() {
    // Launch is what clears this flag, so repeated calls within one run end here.
    if (std::exchange(_done, true)) return;
    StopSequence();
    // Called last, since it may start the next step, or leave the scene.
    if (_callback) std::exchange(_callback, {})();
}

Skeleton* BaseLifeCycle::Baby() const {
    if (!_baby) Log::Fatal(TypeNameOf(*this) + " needs the baby, and only a baby stage has one");
    return _baby;
}

BaseLifeCycle* BaseLifeCycle::Running() {
    return Use<RunningStep>().step;
}

void BaseLifeCycle::Announce() {
    Use<RunningStep>().step = this;
    Report("step", {{"name", TypeNameOf(*this)}});
}

void BaseLifeCycle::GuideReleased(Node* touched) {
    // A guide that is already active, perhaps started by the release handler, is not started
    // twice.
    if (_done || !IsActiveAndEnabled() || sequenceGuide.IsActive()) return;
    const auto* input = touched->Get<Vorla::Module::Input::UserInput>();
    if (input && input->IsActiveAndEnabled()) StartSequence();
}

void BaseLifeCycle::StopSequence() {
    _guideOnce.RewindAndKill();
    sequenceGuide.RewindAndKill();
}

void BaseLifeCycle::SetGuide(Sequence guide) {
    sequenceGuide.RewindAndKill();
    sequenceGuide = guide;
}

void BaseLifeCycle::GuideTo(Node* node) {
    // First, so that the new guide does not take a half-done pulse for the node's size.
    sequenceGuide.RewindAndKill();
    sequenceGuide = TendraCommon::ObjectTouchGuideWaitScaleWave(node);
}

void BaseLifeCycle::GuideOnce(Sequence once) {
    _guideOnce.RewindAndKill();
    _guideOnce = once;
}
