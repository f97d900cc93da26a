#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/render/renderer.h"

class BabyScript;

/// Brings the unlocked babies into the reward room, and draws whatever stands nearer in front.
class BabyManager : public Component {
public:
    static constexpr int kHeldOrder = 30000;

    /// The sorting order of something that stands at that height of the floor.
    static int DepthOrder(float y);

    void SetOrder();
    /// They are found there again for the rest of the run.
    void SaveBabyPos() const;

    std::vector<Ref<SortingGroup>> objectSk;
    /// By baby index.
    std::vector<Ref<BabyScript>> babyScripts;

protected:
    void Start() override;
    void Update() override { SetOrder(); }
};
