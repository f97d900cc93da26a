/*
 * Finds which parts of the screen differ between two frames without drawing them, by keeping one
 * hash per tile and comparing it with the hash of the frame before. Compare first settles which
 * frame to measure: the caller's, or a copy in which SlowMotion has put slow pieces back where
 * they were last drawn. Triangles are then mixed into the tiles they touch, and changed tiles
 * become runs, then rectangles, which Merge joins. Hold needs its steps in order: FindPieces
 * numbers the pieces, Match looks each up among those kept from the last call, and JoinThings
 * groups the moving ones so that they are let go together.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace Engine {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ULL;
// Marks in _pieceOf a vertex whose piece has no number yet.
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

uint64_t Mixed(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * kPrime;
}

// Takes eight bytes at a time, then the remainder padded with zeros: 20 bytes give two words and a
// rest of four. The rest is mixed in even when it is empty.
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

// Hashes the bytes of the value as they lie in memory, so it suits only types without padding,
// whose stray bytes would make equal values differ.
template <typename T>
uint64_t Mixed(uint64_t hash, const T& value) {
    return Mixed(hash, &value, sizeof value);
}

/// All of a batch but its triangles.
uint64_t StateOf(const Batch& batch) {
    // The texture's revision goes in beside its id, so a batch that shows another revision of the
    // same texture counts as changed although its triangles are the same.
    uint64_t hash = Mixed(0, static_cast<uint64_t>(batch.kind));
    hash = Mixed(hash, batch.texture ? batch.texture->Id() : 0);
    hash = Mixed(hash, batch.texture ? batch.texture->Revision() : 0);
    hash = Mixed(hash, batch.clip);
    hash = Mixed(hash, static_cast<uint64_t>(batch.masking));
    hash = Mixed(hash, static_cast<uint64_t>(batch.stencil));
    return Mixed(hash, static_cast<uint64_t>(batch.reduced));
}

/// Whether a triangle may cover a pixel of an upright rectangle: no side of it leaves the whole rectangle
/// outside. A triangle without area is taken to touch all that its bounds do.
bool Touches(const std::array<Vec2, 3>& corners, const Rect& area) {
    // Slack of a sixteenth of a pixel outside each side, so that rounding does not drop a tile
    // that the triangle just grazes.
    constexpr float kMargin = 1.f / 16;
    const Vec2 ab = corners[1] - corners[0];
    const Vec2 ac = corners[2] - corners[0];
    // Twice the signed area: its sign tells which way the corners turn, and so on which side of
    // each edge the inside lies.
    const float turn = ab.x * ac.y - ab.y * ac.x;
    if (turn == 0) return true;
    for (int side = 0; side < 3; ++side) {
        const Vec2 from = corners[side];
        const Vec2 along = corners[(side + 1) % 3] - from;
        // Inward, whichever way the triangle turns.
        const Vec2 inward = turn > 0 ? Vec2(-along.y, along.x) : Vec2(along.y, -along.x);
        // The corner of the rectangle furthest inward: if even that one is outside this side, all
        // of it is. For the triangle (0,0), (16,0), (0,16) and the tile from (16,16) to (32,32),
        // the slanted side gives -256, well below the margin, and the tile is left out.
        const Vec2 deepest = {inward.x > 0 ? area.max.x : area.min.x, inward.y > 0 ? area.max.y : area.min.y};
        if (glm::dot(deepest - from, inward) < -kMargin * glm::length(inward)) return false;
    }
    return true;
}

}  // namespace

// With no tolerance _drawn points at the caller's own list, which must then outlive any use of
// Drawn(). Otherwise it points at the copy inside _slowMotion.
const std::vector<Rect>& Damage::Compare(const DrawList& exact, float tolerance) {
    if (tolerance > 0) {
        _drawn = &_slowMotion.Hold(exact, tolerance);
    } else {
        // Without this, a later call with a tolerance could hold pieces at places drawn before the
        // exact frames in between.
        _slowMotion.Forget();
        _drawn = &exact;
    }
    const DrawList& frame = *_drawn;
    const Vec2 size = frame.ScreenSize();
    // Rounded up, so that a partial tile at the edge counts: 1920 by 1080 gives 120 by 68. At
    // least one tile each way keeps the clamps below valid for an empty screen.
    const glm::ivec2 tiles = glm::max(glm::ivec2(glm::ceil(size / static_cast<float>(kTile))), glm::ivec2(1));
    // The number of hashes alone would not show every change of shape: 2 by 8 and 4 by 4 tiles
    // both have 16.
    if (tiles != _tiles) _previous.clear();
    _tiles = tiles;
    // Each tile starts from the exact size and the covering flag, so a change in either changes
    // every tile, even where the tile count stays the same, as from 1080 to 1084 pixels high.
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
            // Only an inverted intersection is skipped. One without width or height still counts,
            // which at worst marks a tile too many.
            if (shown.max.x < shown.min.x || shown.max.y < shown.min.y) continue;
            const uint64_t triangle = Mixed(Mixed(Mixed(state, a), b), c);
            const glm::ivec2 low =
                glm::clamp(glm::ivec2(glm::floor(shown.min / float(kTile))), {0, 0}, tiles - 1);
            // The far edge is inclusive: a triangle that ends at x = 32 also counts for tile 2.
            // The clamp brings the screen's own edge back into the last tile, 1920 / 16 = 120 to
            // 119.
            const glm::ivec2 high =
                glm::clamp(glm::ivec2(glm::floor(shown.max / float(kTile))), {0, 0}, tiles - 1);
            const bool several = low != high;
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Rect area = {Vec2(x, y) * float(kTile), Vec2(x + 1, y + 1) * float(kTile)};
                    if (several && !Touches({a.position, b.position, c.position}, area)) continue;
                    uint64_t& tile = _current[static_cast<size_t>(y) * tiles.x + x];
                    // Mixing depends on order, so two overlapping triangles that swap places
                    // change the tile.
                    tile = Mixed(tile, triangle);
                }
            }
        }
    }

    _changed.clear();
    // Sizes differ when _previous was cleared, by Forget or by a new tile layout, or was never
    // filled. The test comes first in the lambda below, so _previous is not read then.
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
            // Comparing floats exactly works here, since the edges are multiples of the tile size
            // or the same screen edge. Columns 2 to 4 changed in rows 5 and 6 give one rectangle
            // from (32, 80) to (80, 112).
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
    // This frame's hashes become the ones to compare with next time. The old ones are only
    // storage, which the next call overwrites.
    std::swap(_previous, _current);
    Merge();
    return _changed;
}

const DrawList& SlowMotion::Hold(const DrawList& frame, float tolerance) {
    FindPieces(frame);
    Match(frame, tolerance);
    JoinThings(frame);

    // What lets a piece go lets go its whole thing.
    enum : uint8_t { kFar = 1, kMoving = 2, kPending = 4 };
    // Flags are gathered at the root of each thing, so every piece has to be seen before lets can
    // answer for any of them.
    _letGo.assign(_pieces.size(), 0);
    for (uint32_t piece = 0; piece < _pieces.size(); ++piece) {
        const Piece& it = _pieces[piece];
        // A piece drawn afresh has age 0 and is held with ages 1 to 14. At a kept age of 14 the
        // sum reaches 15, and the next picture draws it exactly.
        const bool old = it.kept && it.kept->age + 1 >= kMostHeldPictures;
        _letGo[Thing(piece)] |=
            (it.far || old ? kFar : 0) | (it.moving ? kMoving : 0) | (it.pending ? kPending : 0);
    }
    const auto lets = [&](uint32_t piece) {
        const uint8_t flags = _letGo[Thing(piece)];
        // A thing that has come to rest is drawn where it rests.
        return (flags & kFar) != 0 || (flags & (kMoving | kPending)) == kPending;
    };

    // Only vertices are overwritten in the copy: its batches and indices stay those of the frame.
    _drawn = frame;
    const std::span<Vertex> drawn = _drawn.MovableVertices();
    _nextKept.clear();
    _nextExact.clear();
    _nextDrawn.clear();
    for (uint32_t piece = 0; piece < _pieces.size(); ++piece) {
        const Piece& it = _pieces[piece];
        const bool held = it.kept && !lets(piece);
        _nextKept.push_back(
            {it.key, static_cast<uint32_t>(_nextExact.size()), it.count, held ? it.kept->age + 1 : 0});
        for (uint32_t corner = 0; corner < it.count; ++corner) {
            const uint32_t vertex = _corners[it.first + corner];
            // The true corner is kept beside the drawn one: Match needs the first to tell whether
            // the piece moves and the second to tell how far the picture lags behind.
            _nextExact.push_back(frame.Vertices()[vertex]);
            if (held) {
                const Vertex& before = _keptDrawn[it.kept->first + corner];
                drawn[vertex] = before;
            }
            _nextDrawn.push_back(drawn[vertex]);
        }
    }
    // Match searches by key with a binary search. Sorting leaves the corners in place, since each
    // entry carries its own first index. The swaps must follow the loop above, which still reads
    // the old entries through it.kept.
    std::ranges::sort(_nextKept, {}, &Kept::key);
    std::swap(_kept, _nextKept);
    std::swap(_keptExact, _nextExact);
    std::swap(_keptDrawn, _nextDrawn);
    return _drawn;
}

// The triangles that share corners make a piece, whose corners are taken in the order in which they were
// added: the same shape drawn again lists them alike. A piece is known again by its batch, its corners and
// their texture coordinates, and among pieces alike by their order.
void SlowMotion::FindPieces(const DrawList& frame) {
    const std::vector<Vertex>& vertices = frame.Vertices();
    const std::vector<uint32_t>& indices = frame.Indices();
    const auto count = static_cast<uint32_t>(vertices.size());
    // A union-find forest over the vertices: each triangle hangs the roots of its other two
    // corners under that of its first.
    _root.resize(count);
    std::iota(_root.begin(), _root.end(), 0);
    const auto find = [&](uint32_t vertex) {
        while (_root[vertex] != vertex) vertex = _root[vertex] = _root[_root[vertex]];
        return vertex;
    };
    // Until the pieces are numbered, each corner in use holds the state of its batch.
    _stateOf.assign(count, 0);
    _pieceOf.assign(count, kNone);
    for (const Batch& batch : frame.Batches()) {
        // The state includes the clip and the texture's revision, so a piece whose clip or texture
        // revision changes gets another key and is drawn where it is.
        const uint64_t state = Mixed(StateOf(batch), 1);
        for (size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
            const uint32_t a = find(indices[index]);
            _root[find(indices[index + 1])] = a;
            _root[find(indices[index + 2])] = a;
            for (size_t corner = index; corner < index + 3; ++corner) _stateOf[indices[corner]] = state;
        }
    }

    _pieces.clear();
    for (uint32_t vertex = 0; vertex < count; ++vertex) {
        // Zero marks a vertex that no triangle uses.
        if (_stateOf[vertex] == 0) continue;
        uint32_t& piece = _pieceOf[find(vertex)];
        if (piece == kNone) {
            piece = static_cast<uint32_t>(_pieces.size());
            _pieces.push_back({.key = _stateOf[vertex], .state = _stateOf[vertex], .first = 0, .count = 0});
        }
        _pieceOf[vertex] = piece;
        ++_pieces[piece].count;
    }
    // Turns counts into offsets: counts of 4, 6 and 3 give firsts of 0, 4 and 10. The counts
    // restart at zero to serve as write positions while _corners is filled.
    uint32_t first = 0;
    for (Piece& piece : _pieces) {
        piece.first = first;
        first += std::exchange(piece.count, 0);
        piece.bounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }
    _corners.resize(first);
    for (uint32_t vertex = 0; vertex < count; ++vertex) {
        if (_stateOf[vertex] == 0) continue;
        Piece& piece = _pieces[_pieceOf[vertex]];
        _corners[piece.first + piece.count++] = vertex;
        piece.bounds = piece.bounds.Including(vertices[vertex].position);
    }
    for (Piece& piece : _pieces) piece.key = Mixed(piece.key, piece.count);
    for (Piece& piece : _pieces) piece.picture = PictureOf(frame, piece);

    // Pieces alike are told apart by their order.
    _byKey.resize(_pieces.size());
    std::iota(_byKey.begin(), _byKey.end(), 0);
    // The sort must be stable, so that pieces with equal keys keep the order of their vertices and
    // get the same ordinal in the next frame.
    std::ranges::stable_sort(_byKey, {}, [&](uint32_t piece) { return _pieces[piece].key; });
    uint64_t before = 0;
    for (size_t i = 0, alike = 0; i < _byKey.size(); ++i) {
        uint64_t& key = _pieces[_byKey[i]].key;
        alike = i > 0 && key == before ? alike + 1 : 0;
        // The comparison needs the key as it was before the ordinal went in, which is what
        // exchange returns.
        before = std::exchange(key, Mixed(key, alike));
    }
}

// Where the piece puts its texture on the screen, from its first three corners.
std::optional<Affine> SlowMotion::PictureOf(const DrawList& frame, const Piece& piece) const {
    if (piece.count < 3) return std::nullopt;
    const auto& vertices = frame.Vertices();
    const Vertex& a = vertices[_corners[piece.first]];
    const Vertex& b = vertices[_corners[piece.first + 1]];
    const Vertex& c = vertices[_corners[piece.first + 2]];
    // Solves position - a.position = x * (uv - a.uv).x + y * (uv - a.uv).y for the axes x and y.
    const Vec2 du = b.uv - a.uv;
    const Vec2 dv = c.uv - a.uv;
    const float determinant = du.x * dv.y - dv.x * du.y;
    // Texture coordinates on one line or in one point define no mapping. Such a piece is never
    // joined to others, and Match lets it go as soon as its coordinates change.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec2 dp = b.position - a.position;
    const Vec2 dq = c.position - a.position;
    // For coordinates (0,0), (1,0), (1,1) at (10,20), (110,20), (110,70) the determinant is 1, x
    // is (100,0), y is (0,50) and the origin is (10,20).
    const Vec2 x = (dp * dv.y - dq * du.y) / determinant;
    const Vec2 y = (dq * du.x - dp * dv.x) / determinant;
    return Affine{x, y, a.position - x * a.uv.x - y * a.uv.y};
}

// Moving compares with the last exact frame, pending and far with what was drawn. At 0.1 pixels a
// frame and a tolerance of 0.25, a piece drawn at 10.0 is held at 10.1 and 10.2 and let go at
// 10.3.
void SlowMotion::Match(const DrawList& frame, float tolerance) {
    const auto near = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 &&
               std::abs(a.a - b.a) <= 1;
    };
    const auto same = [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (Piece& piece : _pieces) {
        // The count is checked besides the key, so that the loop below stays within the kept
        // corners even if two keys collide.
        const auto kept = std::ranges::lower_bound(_kept, piece.key, {}, &Kept::key);
        piece.kept =
            kept != _kept.end() && kept->key == piece.key && kept->count == piece.count ? &*kept : nullptr;
        // What is new is drawn where it is, and so is all that it touches.
        piece.moving = piece.far = !piece.kept;
        piece.pending = false;
        if (!piece.kept) continue;
        for (uint32_t corner = 0; corner < piece.count; ++corner) {
            const Vertex& now = frame.Vertices()[_corners[piece.first + corner]];
            const Vertex& then = _keptExact[piece.kept->first + corner];
            const Vertex& drawn = _keptDrawn[piece.kept->first + corner];
            piece.moving |=
                now.position != then.position || now.uv != then.uv || !same(now.color, then.color);
            piece.pending |= now.position != drawn.position || !same(now.color, drawn.color);
            // Where its texture has gone counts as well as where its corner has, should that slide over it.
            Vec2 gone = glm::abs(now.position - drawn.position);
            // Asks where the texture point drawn at this corner lies now. Without a picture that
            // is unknown, and a distance equal to the tolerance already counts as far.
            if (now.uv != drawn.uv) {
                gone = piece.picture
                           ? glm::max(gone, glm::abs(piece.picture->Point(drawn.uv) - drawn.position))
                           : Vec2(tolerance);
            }
            piece.far |=
                glm::any(glm::greaterThanEqual(gone, Vec2(tolerance))) || !near(now.color, drawn.color);
        }
    }
}

// Moving pieces of one picture, drawn with the same transform, that touch or overlap make a thing: swept from
// left to right, each is held against those that reach as far as it.
void SlowMotion::JoinThings(const DrawList& frame) {
    constexpr float kTouching = 1;
    _things.resize(_pieces.size());
    std::iota(_things.begin(), _things.end(), 0);
    _sweep.clear();
    for (uint32_t piece = 0; piece < _pieces.size(); ++piece) {
        // Resting pieces stay things of their own, so a still neighbour does not force a moving
        // thing to be let go.
        if (_pieces[piece].moving) _sweep.push_back(piece);
    }
    std::ranges::sort(_sweep, {}, [&](uint32_t piece) { return _pieces[piece].bounds.min.x; });
    // Whether the texture of one piece lies on the screen as that of the other does.
    const auto alike = [&](const Piece& a, const Piece& b) {
        if (a.state != b.state || !a.picture || !b.picture) return false;
        const Vertex& corner = frame.Vertices()[_corners[b.first]];
        return glm::all(
            glm::lessThan(glm::abs(a.picture->Point(corner.uv) - corner.position), Vec2(kSamePlace)));
    };
    _reaching.clear();
    for (const uint32_t piece : _sweep) {
        const Rect& bounds = _pieces[piece].bounds;
        // Pieces come in order of their left edges, so one that ends more than a pixel before this
        // one cannot touch a later one either.
        std::erase_if(_reaching,
                      [&](uint32_t other) { return _pieces[other].bounds.max.x + kTouching < bounds.min.x; });
        for (const uint32_t other : _reaching) {
            const Rect& them = _pieces[other].bounds;
            // The likeness is tested both ways, because each test checks just the first corner of
            // the other piece.
            if (them.min.y <= bounds.max.y + kTouching && bounds.min.y <= them.max.y + kTouching &&
                alike(_pieces[piece], _pieces[other]) && alike(_pieces[other], _pieces[piece]))
                _things[Thing(other)] = Thing(piece);
        }
        _reaching.push_back(piece);
    }
}

// Follows links to the root and shortens the path on the way. The answer may change while
// JoinThings is still joining.
uint32_t SlowMotion::Thing(uint32_t piece) {
    while (_things[piece] != piece) piece = _things[piece] = _things[_things[piece]];
    return piece;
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
                // Pixels shaded in addition, negative for a large overlap. Two tiles with one
                // between them cost 768 - 512 = 256 and are joined; with three between them they
                // cost 768, above kFreeArea, and stay apart.
                const float cost =
                    area(united(_changed[i], _changed[j])) - area(_changed[i]) - area(_changed[j]);
                // The first overlapping pair displaces any cheaper pair that is apart, and from
                // then on only overlapping pairs compete.
                if ((overlaps && !overlapping) || cost < cheapest) {
                    cheapest = cost;
                    first = i;
                    second = j;
                    overlapping = overlapping || overlaps;
                }
            }
        }
        // With fewer than two rectangles cheapest keeps its starting value, so the loop returns
        // here before it would join a rectangle with itself. A union may overlap others, hence
        // another round after each.
        if (!overlapping && _changed.size() <= kMostRectangles && cheapest > kFreeArea) return;
        _changed[first] = united(_changed[first], _changed[second]);
        // Since second is greater than first, erasing it does not move the union just stored.
        _changed.erase(_changed.begin() + static_cast<ptrdiff_t>(second));
    }
}

}  // namespace Engine
