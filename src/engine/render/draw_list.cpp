#include "engine/render/draw_list.h"

#include <array>
#include <limits>
#include <optional>

#include "engine/render/convex_cut.h"
#include "engine/render/sprite_library.h"

namespace Engine {

namespace {

using Kind = Batch::Kind;

constexpr int kSpotlightPixels = 512;
/// How far filtering reaches beyond the ink of a picture that reads its smaller copies, whose pixels each
/// spread a little into their neighbours: screen pixels, and pixels of its page. The bands' own ink already
/// reaches as far as filtering of the page itself.
constexpr float kReducedReachPixels = 2;
constexpr float kReducedReachTexels = 1;
constexpr Pixel kWhite = {255, 255, 255, 255};
/// Below this many screen pixels for each pixel of its page, a picture reads from its second smaller copy or
/// further down, which reaches beyond the margins of its cores. A copy is chosen a little before a quarter,
/// since drivers only estimate the level of detail.
constexpr float kLeastCoveringShownPerPixel = 0.3f;
/// Bands thinner than this, in screen pixels, are joined with their neighbours: without a graphics card a
/// thin band saves less of its margins than its triangles and the blocks of pixels along its edges cost.
constexpr float kLeastBandPixels = 32;

/// With premultiplied blending, light that hides nothing is added: so both blends share a batch.
Pixel Premultiplied(const Color& color, Blend blend = Blend::Normal) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) {
        return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

Rect WholePixels(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

/// The screen pixels that a quad shows for each pixel of its texture, along the way where they are fewest.
float ShownPerPixel(const Texture& texture, const Rect& area, const Rect& uv, const Affine& toScreen) {
    const Vec2 pixels = glm::abs(uv.Size()) * Vec2(texture.Width(), texture.Height());
    const Vec2 shown = glm::abs(area.Size()) * Vec2(glm::length(toScreen.x), glm::length(toScreen.y));
    const Vec2 ratio = shown / glm::max(pixels, Vec2(1e-6f));
    return std::min(ratio.x, ratio.y);
}

/// Whether a quad shows less than half a screen pixel for each pixel of its texture.
bool IsReduced(const TexturePtr& texture, const Rect& area, const Rect& uv, const Affine& toScreen) {
    if (!texture) return false;
    return ShownPerPixel(*texture, area, uv, toScreen) < 0.5f;
}

/// The bands of a picture, joined in runs so that each is at least `kLeastBandPixels` thick on the screen.
/// `across` is the screen pixels that a unit of height covers across the bands.
std::span<const SpriteBand> Thickened(std::span<const SpriteBand> bands, float across,
                                      std::vector<SpriteBand>& joined) {
    const float thickness = bands.empty() ? 0 : bands.front().ink.Size().y * across;
    const auto run = static_cast<size_t>(std::ceil(kLeastBandPixels / std::max(thickness, 1e-6f)));
    if (run <= 1) return bands;
    joined.clear();
    for (size_t first = 0; first < bands.size(); first += run) {
        const std::span<const SpriteBand> part = bands.subspan(first, std::min(run, bands.size() - first));
        SpriteBand band{{{0, part.front().ink.min.y}, {0, part.back().ink.max.y}}};
        bool inked = false;
        for (const SpriteBand& each : part) {
            if (each.ink.max.x <= each.ink.min.x) continue;
            band.ink.min.x = inked ? std::min(band.ink.min.x, each.ink.min.x) : each.ink.min.x;
            band.ink.max.x = inked ? std::max(band.ink.max.x, each.ink.max.x) : each.ink.max.x;
            inked = true;
        }
        joined.push_back(band);
    }
    return joined;
}

bool IsSame(const MaskShape& a, const MaskShape& b) {
    return a.sprite == b.sprite && a.transform.x == b.transform.x && a.transform.y == b.transform.y &&
           a.transform.origin == b.transform.origin;
}

/// The four lines that cut a rectangle into nine. Rims that do not fit shrink together.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 lowRim, Vec2 highRim) {
    const Vec2 fit = glm::min(Vec2(1), rect.Size() / glm::max(lowRim + highRim, Vec2(1e-6f)));
    return {rect.min, rect.min + lowRim * fit, rect.max - highRim * fit, rect.max};
}

/// The largest upright rectangle round the middle of a transformed rectangle, of the shape of its bounds,
/// that lies within it: for an upright transform, the rectangle itself.
Rect InscribedUpright(const Affine& toScreen, const Rect& rect) {
    const Vec2 u = toScreen.x * (rect.Size().x / 2);
    const Vec2 v = toScreen.y * (rect.Size().y / 2);
    const Vec2 half = glm::abs(u) + glm::abs(v);
    const float area = std::abs(u.x * v.y - u.y * v.x);
    // A corner of the upright rectangle lies within the turned one while both of its coordinates along the
    // turned one's sides are within them.
    const float along = std::abs(v.y) * half.x + std::abs(v.x) * half.y;
    const float across = std::abs(u.y) * half.x + std::abs(u.x) * half.y;
    const float fraction = std::min(area / std::max(along, 1e-12f), area / std::max(across, 1e-12f));
    return Rect::Around(toScreen.Point(rect.Center()), 2 * std::min(fraction, 1.f) * half);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    _screen = {Vec2(0), screenSize};
    _masking = MaskInteraction::None;
    _coversScreen = false;
    DropAll();
    SetView({}, _screen);
}

void DrawList::SetView(const Affine& toScreen, const Rect& viewport) {
    _view = toScreen;
    _clips = {WholePixels(viewport).Intersection(_screen)};
    _stencilShapes.clear();
}

void DrawList::PushClip(const Rect& area, const Affine& transform) {
    _clips.push_back(WholePixels((_view * transform).Bounds(area)).Intersection(_clips.back()));
}

void DrawList::SetMasks(MaskInteraction masking, std::span<const MaskShape> shapes) {
    _masking = MaskInteraction::None;
    const bool written = !shapes.empty() && std::equal(shapes.begin(), shapes.end(), _stencilShapes.begin(),
                                                       _stencilShapes.end(), IsSame);
    if (masking != MaskInteraction::None && !written) {
        ++_stencil;
        _stencilShapes.assign(shapes.begin(), shapes.end());
        _clips.push_back(_clips.front());  // The masks may serve again under another clip.
        _masksBounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const auto& [sprite, transform] : shapes) {
            AddQuad(Kind::Mask, sprite.GetTexture(), sprite.Bounds(), sprite.Uv(), _view * transform, kWhite);
            const Rect bounds = (_view * transform).Bounds(sprite.Bounds());
            if (bounds.Empty()) continue;  // It covers no pixel, as a mask scaled to nothing does.
            _masksBounds = _masksBounds.Including(glm::floor(bounds.min)).Including(glm::ceil(bounds.max));
        }
        PopClip();
    }
    _masking = masking;
}

// A large picture is drawn only where it has ink. Upright and read from its page itself, it is drawn band by
// band, each band a rectangle of its own. Turned, or read from smaller copies, it is drawn as one outline of
// bands whose edges share their corners, so that no crack opens between them.
void DrawList::Add(const Sprite& sprite, const Affine& transform, const Color& color, Blend blend) {
    const Affine toScreen = _view * transform;
    const Pixel pixel = Premultiplied(color, blend);
    const size_t firstIndex = _indices.size();
    AddInk(sprite, toScreen, pixel);
    // An opaque page covers as an opaque rectangle. The cores' margins hold what filtering reads round them
    // in the page and in its first smaller copy, but not in those below it.
    const TexturePtr& texture = sprite.GetTexture();
    const bool opaquePage = texture && texture->BakedPage().opaque;
    if (_indices.size() == firstIndex || pixel.a != 255 || _masking != MaskInteraction::None || opaquePage ||
        (texture &&
         ShownPerPixel(*texture, sprite.Bounds(), sprite.Uv(), toScreen) < kLeastCoveringShownPerPixel))
        return;
    for (const Rect& core : sprite.Cores()) AddCover(core, toScreen, firstIndex);
}

void DrawList::AddInk(const Sprite& sprite, const Affine& toScreen, Pixel pixel) {
    const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
    const bool opaquePage = sprite.GetTexture() && sprite.GetTexture()->BakedPage().opaque;
    if (sprite.Shape().empty() || opaquePage) {
        return AddQuad(Kind::Blended, sprite.GetTexture(), sprite.Bounds(), sprite.Uv(), toScreen, pixel);
    }
    if (!upright || IsReduced(sprite.GetTexture(), sprite.Bounds(), sprite.Uv(), toScreen))
        return AddOutline(sprite, toScreen, pixel);
    const Rect& bounds = sprite.Bounds();
    const Rect& uv = sprite.Uv();
    const auto uvOf = [&](const Rect& area) {
        return Rect{uv.min + (area.min - bounds.min) / bounds.Size() * uv.Size(),
                    uv.min + (area.max - bounds.min) / bounds.Size() * uv.Size()};
    };
    // Each band is one rectangle, opaque middle and rims alike: they share a batch, which blending an
    // opaque pixel leaves as it is, and fewer triangles cost less.
    std::vector<SpriteBand> joined;
    for (const SpriteBand& band : Thickened(sprite.Shape(), std::abs(toScreen.y.y), joined)) {
        if (band.ink.max.x <= band.ink.min.x) continue;
        AddQuad(Kind::Blended, sprite.GetTexture(), band.ink, uvOf(band.ink), toScreen, pixel);
    }
}

// Each band is a rectangle, and the edge between two bands has a corner wherever either band begins or ends,
// which both of them share: so no corner of one lies on the edge of the other, where it would leave a crack
// once turned. Filtering of its smaller copies reaches further than the ink: each band is then widened by
// that reach, over the bands within it.
void DrawList::AddOutline(const Sprite& sprite, const Affine& toScreen, Pixel color) {
    const Rect& bounds = sprite.Bounds();
    if (color == Pixel() || toScreen.Bounds(bounds).Intersection(Shown()).Empty()) return;
    const Rect& uv = sprite.Uv();
    const TexturePtr& texture = sprite.GetTexture();
    const Vec2 texel =
        bounds.Size() / glm::max(uv.Size() * Vec2(texture->Width(), texture->Height()), Vec2(1e-6f));
    // The least screen pixels that a unit covers, in any direction.
    const float scale =
        std::abs(toScreen.Determinant()) /
        std::max(std::sqrt(glm::dot(toScreen.x, toScreen.x) + glm::dot(toScreen.y, toScreen.y)), 1e-6f);
    const bool reduced = IsReduced(texture, bounds, uv, toScreen);
    const float reach = reduced ? kReducedReachTexels * std::max(texel.x, texel.y) +
                                      kReducedReachPixels / std::max(scale, 1e-6f)
                                : 0;

    // The columns of each band, widened; empty where no ink is within reach.
    std::vector<SpriteBand> joined;
    const std::span<const SpriteBand> bands = Thickened(
        sprite.Shape(), std::abs(toScreen.Determinant()) / std::max(glm::length(toScreen.x), 1e-6f), joined);
    std::vector<Vec2> columns(bands.size(), Vec2(bounds.max.x, bounds.min.x));
    for (size_t i = 0; i < bands.size(); ++i) {
        for (const SpriteBand& other : bands) {
            const Rect& ink = other.ink;
            if (ink.max.x <= ink.min.x || ink.min.y >= bands[i].ink.max.y + reach ||
                ink.max.y <= bands[i].ink.min.y - reach) {
                continue;
            }
            columns[i] = {std::max(std::min(columns[i].x, ink.min.x - reach), bounds.min.x),
                          std::min(std::max(columns[i].y, ink.max.x + reach), bounds.max.x)};
        }
    }
    const auto inked = [&](size_t band) { return band < bands.size() && columns[band].x < columns[band].y; };

    // The corners of the edge below each band, and of the one above the last.
    std::vector<std::pair<float, uint32_t>> edges;
    std::vector<size_t> edgeStarts;
    for (size_t edge = 0; edge <= bands.size(); ++edge) {
        edgeStarts.push_back(edges.size());
        const float y = edge < bands.size()
                            ? std::max(bands[edge].ink.min.y - (edge == 0 ? reach : 0), bounds.min.y)
                            : std::min(bands[edge - 1].ink.max.y + reach, bounds.max.y);
        std::array<float, 4> xs{};
        size_t count = 0;
        for (const size_t band : {edge - 1, edge}) {
            if (!inked(band)) continue;
            xs[count++] = columns[band].x;
            xs[count++] = columns[band].y;
        }
        for (size_t i = 1; i < count; ++i) {
            for (size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
        }
        for (size_t i = 0; i < count; ++i) {
            if (i > 0 && xs[i] == xs[i - 1]) continue;
            const Vec2 at(xs[i], y);
            edges.emplace_back(xs[i], static_cast<uint32_t>(_vertices.size()));
            _vertices.push_back(
                {toScreen.Point(at), uv.min + (at - bounds.min) / bounds.Size() * uv.Size(), color});
        }
    }
    edgeStarts.push_back(edges.size());

    using Corners = std::span<const std::pair<float, uint32_t>>;
    // The corners of an edge that lie on a band.
    const auto within = [&](size_t edge, size_t band) {
        auto begin = edges.begin() + static_cast<ptrdiff_t>(edgeStarts[edge]);
        auto end = edges.begin() + static_cast<ptrdiff_t>(edgeStarts[edge + 1]);
        while (begin != end && begin->first < columns[band].x) ++begin;
        while (end != begin && (end - 1)->first > columns[band].y) --end;
        return Corners(begin, end);
    };
    size_t count = 0;
    for (size_t band = 0; band < bands.size(); ++band) {
        if (inked(band)) count += 3 * (within(band, band).size() + within(band + 1, band).size() - 2);
    }
    if (count == 0) return;
    const Vec2 shown = toScreen.Bounds(bounds).Intersection(Shown()).Size();
    Extend(Kind::Blended, texture, count, reduced, shown.x * shown.y);
    // Each band is one strip from left to right between the corners below it and those above.
    for (size_t band = 0; band < bands.size(); ++band) {
        if (!inked(band)) continue;
        const Corners below = within(band, band);
        const Corners above = within(band + 1, band);
        for (size_t i = 0, j = 0; i + 1 < below.size() || j + 1 < above.size();) {
            const bool alongBelow =
                j + 1 == above.size() || (i + 1 < below.size() && below[i + 1].first <= above[j + 1].first);
            const uint32_t third = alongBelow ? below[++i].second : above[++j].second;
            for (const uint32_t index : {below[i - alongBelow].second, third, above[j - !alongBelow].second})
                _indices.push_back(index);
        }
    }
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& area, const Affine& transform,
                            const Color& color, Blend blend) {
    AddQuad(Kind::Blended, sprite.GetTexture(), area, sprite.Uv(), _view * transform,
            Premultiplied(color, blend));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Affine& transform, const Color& color,
                         float areaPerUnit) {
    if (!sprite || area.Empty()) return AddStretched(sprite, area, transform, color);
    const Border& border = sprite.GetBorder();
    const Vec2 lowRim(border.left, border.bottom);
    const Vec2 highRim(border.right, border.top);
    const Vec2 uvPerUnit = sprite.Uv().Size() / sprite.Size();
    const auto at = Cuts(area, lowRim * areaPerUnit, highRim * areaPerUnit);
    const auto uv = Cuts(sprite.Uv(), lowRim * uvPerUnit, highRim * uvPerUnit);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const auto& cuts) {
                return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            };
            AddQuad(Kind::Blended, sprite.GetTexture(), cell(at), cell(uv), _view * transform,
                    Premultiplied(color));
        }
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, const Affine& transform, const Color& color,
                        float areaPerUnit) {
    if (!sprite || area.Empty()) return AddStretched(sprite, area, transform, color);
    const Vec2 tile = sprite.Size() * areaPerUnit;
    const glm::ivec2 count(glm::ceil(area.Size() / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect cell =
                Rect{area.min + Vec2(x, y) * tile, area.min + Vec2(x + 1, y + 1) * tile}.Intersection(area);
            const Rect uv = {sprite.Uv().min, sprite.Uv().min + sprite.Uv().Size() * cell.Size() / tile};
            AddQuad(Kind::Blended, sprite.GetTexture(), cell, uv, _view * transform, Premultiplied(color));
        }
    }
}

