#pragma once

#include <array>
#include <vector>

#include "activities/art/art.h"

/// The baby picks what to make: the icon named "1" opens the wreath, the one named "3" the doll.
class ArtStage01 : public CommonBabyStage, public UserInputInterface {
public:
    void OnClick(Node* sender) override;
    void SetIconEnabled(bool value) const;
    void StartSequence() override;

    /// Named by the stage that each opens.
    std::vector<Ref<Node>> icon;
    /// Lifts the baby into view.
    Ref<Node> babyPos;
    Ref<ParticleSystem> particle;

protected:
    void Begin() override;

private:
    Routine Rise();
    Routine Choose(Node* chosen);
};

/// Runs its steps, and opens the next stage behind the slower fade.
class ArtStage02 : public CommonStage {
protected:
    void OnStageDone() override;
};

class ArtStage04 : public ArtStage02 {};

/// The baby wears the wreath or holds the doll, and the visit ends.
class ArtStage06 : public CommonBabyStage {
public:
    /// The doll that the baby holds, dressed as it was made.
    Ref<Skeleton> dollSk;

protected:
    void Begin() override;

private:
    void Dress() const;
};
