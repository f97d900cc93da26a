#include "driver/statistics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

namespace {

double Percentile(std::vector<float> values, double share) {
    if (values.empty()) return 0;
    const auto rank = values.begin() + std::lround(std::ceil(share * std::ssize(values))) - 1;
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

/// The most memory that the process has held since the last call.
double TakePeakMb() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // Asks the kernel to forget the peak.
    return kilobytes / 1024;
}

}  // namespace

void Statistics::Add(const Frame& frame) {
    _maxima.drawCallsMax = std::max(_maxima.drawCallsMax, frame.drawCalls);
    if (frame.loadedScene) {
        _maxima.loadMsMax = std::max(_maxima.loadMsMax, frame.totalMs);
    } else {
        _updateMs.push_back(static_cast<float>(frame.updateMs));
        _totalMs.push_back(static_cast<float>(frame.totalMs));
        _screensShaded.push_back(static_cast<float>(frame.screensShaded));
        // A step that the window does not draw is not a picture of its own.
        if (frame.screensUntouched) _screensUntouched.push_back(static_cast<float>(*frame.screensUntouched));
    }
}

Statistics::Summary Statistics::Take() {
    Summary summary = std::exchange(_maxima, {});
    summary.updateMsP99 = Percentile(std::exchange(_updateMs, {}), 0.99);
    summary.frameMsP95 = Percentile(std::exchange(_totalMs, {}), 0.95);
    summary.screensShadedP95 = Percentile(std::exchange(_screensShaded, {}), 0.95);
    summary.screensUntouchedP95 = Percentile(std::exchange(_screensUntouched, {}), 0.95);
    summary.peakMb = TakePeakMb();
    return summary;
}
