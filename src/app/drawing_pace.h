#pragma once

#include <cstdint>
#include <optional>

/// How the window draws the game. A touch, and a while after it, everything is drawn as it is at the full
/// rate, and so is the start. While nobody touches the game, the window draws every other step, thirty
/// pictures a second, which halves what sitting costs; and what moves by less than `kUnseenMotion` pixels is
/// drawn only once it has moved that far: half a pixel cannot be seen, and breathing, bobbing and drifting
/// then cost far fewer pixels.
class DrawingPace {
public:
    static constexpr float kUnseenMotion = 0.5f;
    static constexpr double kTouchAnswer = 2;
    /// Steps to a picture while nobody touches.
    static constexpr int kSittingSteps = 2;

    struct Picture {
        /// Whether the step is drawn at all. One that is not leaves the last picture in the window.
        bool drawn = true;
        /// How far what moves may stray from where it was drawn.
        float tolerance = 0;
    };

    /// For the step just made, after it has taken its input.
    Picture Next();

private:
    std::optional<double> _touched;
    std::optional<std::int64_t> _drawnStep;
};
