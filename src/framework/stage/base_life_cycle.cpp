#include "framework/stage/base_life_cycle.h"

#include "engine/core/type_name.h"
#include "framework/toolbox/touch_guides.h"

namespace {

struct RunningStep : Service {
    Ref<BaseLifeCycle> step;
};

}  // namespace

BaseLifeCycle* BaseLifeCycle::Running() {
    return Use<RunningStep>().step;
}

void BaseLifeCycle::Announce() {
    Use<RunningStep>().step = this;
    Report("step", {{"name", TypeNameOf(*this)}});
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
