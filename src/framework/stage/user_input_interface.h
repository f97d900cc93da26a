#pragma once

#include "engine/prelude.h"

/// What a step or widget does when one of its things is touched. The staging wires it with `WireTouch`.
class UserInputInterface {
public:
    virtual void OnClick(Node* /*sender*/) {}
    virtual void OnDrag(Node* /*sender*/) {}
    virtual void OnRelease(Node* /*sender*/) {}

protected:
    ~UserInputInterface() = default;
};
