/*
 * Turns a row of points into a textured band of triangles for the frame's draw list. Lines bring
 * their own points and move them into world space if need be; trails gather theirs in LateUpdate,
 * which also drops old ones, so that Draw only reads them. Both end in DrawThrough, which sets a
 * pair of corners across the band at each point.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

/// A plain band is a small disc pulled apart in the middle, which gives it smooth sides and round ends.
constexpr int kDiscPixels = 32;
/// Points nearer than this give no direction.
constexpr float kShortestSegment = 0.005f;
/// A trail gets a point each time that its node has moved this far.
constexpr float kTrailSpacing = 0.04f;

}  // namespace

void StrokeRenderer::DrawThrough(std::vector<Vec2> points, DrawList& list) const {
    const auto tooNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kShortestSegment; };
    points.erase(std::unique(points.begin(), points.end(), tooNear), points.end());
    // Two points left apart also keep the total length above 0, which the division below needs.
    if (points.size() < 2) return;

    const size_t last = points.size() - 1;
    std::vector<float> distances = {0};
    for (size_t i = 0; i < last; ++i)
        distances.push_back(distances[i] + glm::distance(points[i], points[i + 1]));

    std::vector<MeshVertex> vertices;
    for (size_t i = 0; i <= last; ++i) {
        const float along = distances[i] / distances[last];
        const Vec2 behind = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2(0);
        const Vec2 ahead = i < last ? Normalized(points[i + 1] - points[i]) : Vec2(0);
        // Half the band's width, pointing along it; an inner point takes the direction midway
        // between its two segments. With widths 0.2 to 0, it is 0.05 long halfway.
        const Vec2 forward = Normalized(behind + ahead) * Lerp(startWidth, endWidth, along) / 2.f;
        const auto addRung = [&](Vec2 middle, float u) {
            const Vec2 left(-forward.y, forward.x);
            const Color tint = Lerp(startColor, endColor, along);
            vertices.push_back({middle - left, {u, 0}, tint});
            vertices.push_back({middle + left, {u, 1}, tint});
        };
        // A plain band reaches half a width past each end for the halves of the disc, while u
        // stays 0.5 between.
        if (!sprite && i == 0) addRung(points[i] - forward, 0);
        addRung(points[i], sprite ? along : 0.5f);
        if (!sprite && i == last) addRung(points[i] + forward, 1);
    }

    std::vector<int> triangles;
    // Two plain points give 8 corners, so i takes 0, 2 and 4: two triangles between each rung and
    // the next.
    for (int i = 0; i + 3 < std::ssize(vertices); i += 2) {
        for (const int corner : {0, 1, 2, 1, 3, 2}) triangles.push_back(i + corner);
    }
    list.AddMesh(sprite ? sprite : Use<SpriteLibrary>().Disc(kDiscPixels), vertices, triangles, {}, color);
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vec2> worldPoints = points;
    if (!useWorldSpace) {
        for (Vec2& point : worldPoints) point = GetNode()->ToWorld(point);
    }
    DrawThrough(std::move(worldPoints), list);
}

void TrailRenderer::LateUpdate() {
    const Vec2 position = GetNode()->Position();
    if (_points.empty() || glm::distance(_points.front().position, position) >= kTrailSpacing) {
        _points.push_front({position, Time::Now()});
    }
    while (!_points.empty() && Time::Now() - _points.back().born >= time) _points.pop_back();
}

void TrailRenderer::Draw(DrawList& list) {
    // The node may have moved less than the spacing since its newest point; this closes that gap.
    std::vector<Vec2> worldPoints = {GetNode()->Position()};
    for (const Point& point : _points) worldPoints.push_back(point.position);
    DrawThrough(std::move(worldPoints), list);
}

}  // namespace Engine
