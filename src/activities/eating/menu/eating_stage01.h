#pragma once

#include "activities/eating/eating.h"

/// The menu. Its items are the children of `menuPos` in the order of `Meal`, each named by the number of the
/// stage that its meal begins with.
class EatingStage01 : public CommonStage, public UserInputInterface {
public:
    void InitStep() override;
    void OnClick(Node* sender) override;
    void SetInput(bool value) const;
    void StartSequence() override;

    Ref<Skeleton> baby;
    Ref<Node> babyPos;
    Ref<Node> menuPos;

private:
    Routine ShowMenu();
    Routine Begin(Node* item);
};
