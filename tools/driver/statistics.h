#pragma once

#include <optional>
#include <vector>

/// What frames have cost since it was made.
class Statistics {
public:
    struct Frame {
        double updateMs = 0;
        double totalMs = 0;
        int drawCalls = 0;
        double screensShaded = 0;
        /// What the game's window shades, which draws every other step, and slow motion in steps, while
        /// nobody touches it: nothing for a step that it does not draw.
        std::optional<double> screensUntouched;
        bool loadedScene = false;
    };

    struct Summary {
        double updateMsP99 = 0;
        double frameMsP95 = 0;
        double screensShadedP95 = 0;
        double screensUntouchedP95 = 0;
        int drawCallsMax = 0;
        double loadMsMax = 0;
        double peakMb = 0;
    };

    /// A frame that loads a scene counts as a load only.
    void Add(const Frame& frame);
    /// Sums up and starts anew.
    Summary Take();

private:
    std::vector<float> _updateMs;
    std::vector<float> _totalMs;
    std::vector<float> _screensShaded;
    std::vector<float> _screensUntouched;
    Summary _maxima;
};
