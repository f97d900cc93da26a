#include "engine/render/damage.h"

#include <cstring>

namespace Engine {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ULL;

uint64_t Mixed(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * kPrime;
}

uint64_t Mixed(uint64_t hash, const void* bytes, size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), byte += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, byte, sizeof word);
        hash = Mixed(hash, word);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, byte, size);
    return Mixed(hash, rest);
}

template <typename T>
uint64_t Mixed(uint64_t hash, const T& value) {
    return Mixed(hash, &value, sizeof value);
}

/// All of a batch but its triangles.
uint64_t StateOf(const Batch& batch) {
    uint64_t hash = Mixed(0, static_cast<uint64_t>(batch.kind));
    hash = Mixed(hash, batch.texture ? batch.texture->Id() : 0);
    hash = Mixed(hash, batch.texture ? batch.texture->Revision() : 0);
    hash = Mixed(hash, batch.clip);
    hash = Mixed(hash, static_cast<uint64_t>(batch.masking));
    hash = Mixed(hash, static_cast<uint64_t>(batch.stencil));
    return Mixed(hash, static_cast<uint64_t>(batch.reduced));
}

}  // namespace

const std::vector<Rect>& Damage::Compare(const DrawList& frame, float tolerance) {
    if (tolerance > 0 && !_previous.empty() && HardlyDiffers(frame, tolerance)) {
        _changed.clear();
        return _changed;
    }
    Keep(frame);
    const Vec2 size = frame.ScreenSize();
    const glm::ivec2 tiles = glm::max(glm::ivec2(glm::ceil(size / static_cast<float>(kTile))), glm::ivec2(1));
    if (tiles != _tiles) _previous.clear();
    _tiles = tiles;
    _current.assign(static_cast<size_t>(tiles.x) * tiles.y, Mixed(Mixed(0, size), frame.CoversScreen()));

    const Rect screen = {Vec2(0), size};
    const auto& vertices = frame.Vertices();
    const auto& indices = frame.Indices();
    for (const Batch& batch : frame.Batches()) {
        const uint64_t state = StateOf(batch);
        const Rect clip = batch.clip.Intersection(screen);
        for (size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
            const Vertex& a = vertices[indices[index]];
            const Vertex& b = vertices[indices[index + 1]];
            const Vertex& c = vertices[indices[index + 2]];
            const Rect bounds = Rect{a.position, a.position}.Including(b.position).Including(c.position);
            const Rect shown = bounds.Intersection(clip);
            if (shown.max.x < shown.min.x || shown.max.y < shown.min.y) continue;
            const uint64_t triangle = Mixed(Mixed(Mixed(state, a), b), c);
            const glm::ivec2 low =
                glm::clamp(glm::ivec2(glm::floor(shown.min / float(kTile))), {0, 0}, tiles - 1);
            const glm::ivec2 high =
                glm::clamp(glm::ivec2(glm::floor(shown.max / float(kTile))), {0, 0}, tiles - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    uint64_t& tile = _current[static_cast<size_t>(y) * tiles.x + x];
                    tile = Mixed(tile, triangle);
                }
            }
        }
    }

    _changed.clear();
    const bool whole = _previous.size() != _current.size();
    for (int y = 0; y < tiles.y; ++y) {
        // Each run of changed tiles in a row, joined to the one just below when that spans the same columns.
        for (int x = 0; x < tiles.x; ++x) {
            const auto changed = [&](int column) {
                const size_t at = static_cast<size_t>(y) * tiles.x + column;
                return whole || _previous[at] != _current[at];
            };
            if (!changed(x)) continue;
            const int first = x;
            while (x + 1 < tiles.x && changed(x + 1)) ++x;
            const Rect run =
                Rect{Vec2(first, y) * float(kTile), Vec2(x + 1, y + 1) * float(kTile)}.Intersection(screen);
            const auto below = std::find_if(_changed.begin(), _changed.end(), [&](const Rect& rect) {
                return rect.max.y == run.min.y && rect.min.x == run.min.x && rect.max.x == run.max.x;
            });
            if (below != _changed.end()) {
                below->max.y = run.max.y;
            } else {
                _changed.push_back(run);
            }
        }
    }
    std::swap(_previous, _current);
    Merge();
    return _changed;
}

bool Damage::HardlyDiffers(const DrawList& frame, float tolerance) const {
    if (frame.CoversScreen() != _coversScreen || frame.Batches().size() != _shapes.size() ||
        frame.Vertices().size() != _vertices.size() || frame.Indices() != _indices) {
        return false;
    }
    for (size_t i = 0; i < _shapes.size(); ++i) {
        const Batch& batch = frame.Batches()[i];
        if (_shapes[i] != Shape{StateOf(batch), batch.firstIndex, batch.indexCount}) return false;
    }
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 1; };
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const Vertex& now = frame.Vertices()[i];
        const Vertex& then = _vertices[i];
        if (glm::any(glm::greaterThan(glm::abs(now.position - then.position), Vec2(tolerance))) ||
            now.uv != then.uv || !near(now.color.r, then.color.r) || !near(now.color.g, then.color.g) ||
            !near(now.color.b, then.color.b) || !near(now.color.a, then.color.a)) {
            return false;
        }
    }
    return true;
}

void Damage::Keep(const DrawList& frame) {
    _coversScreen = frame.CoversScreen();
    _vertices = frame.Vertices();
    _indices = frame.Indices();
    _shapes.clear();
    for (const Batch& batch : frame.Batches())
        _shapes.push_back({StateOf(batch), batch.firstIndex, batch.indexCount});
}

// Joins the two rectangles whose union costs the fewest extra pixels while that is cheap, too many are left
// or two overlap.
void Damage::Merge() {
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    const auto united = [](const Rect& a, const Rect& b) {
        return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    for (;;) {
        float cheapest = std::numeric_limits<float>::max();
        size_t first = 0;
        size_t second = 0;
        bool overlapping = false;
        for (size_t i = 0; i < _changed.size(); ++i) {
            for (size_t j = i + 1; j < _changed.size(); ++j) {
                const bool overlaps = _changed[i].Overlaps(_changed[j]);
                if (overlapping && !overlaps) continue;
                const float cost =
                    area(united(_changed[i], _changed[j])) - area(_changed[i]) - area(_changed[j]);
                if ((overlaps && !overlapping) || cost < cheapest) {
                    cheapest = cost;
                    first = i;
                    second = j;
                    overlapping = overlapping || overlaps;
                }
            }
        }
        if (!overlapping && _changed.size() <= kMostRectangles && cheapest > kFreeArea) return;
        _changed[first] = united(_changed[first], _changed[second]);
        _changed.erase(_changed.begin() + static_cast<ptrdiff_t>(second));
    }
}

}  // namespace Engine
