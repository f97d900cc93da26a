#pragma once

#include "activities/train/train.h"

/// The baby crawls up to the toy train, and the decorating begins.
class TrainStage01 : public BaseLifeCycle {
public:
    Ref<Skeleton> sk;

private:
    void Begin() override;
    void HandleEvent(const std::string& event);
};
