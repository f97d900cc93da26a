/*
 * Turns finger movement into rubbed pixels on a copy of a picture and uploads only the part that
 * was stroked. SketchInit has to run first: it makes the sheet, the colours that strokes read, the
 * brush runs and the pixel count that progress is measured against. From then on Update picks up
 * the owner's press, StrokePoint gives positions in pixels, TouchMoved spaces stamps between two
 * of them, and Draw hands the covered pixels to the subclass's Rub. SketchRelease drops the sheet,
 * so further strokes need another SketchInit.
 */
#include "framework/scratch/scratch_surface.h"

#include <algorithm>

#include "framework/toolbox/positions.h"
#include "framework/toolbox/textures.h"
#include "module/input/input_manager.h"

using namespace TendraCommon;
using Vorla::Module::Input::InputManager;

void ScratchSurface::SketchInit() {
    _isTouchEnable = false;
    sketchTexture2 = GetClone(*sketchTexture);
    // The side is odd so that the brush has a middle pixel: radius 50 gives 101, and Draw's half
    // width of 50 centres it on the point. A new radius takes effect only at the next SketchInit.
    brushTexture = ResizeTexture(*GetClone(*brushTexture), Vec2(static_cast<float>(2 * brushRadius + 1)));
    _brushRuns.clear();
    for (int y = 0; y < brushTexture->Height(); ++y) {
        for (int x = 0; x < brushTexture->Width(); ++x) {
            if (!Reaches(brushTexture->At(x, y))) continue;
            // A run is half open and grows while the next reaching pixel stands right at its end.
            // Pixels 3, 4 and 5 of row 2 become {2, 3, 6}; a gap or a new row starts another run.
            if (_brushRuns.empty() || _brushRuns.back().row != y || _brushRuns.back().to != x)
                _brushRuns.push_back({y, x, x});
            ++_brushRuns.back().to;
        }
    }

    const std::span<Pixel> pixels = sketchTexture2->Pixels();
    // Counted before the swap below and before PrepareSheet, so it holds the picture's own visible
    // pixels.
    _whiteColorCnt =
        static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](Pixel p) { return p.a > 0; }));
    curErasedPixel = isScratch ? 0 : _whiteColorCnt;
    if (isScratch) {
        // A pixel that it leaves clear is never rubbed, whatever its colour: the clone differs only there.
        sketchColor = sketchTexture;
    } else {
        // Alpha goes to the two extremes: 0 becomes 255, and anything else, even a faint 10,
        // becomes 0.
        for (Pixel& pixel : pixels) pixel.a = pixel.a == 0 ? 255 : 0;
        sketchColor = GetCloneRemove(*sketchTexture2);
    }
    PrepareSheet();
    sketchTexture2->Apply();

    Sheet()->GetNode()->SetLocalPosition(sketchLocalPos);
    Sheet()->GetNode()->SetLocalScale(1);
    Sheet()->sprite = ToSprite(sketchTexture2, static_cast<float>(pixelsPerUnit));
    Sheet()->sortingOrder = sketchOrder;
    Measure();
}

void ScratchSurface::Measure() {
    const Vec2 size(sketchTexture2->Width(), sketchTexture2->Height());
    // A 400 by 300 picture at the origin starts at (-200, -150), so a stroke point of (0, 0) less
    // this is (200, 150), the middle of the sheet.
    _sketchZeroPos = sketchLocalPos * static_cast<float>(pixelsPerUnit) - size / 2.f;
    _sketchZeroPos.x += GetNode()->LocalPosition().x;
}

void ScratchSurface::SketchClear(float time) {
    Tweens::Fade(Sheet(), FinishedAlpha(), time);
    _isTouchEnable = false;
}

void ScratchSurface::SketchRelease() {
    _isTouchEnable = false;
    Sheet()->sprite = {};
    sketchTexture2.reset();
    sketchColor.reset();
}

void ScratchSurface::Update() {
    // A pause lets go of the finger, and the owner's press waits no more.
    if (InputManager::Instance()->Pause()) isTouchReady = false;
    if (!_isTouchEnable) return;

    if (isTouchReady) {
        // The press stays pending over the UI and is tried again next frame.
        if (Vorla::Module::Input::Util::IsMouseOverUI()) return;
        isTouchReady = false;
        _finger.TakeHeld();
        // This only sets where the stroke starts; paint comes with the first move.
        _prevTouchPos = StrokePoint();
    } else if (_finger.IsDown()) {
        _finger.Hear();
        if (_finger.IsDown()) TouchMoved();
    }
}

Vec2 ScratchSurface::StrokePoint() const {
    const Vec2 local =
        brushPosition ? GetNode()->ToLocal(brushPosition->Position()) : GetTouchLocalPosition(GetNode());
    return local * static_cast<float>(pixelsPerUnit);
}

