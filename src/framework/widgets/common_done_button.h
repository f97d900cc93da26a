#pragma once

#include <string>

#include "engine/prelude.h"
#include "framework/toolbox/touch_guides.h"

/// The button that drops in from above when a step of free play may end.
class CommonDoneButton : public Component {
public:
    /// Does nothing unless the button is still waiting above the screen.
    void ShowDoneButton();
    void OnClickDone(Node* sender);
    void OnReleaseDone(Node* sender);

    /// The widget's first child. Its own first child is the face, which takes the touches.
    Ref<Node> doneButton;
    /// The ease of the face's breathing.
    Curve curve{{0, 0}, {0.5f, 1}, {1, 0}};
    Action act;
    /// What its guide plays with each pulse; empty for a silent one.
    std::string guideSound = TendraCommon::kGuideSound;

protected:
    Sequence sequenceDone;

private:
    Node* Face() const { return doneButton->Child(0); }
};