void DrawList::AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                       std::span<const int> triangles, const Affine& transform, const Color& color,
                       Blend blend) {
    if (triangles.empty() || color.a <= 0 || Shown().Empty()) return;
    Extend(Kind::Blended, sprite.GetTexture(), triangles.size());
    for (const int corner : triangles) _indices.push_back(_vertices.size() + corner);
    const Affine toScreen = _view * transform;
    for (const MeshVertex& vertex : vertices) {
        _vertices.push_back({toScreen.Point(vertex.position),
                             sprite.Uv().min + vertex.uv * sprite.Uv().Size(),
                             Premultiplied(vertex.color * color, blend)});
    }
}

void DrawList::AddSpotlight(const Sprite& shape, const Rect& hole, const Affine& transform,
                            const Color& color) {
    const Rect view = Shown();
    const Affine toScreen = _view * transform;
    const Rect open = toScreen.Bounds(hole).Intersection(view);
    if (hole.Empty() || open.Empty()) return Fill(color);

    const Sprite& sprite = shape ? shape : Use<SpriteLibrary>().Disc(kSpotlightPixels);
    AddQuad(Kind::Hole, sprite.GetTexture(), hole, sprite.Uv(), toScreen, Premultiplied(color));
    AddPlain({view.min, {view.max.x, open.min.y}}, color);
    AddPlain({{view.min.x, open.max.y}, view.max}, color);
    AddPlain({{view.min.x, open.min.y}, {open.min.x, open.max.y}}, color);
    AddPlain({{open.max.x, open.min.y}, {view.max.x, open.max.y}}, color);
}