void ScratchSurface::TouchMoved() {
    const Vec2 current = StrokePoint();
    const float distance = glm::distance(_prevTouchPos, current);
    // Only a finger that all but rests is skipped; a slow stroke still paints.
    if (distance * static_cast<float>(pixelsPerUnit) < pixelGap) return;

    // A move of 40 pixels with a gap of 13 gives 3 stamps, at 0, 13.3 and 26.7 pixels, and the end
    // point is added after the loop. Below 13 pixels the loop does not run, and the end alone is
    // stamped.
    const int stamps = static_cast<int>(distance / pixelGap);
    _stamps.clear();
    for (int i = 0; i < stamps; ++i) {
        _stamps.push_back(Lerp(_prevTouchPos, current, static_cast<float>(i) / static_cast<float>(stamps)) -
                          _sketchZeroPos);
    }
    _stamps.push_back(current - _sketchZeroPos);
    const PixelRect stroked = Draw(_stamps);
    // Only what the brush went over goes up to the graphics card, not the whole sheet.
    sketchTexture2->Apply(stroked);
    _prevTouchPos = current;
    // With 10000 pixels to scratch, 8500 rubbed meets 0.85. Later moves call OnComplete again
    // unless the subclass has turned touch off, for example with SketchClear.
    if (eraseCompleteProgress <= (isScratch ? EraseProgress() : 1 - EraseProgress())) OnComplete();
}

PixelRect ScratchSurface::Draw(std::span<const Vec2> points) {
    const Texture& brush = *brushTexture;
    Texture& sheet = *sketchTexture2;
    const auto corner = [&brush](Vec2 point) {
        return glm::ivec2(static_cast<int>(point.x) - brush.Width() / 2,
                          static_cast<int>(point.y) - brush.Height() / 2);
    };
    PixelRect reach;
    for (const Vec2 point : points) {
        const glm::ivec2 at = corner(point);
        reach = reach.Including({at.x, at.y, brush.Width(), brush.Height()});
    }
    reach = reach.Intersection(sheet.Whole());
    if (reach.Empty()) return reach;

    // The stamps of a move overlap by far the most of their pixels: they are marked first, and then each
    // pixel under any of them is rubbed once.
    _covered.assign(static_cast<size_t>(reach.width) * reach.height, 0);
    for (const Vec2 point : points) {
        // Relative to the clipped rectangle a corner can be negative, hence the clamping below. A
        // 101 pixel brush centred at x 20 starts at -30, and its full-width run covers 0 up to 71.
        const glm::ivec2 at = corner(point) - glm::ivec2(reach.x, reach.y);
        for (const BrushRun& run : _brushRuns) {
            const int y = at.y + run.row;
            const int from = std::max(at.x + run.from, 0);
            const int to = std::min(at.x + run.to, reach.width);
            if (y < 0 || y >= reach.height || from >= to) continue;
            const auto row = _covered.begin() + static_cast<ptrdiff_t>(y) * reach.width;
            std::fill(row + from, row + to, 1);
        }
    }
    const int before = curErasedPixel;
    for (int y = 0; y < reach.height; ++y) {
        const uint8_t* covered = &_covered[static_cast<size_t>(y) * reach.width];
        const int sheetY = reach.y + y;
        for (int x = 0; x < reach.width; ++x) {
            if (covered[x] == 0) continue;
            const int sheetX = reach.x + x;
            // Rub both changes the pixel and says whether it counts; a pixel it does not count
            // leaves the progress alone.
            if (Rub(sheet.At(sheetX, sheetY), sketchColor->At(sheetX, sheetY))) ++curErasedPixel;
        }
    }
    if (curErasedPixel != before) OnRubbed();
    return reach;
}

// `originColor` must have the sheet's width and row order, since it is indexed with them. The
// sheet gets the original alpha back while the crop gets 255. Neither the progress nor the
// uploaded texture is changed here.
ScratchSurface::Crop ScratchSurface::CropColor(std::span<const Pixel> originColor, Vec2 p1, Vec2 p2) {
    Texture& sheet = *sketchTexture2;
    const glm::ivec2 sheetSize(sheet.Width(), sheet.Height());
    const glm::ivec2 reach(brushTexture->Width() / 2, brushTexture->Height() / 2);
    const glm::ivec2 from = glm::ivec2(glm::min(p1, p2)) - reach;
    const glm::ivec2 corner = glm::clamp(from, glm::ivec2(0), sheetSize - 1);
    const glm::ivec2 size = glm::min(glm::ivec2(glm::max(p1, p2)) + reach - from, sheetSize - corner);

    Crop crop{corner.x, corner.y, size.x, size.y, {}};
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) {
            const Pixel pixel = sheet.At(x, y) = originColor[x + y * sheet.Width()];
            crop.pixels.push_back({pixel.r, pixel.g, pixel.b, 255});
        }
    }
    return crop;
}
