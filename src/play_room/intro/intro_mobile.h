#pragma once

#include "framework/activity.h"

/// The mobile comes down over the cot and the baby grows drowsy. There is nothing to touch.
class IntroMobile : public BaseLifeCycle {
public:
    void Begin() override;

    Ref<Node> objParent;
    Ref<Skeleton> obj;
    Ref<Skeleton> sk;
    /// The height that it comes down to.
    Ref<Node> lowered;

private:
    Routine ComeDown();
};