void DrawList::AddPlain(const Rect& screenArea, const Color& color) {
    AddQuad(Kind::Blended, nullptr, screenArea, {}, {}, Premultiplied(color));
}

void DrawList::AddQuad(Kind kind, const TexturePtr& texture, const Rect& area, const Rect& uv,
                       const Affine& toScreen, Pixel color) {
    if (color == Pixel() || area.Empty()) return;
    const Rect shown = toScreen.Bounds(area).Intersection(Shown());
    if (shown.Empty()) return;

    if (kind == Kind::Blended && color.a == 255 && (!texture || texture->BakedPage().opaque)) {
        kind = Kind::Opaque;
        const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
        if (upright && _masking == MaskInteraction::None && WholePixels(shown) == _screen) {
            DropAll();
            _coversScreen = true;
        }
        if (_masking == MaskInteraction::None) AddCover(area, toScreen, _indices.size());
    }

    constexpr std::array<uint32_t, 6> kCorners = {0, 1, 2, 0, 2, 3};
    const bool reduced =
        (kind == Kind::Blended || kind == Kind::Opaque) && IsReduced(texture, area, uv, toScreen);
    Extend(kind, texture, kCorners.size(), reduced, shown.Size().x * shown.Size().y);
    for (const uint32_t corner : kCorners) _indices.push_back(_vertices.size() + corner);
    _vertices.push_back({toScreen.Point(area.min), uv.min, color});
    _vertices.push_back({toScreen.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color});
    _vertices.push_back({toScreen.Point(area.max), uv.max, color});
    _vertices.push_back({toScreen.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color});
}

