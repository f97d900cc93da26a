#pragma once

#include "activities/art/art.h"

/// The doll music starts, and a panel shows the animals to sew; one tap picks one.
class Art04Popup : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* sender) override;
    void StartSequence() override { SetGuide(ObjectTouchGuideRandom(objParent)); }

    Ref<CommonPopup> popup;
    /// The animals, each named by its doll id.
    Ref<Node> objParent;

protected:
    void Begin() override;

private:
    Routine Open();
    void SetTouch(bool value) const;
};
