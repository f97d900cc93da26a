#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

// What the driver can see of the running game.

/// Something that would take a touch now.
struct Touchable {
    Ref<Node> node;
    /// The part of it that is on screen, in pixels.
    Rect area;
    /// A pixel at which a press reaches it and nothing else.
    Vec2 spot;
    bool isInterface = false;
};

struct Dialog {
    std::string type;
    std::vector<std::string> texts;
};

std::vector<Touchable> Touchables();
/// The class of the running step; empty when there is none.
std::string RunningStepName();
std::optional<Dialog> TopDialog();

/// Through the main camera.
Vec2 ToPixel(Vec2 worldPoint);
Vec2 ToWorld(Vec2 pixel);
