#pragma once

#include <optional>

/// How far what moves may stray from where it was drawn before it is drawn again. While nobody touches the
/// game, what moves by less than `kUnseenMotion` pixels is drawn only once it has moved that far: half a
/// pixel cannot be seen, and breathing, bobbing and drifting cost far fewer pixels. A touch, and a while
/// after it, everything is drawn as it is at the full rate, and so is the start.
class DrawingTolerance {
public:
    static constexpr float kUnseenMotion = 0.5f;
    static constexpr double kTouchAnswer = 2;

    /// The tolerance for the frame just stepped, after it has taken its input.
    float Next();

private:
    std::optional<double> _touched;
};
