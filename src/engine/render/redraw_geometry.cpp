#include "engine/render/redraw_geometry.h"

#include <algorithm>
#include <array>

#include "engine/render/convex_cut.h"

namespace Engine {

namespace {

/// A corner between two, with all that it carries.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [t](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(Lerp(from, to, t)));
    };
    return {Lerp(a.position, b.position, t),
            Lerp(a.uv, b.uv, t),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
    return bounds;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

}  // namespace

bool IsRectangle(std::span<const Vertex> vertices, std::span<const uint32_t, 6> corners, bool& alongX) {
    if (corners[3] != corners[0] || corners[4] != corners[2]) return false;
    const Vertex& a = vertices[corners[0]];
    const Vertex& b = vertices[corners[1]];
    const Vertex& c = vertices[corners[2]];
    const Vertex& d = vertices[corners[5]];
    const Vec2 p = a.position;
    const Vec2 q = c.position;
    if (p.x == q.x || p.y == q.y) return false;
    alongX = b.position == Vec2(q.x, p.y) && d.position == Vec2(p.x, q.y);
    const bool alongY = b.position == Vec2(p.x, q.y) && d.position == Vec2(q.x, p.y);
    return (alongX || alongY) && a.uv + c.uv == b.uv + d.uv && a.color == b.color && a.color == c.color &&
           a.color == d.color;
}

void RedrawGeometry::Cut(const DrawList& frame, std::span<const Rect> areas) {
    _vertices.assign(frame.Vertices().begin(), frame.Vertices().end());
    _indices.clear();
    _runs.clear();
    FindCovers(frame, areas);
    const std::vector<uint32_t>& indices = frame.Indices();
    for (const Batch& batch : frame.Batches()) {
        // A mask is not seen, but what lies in front of it may need it.
        const bool hides = batch.kind != Batch::Kind::Mask;
        _reached.clear();
        for (size_t number = 0; number < areas.size(); ++number) {
            const Rect within = batch.clip.Intersection(areas[number]);
            const std::span<const Hiding> covers(
                _hiding.begin() + static_cast<ptrdiff_t>(_hidingStarts[number]),
                _hiding.begin() + static_cast<ptrdiff_t>(_hidingStarts[number + 1]));
            if (!within.Empty()) _reached.push_back({within, hides ? covers : std::span<const Hiding>()});
        }
        // The areas lie apart, so each pixel still sees the batch's triangles in their order.
        const size_t first = _indices.size();
        const size_t end = batch.firstIndex + batch.indexCount;
        for (size_t index = batch.firstIndex; index < end && !_reached.empty();) {
            bool alongX = false;
            if (index + 6 <= end &&
                IsRectangle(_vertices, std::span<const uint32_t, 6>(&indices[index], 6), alongX)) {
                for (const Reached& reached : _reached) {
                    CutRectangle(std::span<const uint32_t, 6>(&indices[index], 6), alongX, reached.area,
                                 Over(reached, index));
                }
                index += 6;
            } else {
                for (const Reached& reached : _reached) {
                    CutTriangle(std::span<const uint32_t, 3>(&indices[index], 3), reached.area,
                                Over(reached, index));
                }
                index += 3;
            }
        }
        _runs.push_back({first, _indices.size() - first});
    }
}

double RedrawGeometry::ShadedPixels() const {
    double twice = 0;
    for (size_t index = 0; index + 2 < _indices.size(); index += 3) {
        const Vec2 a = _vertices[_indices[index]].position;
        const Vec2 b = _vertices[_indices[index + 1]].position;
        const Vec2 c = _vertices[_indices[index + 2]].position;
        twice += std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                          static_cast<double>(c.x - a.x) * (b.y - a.y));
    }
    return twice / 2;
}

// A cover goes with the corner that it was made with, and counts only while that is drawn opaque. Rounded
// inwards to whole pixels, it leaves no pixel centre on its edge.
void RedrawGeometry::FindCovers(const DrawList& frame, std::span<const Rect> areas) {
    _hiding.clear();
    _hidingStarts.clear();
    for (const Rect& area : areas) {
        _hidingStarts.push_back(_hiding.size());
        for (const Cover& cover : frame.Covers()) {
            const Vertex& anchor = frame.Vertices()[cover.anchor];
            if (anchor.color.a != 255) continue;
            const Vec2 moved = anchor.position - cover.at;
            const Rect whole =
                Rect{glm::ceil(cover.area.min + moved), glm::floor(cover.area.max + moved)}.Intersection(
                    area);
            if (!whole.Empty()) _hiding.push_back({whole, cover.firstIndex});
        }
    }
    _hidingStarts.push_back(_hiding.size());
}