Rect DrawList::Shown() const {
    return _masking == MaskInteraction::VisibleInside ? _clips.back().Intersection(_masksBounds)
                                                      : _clips.back();
}

void DrawList::AddCover(const Rect& area, const Affine& toScreen, size_t firstIndex) {
    // Smaller ones save less than looking at them costs.
    constexpr float kLeastSide = 8;
    constexpr float kLeastArea = 32 * 32;
    if (firstIndex == 0 || firstIndex > _indices.size()) return;
    const Rect covered = InscribedUpright(toScreen, area).Intersection(_clips.back());
    const Vec2 size = covered.Size();
    if (size.x < kLeastSide || size.y < kLeastSide || size.x * size.y < kLeastArea) return;
    // Its corner is that of the quad about to be added, or the first of the picture that was.
    const uint32_t anchor = firstIndex < _indices.size() ? _indices[firstIndex] : _vertices.size();
    const Vec2 at = anchor < _vertices.size() ? _vertices[anchor].position : toScreen.Point(area.min);
    _covers.push_back({covered, firstIndex, anchor, at});
}

void DrawList::Extend(Kind kind, const TexturePtr& texture, size_t indexCount, bool reduced, float area) {
    const int stencil = kind == Kind::Mask || _masking != MaskInteraction::None ? _stencil : 0;
    const auto continues = [&](const Batch& last) {
        return last.kind == kind && last.texture == texture && last.clip == Shown() &&
               last.masking == _masking && last.stencil == stencil;
    };
    if (_batches.empty() || !continues(_batches.back()) || _batches.back().reduced != reduced) {
        JoinSmallSharpBatch();
        if (_batches.empty() || !continues(_batches.back()) || _batches.back().reduced != reduced) {
            _batches.push_back({kind, texture, Shown(), _masking, stencil, reduced, _indices.size()});
            _areas.push_back(0);
        }
    }
    _batches.back().indexCount += indexCount;
    _areas.back() += area;
}

