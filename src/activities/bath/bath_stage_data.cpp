#include "activities/bath/bath_stage_data.h"

#include <algorithm>

#include "framework/activity.h"
#include "framework/scratch/scratch.h"

namespace {

/// The water's colour behind the baby and before it, for the sets 0 to 2 and the plain water.
constexpr std::array<std::array<Color, 2>, 4> kWaterColors{{
    {Color{0.788f, 0.619f, 0.984f, 1}, Color{0.725f, 0.478f, 1, 1}},
    {Color{0.592f, 0.796f, 0.584f, 1}, Color{0.145f, 0.807f, 0.349f, 1}},
    {Color{1, 0.701f, 0.458f, 1}, Color{1, 0.596f, 0.2f, 1}},
    {Color{0.564f, 0.839f, 0.984f, 1}, Color{0, 0.878f, 1, 1}},
}};
constexpr std::array<Color, 3> kMixedColors{
    Color{0.839f, 0.349f, 1, 1},
    Color{0, 0.733f, 0.211f, 1},
    Color{1, 0.58f, 0.086f, 1},
};

/// Twice quietly, then the sound with two livelier rounds.
IdleRound Round(const std::string& sound) {
    return {.rest = "idle_01", .rests = 2, .stir = "idle_02", .stirs = 2, .sound = sound};
}

Pixel ToPixel(Color color) {
    const auto channel = [](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The mixed paint lies as a puddle in the palette's well, clear of its rim and its thumb hole: round blobs
/// run together, with the outline, shade and highlight of everything touched. It is laid out in hundredths
/// of a unit of the sheet (y up), whatever the sheet's own pixels.
struct Blob {
    Vec2 centre;
    float radius;
};
constexpr std::array<Blob, 7> kPuddle{{{{770, 292}, 185},
                                       {{560, 300}, 175},
                                       {{985, 300}, 172},
                                       {{390, 292}, 140},
                                       {{1160, 286}, 138},
                                       {{670, 210}, 120},
                                       {{880, 380}, 110}}};
/// How softly two blobs run together.
constexpr float kPuddleJoin = 55;
constexpr float kPuddleOutline = 10;
constexpr float kPuddleShade = 44;
/// The shade lies along the lower rim, below this height.
constexpr float kPuddleShadeBelow = 300;
/// The highlight is a stroke this deep inside the upper left rim.
constexpr float kHighlightFrom = 26;
constexpr float kHighlightTo = 44;
constexpr float kHighlightLeft = 380;
constexpr float kHighlightRight = 760;

/// The larger of the two, rounded where they meet.
float SmoothMax(float a, float b, float softness) {
    const float h = std::max(softness - std::abs(a - b), 0.f) / softness;
    return std::max(a, b) + h * h * softness * 0.25f;
}

/// Beyond this, round the blobs, nothing is inside: each time two blobs run together the edge can swell by a
/// quarter of `kPuddleJoin`.
constexpr float kPuddleReach = static_cast<float>(kPuddle.size()) * kPuddleJoin / 4;
constexpr float kLayoutPerPixel = 100.f / BathStageData::kTexturePixelsPerUnit;

/// Deeper than this, the puddle is plain paint.
constexpr float kPuddlePlain = std::max(kPuddleShade, kHighlightTo);

/// How far inside the puddle's edge a point of the layout is; negative outside. Where one blob alone is deep
/// enough for plain paint, that depth is given: the blobs running together only add to it.
float IntoPuddle(Vec2 point) {
    float inside = -1e9f;
    for (const Blob& blob : kPuddle) {
        const float intoBlob = blob.radius - glm::length(point - blob.centre);
        if (intoBlob >= kPuddlePlain) return intoBlob;
        inside = SmoothMax(inside, intoBlob, kPuddleJoin);
    }
    return inside;
}

/// Paints `texture` with the puddle in `paint`, transparent round it: only the puddle is rubbed into view.
void PaintPuddle(Texture& texture, Color paint) {
    const auto darker = [&paint](float factor) {
        return ToPixel(Color{paint.r * factor, paint.g * factor, paint.b * factor, 1});
    };
    const Pixel fill = ToPixel(paint);
    const Pixel outline = darker(0.7f);
    const Pixel shade = darker(0.86f);
    const Pixel highlight = ToPixel(Lerp(paint, Color{1, 1, 1, 1}, 0.55f));
    const Pixel clear{outline.r, outline.g, outline.b, 0};
    std::ranges::fill(texture.Pixels(), clear);

    // Only the pixels round the blobs can be inside.
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Blob& blob : kPuddle) {
        low = glm::min(low, blob.centre - blob.radius - kPuddleReach);
        high = glm::max(high, blob.centre + blob.radius + kPuddleReach);
    }
    const glm::ivec2 from = glm::max(glm::ivec2(low / kLayoutPerPixel), 0);
    const glm::ivec2 to =
        glm::min(glm::ivec2(high / kLayoutPerPixel) + 1, {texture.Width(), texture.Height()});
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 point = Vec2(x, y) * kLayoutPerPixel;
            const float inside = IntoPuddle(point);
            if (inside <= 0) continue;
            Pixel& pixel = texture.At(x, y);
            pixel = inside < kPuddleOutline ? outline : fill;
            if (inside >= kPuddleOutline && inside < kPuddleShade && point.y < kPuddleShadeBelow)
                pixel = shade;
            if (inside > kHighlightFrom && inside < kHighlightTo && point.y > kPuddleShadeBelow &&
                point.x > kHighlightLeft && point.x < kHighlightRight) {
                pixel = highlight;
            }
            // The edge's last pixel is partly covered, so that the outline is smooth.
            const float insidePixels = inside / kLayoutPerPixel;
            if (insidePixels < 1) pixel.a = static_cast<uint8_t>(insidePixels * 255);
        }
    }
}

}  // namespace