std::span<const RedrawGeometry::Hiding> RedrawGeometry::Over(const Reached& reached, size_t index) {
    // The covers are in the order drawn.
    const auto first = std::ranges::upper_bound(reached.covers, index, {}, &Hiding::firstIndex);
    return {first, reached.covers.end()};
}

// Each corner is moved into the area along the sides that meet there, so the cut rectangle keeps the order
// of its corners, and the texture lies on it as before.
void RedrawGeometry::CutRectangle(std::span<const uint32_t, 6> corners, bool alongX, const Rect& area,
                                  std::span<const Hiding> covers) {
    const std::array<Vertex, 4> quad = {_vertices[corners[0]], _vertices[corners[1]], _vertices[corners[2]],
                                        _vertices[corners[5]]};
    const Rect bounds = BoundsOf(quad);
    const Rect kept = bounds.Intersection(area);
    if (kept.Empty()) return;
    Uncover(kept, covers);
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& d = quad[3];
    const int along = alongX ? 0 : 1;
    const int across = 1 - along;
    const auto uvAt = [&](Vec2 at) {
        const float s = (at[along] - a.position[along]) / (b.position[along] - a.position[along]);
        const float t = (at[across] - a.position[across]) / (d.position[across] - a.position[across]);
        return Lerp(Lerp(a.uv, b.uv, s), Lerp(d.uv, quad[2].uv, s), t);
    };
    for (const Rect& piece : _pieces) {
        if (piece == bounds) {
            _indices.insert(_indices.end(), corners.begin(), corners.end());
            continue;
        }
        const auto first = static_cast<uint32_t>(_vertices.size());
        for (const Vertex& corner : quad) {
            const Vec2 at = glm::clamp(corner.position, piece.min, piece.max);
            _vertices.push_back({at, uvAt(at), corner.color});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
    }
}

// What is left of the triangle within the area is drawn as a fan, unless a cover hides all of it.
void RedrawGeometry::CutTriangle(std::span<const uint32_t, 3> corners, const Rect& area,
                                 std::span<const Hiding> covers) {
    CutPolygon<Vertex> polygon = {_vertices[corners[0]], _vertices[corners[1]], _vertices[corners[2]]};
    const Rect bounds = BoundsOf(std::span(polygon).first(3));
    if (!bounds.Overlaps(area)) return;
    const Rect within = bounds.Intersection(area);
    if (std::ranges::any_of(covers, [&](const Hiding& cover) { return Within(within, cover.area); })) return;
    if (Within(bounds, area)) {
        _indices.insert(_indices.end(), corners.begin(), corners.end());
        return;
    }
    const size_t count = CutToRect(
        polygon, 3, area, [](Vertex& corner) -> Vec2& { return corner.position; }, Between);
    if (count < 3) return;
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.begin() + static_cast<ptrdiff_t>(count));
    for (uint32_t corner = 1; corner + 1 < count; ++corner) {
        for (const uint32_t index : {first, first + corner, first + corner + 1}) _indices.push_back(index);
    }
}

// Each cover that overlaps a piece leaves of it the part below and the part above it, full width, and
// those to its left and right between them. A cover that would leave too many pieces is passed over: the
// triangles and the blocks of pixels along their edges would cost more than the pixels that it saves.
void RedrawGeometry::Uncover(const Rect& rect, std::span<const Hiding> covers) {
    constexpr size_t kMostPieces = 8;
    _pieces.assign(1, rect);
    for (const Hiding& cover : covers) {
        _parts.clear();
        for (const Rect& piece : _pieces) {
            const Rect hidden = piece.Intersection(cover.area);
            if (hidden.Empty()) {
                _parts.push_back(piece);
                continue;
            }
            const auto keep = [&](const Rect& part) {
                if (!part.Empty()) _parts.push_back(part);
            };
            keep({piece.min, {piece.max.x, hidden.min.y}});
            keep({{piece.min.x, hidden.max.y}, piece.max});
            keep({{piece.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}});
            keep({{hidden.max.x, hidden.min.y}, {piece.max.x, hidden.max.y}});
        }
        if (_parts.size() <= kMostPieces) std::swap(_pieces, _parts);
        if (_pieces.empty()) return;
    }
}

}  // namespace Engine
