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
/// Where the node and what lies below it are drawn on screen, in pixels; empty when nothing of it is seen.
/// With `withFigures`, what its skeletons draw counts too: a cue may be a rigged figure, the baby say.
Rect DrawnArea(const Node* node, bool withFigures = false);
/// Whether a press at this pixel goes to the node, or to a touchable below it.
bool PressReaches(Vec2 pixel, const Node* node);
/// The class of the running step; empty when there is none.
std::string RunningStepName();
std::optional<Dialog> TopDialog();

/// Between the engine's pixels, counted from the bottom, and the commands', counted from the top.
Vec2 Flipped(Vec2 pixel);

/// Through the main camera.
Vec2 ToPixel(Vec2 worldPoint);
Vec2 ToWorld(Vec2 pixel);