int BathStageData::DrawColorSet() {
    if (colorSetIndex < 0) colorSetIndex = Random::Int(0, 3);
    return colorSetIndex;
}

int BathStageData::GetColor(int index) {
    return colorSet.at(DrawColorSet()).at(index);
}

void BathStageData::NewTexture2D() {
    const int set = DrawColorSet();
    if (!_texture) _texture = Texture::Create(kTextureWidth, kTextureHeight);
    PaintPuddle(*_texture, kMixedColors.at(set));
    _texture->Apply();
}

void BathStageData::ScratchInit() {
    scratch->sketchTexture = _texture;
    scratch->SketchInit();
}

void BathStageData::DeleteTexture() {
    _texture.reset();
    if (!scratch) return;
    scratch->sketchTexture.reset();
    scratch->SketchRelease();
}

Color BathStageData::WaterColor(int index, int layer) {
    return kWaterColors.at(index).at(layer);
}

Color BathStageData::MixedColor(int set) {
    return kMixedColors.at(set);
}

void BathStageData::SetWaterColor(int index, float time) {
    const auto paint = [this](const std::array<Color, 2>& colors) {
        for (int layer = 0; layer < 2; ++layer) SetSkeletonSlotColor(tub[layer], "tub_water", colors[layer]);
    };
    if (index == kPlainWater) {
        if (_nowColor) return;
        _nowColor = kWaterColors[kPlainWater];
        paint(*_nowColor);
        return;
    }
    if (!_nowColor) _nowColor = kWaterColors[kPlainWater];
    const float t = std::clamp(time, 0.f, 1.f);
    const std::array<Color, 2>& to = kWaterColors.at(index);
    paint({Lerp((*_nowColor)[0], to[0], t), Lerp((*_nowColor)[1], to[1], t)});
    if (time >= 1) _nowColor = to;
}

void BathStageData::BabyIdleAni(Skeleton* baby) {
    LoopIdleRound(baby, Round(BabyKey("bath_1_{0}_refuse")));
}

void BathStageData::BabyIdleStage02Ani(Skeleton* baby, const std::string& soundKey) {
    PlayIdleRound(baby, Round(soundKey), Bind([this, baby] { BabyIdleAni(baby); }));
}

void BathStageData::BabyIdleStage02_01Ani(Skeleton* baby) {
    LoopIdleRound(baby, Round(BabyKey("paint_1_{0}_joy_03")));
}

void BathDuck::OnClickDuck(Node* duck) {
    SetUserTouch(duck, false);
    PlaySound("paint_1_toy_duck");
    Tweens::ScaleY(duck, 0.65f, 0.3f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(duck->Bind([duck] { SetUserTouch(duck, true); }));
}
