#pragma once

#include "framework/activity.h"
#include "framework/widgets/curve_lines.h"

/// A hose whose free end follows the shower head it is joined to.
class BathHose : public Component {
public:
    Ref<DrawBezier> line;
    /// The last control point of the line's curve.
    Ref<Node> end;
    /// Where the hose joins the shower head.
    Ref<Node> joint;

protected:
    void Awake() override { line->Init(); }
    void LateUpdate() override {
        end->SetPosition(joint->Position());
        line->SetLine();
    }
};
