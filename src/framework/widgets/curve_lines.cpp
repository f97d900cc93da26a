#include "framework/widgets/curve_lines.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "framework/toolbox/positions.h"

namespace {

constexpr float kGrowSeconds = 0.5f;

/// De Casteljau's construction, which uses `points` up.
Vec2 Collapse(std::vector<Vec2>& points, float t) {
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

Vec2 BezierCurve::GetPointAt(float t, int resolution) const {
    return GetPointsAt({t}, resolution).front();
}

std::vector<Vec2> BezierCurve::GetPointsAt(const std::vector<float>& shares, int resolution) const {
    std::vector<Vec2> controls;
    for (const Node* child : GetNode()->Children()) controls.push_back(child->Position());

    std::vector<Vec2> samples{controls.at(0)};
    std::vector<float> lengths{0};
    std::vector<Vec2> work;
    for (int i = 1; i <= resolution; ++i) {
        work = controls;
        const Vec2 sample = Collapse(work, static_cast<float>(i) / static_cast<float>(resolution));
        lengths.push_back(lengths.back() + glm::distance(samples.back(), sample));
        samples.push_back(sample);
    }

    std::vector<Vec2> points;
    for (const float share : shares) {
        const float length = Clamp01(share) * lengths.back();
        const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length) - lengths.begin();
        const float between = InverseLerp(lengths[after - 1], lengths[after], length);
        points.push_back(Lerp(samples[after - 1], samples[after], between));
    }
    return points;
}

void DrawBezier::Init() {
    _renderer = GetNode()->Get<LineRenderer>();
    _renderer->points.assign(pathCount, Vec2(0));
}

void DrawBezier::SetLine(int resolution) {
    Trace(1 / static_cast<float>(pathCount - 1), resolution);
}

void DrawBezier::DrawLine() {
    Tweens::Float(0, 1, kGrowSeconds,
                  Bind([this](float grown) { Trace(grown / static_cast<float>(pathCount), kResolution); }));
}

void DrawBezier::Trace(float sharePerPoint, int resolution) {
    std::vector<float> shares(pathCount);
    for (int i = 0; i < pathCount; ++i) shares[i] = static_cast<float>(i) * sharePerPoint;
    _renderer->points = bezier->GetPointsAt(shares, resolution);
}

void CurveLine::Update() {
    renderer->points.resize(pathCount);
    for (int i = 0; i < pathCount; ++i) {
        renderer->points[i] =
            TendraCommon::GetCurve(points[0]->Position(), points[1]->Position(), points[2]->Position(),
                                   static_cast<float>(i) / static_cast<float>(pathCount - 1));
    }
}