// What is drawn nearer its size and what is drawn smaller, on one texture, are two batches only where the
// first is large enough to be worth a draw call of its own.
void DrawList::JoinSmallSharpBatch() {
    // Smaller than this, reading the texture itself saves less than another draw call costs.
    constexpr float kLeastSharpArea = 128 * 128;
    const size_t count = _batches.size();
    if (count < 2) return;
    Batch& before = _batches[count - 2];
    const Batch& last = _batches[count - 1];
    const bool apart = before.kind != last.kind || before.texture != last.texture ||
                       before.clip != last.clip || before.masking != last.masking ||
                       before.stencil != last.stencil;
    if (apart || before.reduced == last.reduced ||
        _areas[count - 2 + static_cast<size_t>(before.reduced)] >= kLeastSharpArea)
        return;
    before.indexCount += last.indexCount;
    before.reduced = true;
    _areas[count - 2] += _areas[count - 1];
    _batches.pop_back();
    _areas.pop_back();
}

void DrawList::RemoveFrontmost(size_t indexCount) {
    Batch& last = _batches.back();
    last.indexCount -= indexCount;
    _indices.resize(_indices.size() - indexCount);
    std::erase_if(_covers, [&](const Cover& cover) { return cover.firstIndex >= _indices.size(); });
    if (last.indexCount > 0) return;
    _batches.pop_back();
    _areas.pop_back();
}

void DrawList::DropAll() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _areas.clear();
    _covers.clear();
    _stencil = 0;
    _stencilShapes.clear();
}

}  // namespace Engine
