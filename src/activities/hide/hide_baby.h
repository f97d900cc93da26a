#pragma once

#include "engine/prelude.h"

class HideStage02;

/// On the crawling baby's trigger: it splashes into puddles, the colliders named "water", and out again.
class HideBaby : public Component {
public:
    void OnClick();
    void OnRelease();

    Ref<HideStage02> stage;
    /// The splash round the crawling baby.
    Ref<Node> waterEff;
    bool inWater = false;

protected:
    /// Listens to the trigger on its node.
    void Awake() override;

private:
    void Enter(Node* other);
    void Exit(Node* other);
    void SetWaterEffect(bool value);
};
