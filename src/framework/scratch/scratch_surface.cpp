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
    brushTexture = ResizeTexture(*GetClone(*brushTexture), Vec2(static_cast<float>(2 * brushRadius + 1)));

    const std::span<Pixel> pixels = sketchTexture2->Pixels();
    _whiteColorCnt =
        static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](Pixel p) { return p.a > 0; }));
    curErasedPixel = isScratch ? 0 : _whiteColorCnt;
    if (!isScratch) {
        for (Pixel& pixel : pixels) pixel.a = pixel.a == 0 ? 255 : 0;
    }
    sketchColor.assign(pixels.begin(), pixels.end());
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
    _sketchZeroPos = sketchLocalPos * static_cast<float>(pixelsPerUnit) - size / 2.f;
    _sketchZeroPos.x += GetNode()->LocalPosition().x;
}

void ScratchSurface::SketchClear(float time) {
    Tweens::Fade(Sheet(), FinishedAlpha(), time);
    _isTouchEnable = false;
}

void ScratchSurface::Update() {
    if (InputManager::Instance()->Pause()) {
        isTouchReady = false;
        return;
    }
    if (!_isTouchEnable) return;

    if (isTouchReady) {
        if (Vorla::Module::Input::Util::IsMouseOverUI()) return;
        isTouchReady = false;
        _bTouched = true;
        _prevTouchPos = StrokePoint();
    } else if (Input::PointerUp()) {
        _bTouched = false;
    } else if (_bTouched && Input::PointerHeld()) {
        TouchMoved();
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

    const int stamps = static_cast<int>(distance / pixelGap);
    PixelRect stroked;
    for (int i = 0; i < stamps; ++i) {
        stroked = stroked.Including(
            Draw(Lerp(_prevTouchPos, current, static_cast<float>(i) / static_cast<float>(stamps)) -
                 _sketchZeroPos));
    }
    stroked = stroked.Including(Draw(current - _sketchZeroPos));
    // Only what the brush went over goes up to the graphics card, not the whole sheet.
    sketchTexture2->Apply(stroked);
    _prevTouchPos = current;
    if (eraseCompleteProgress <= (isScratch ? EraseProgress() : 1 - EraseProgress())) OnComplete();
}

PixelRect ScratchSurface::Draw(Vec2 point) {
    const Texture& brush = *brushTexture;
    Texture& sheet = *sketchTexture2;
    const int left = static_cast<int>(point.x) - brush.Width() / 2;
    const int bottom = static_cast<int>(point.y) - brush.Height() / 2;
    const int right = std::min(left + brush.Width(), sheet.Width());
    const int top = std::min(bottom + brush.Height(), sheet.Height());

    const int before = curErasedPixel;
    for (int y = std::max(bottom, 0); y < top; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            const Pixel picture = sketchColor[x + y * sheet.Width()];
            if (Rub(sheet.At(x, y), picture, brush.At(x - left, y - bottom))) ++curErasedPixel;
        }
    }
    if (curErasedPixel != before) OnRubbed();
    return PixelRect{left, bottom, brush.Width(), brush.Height()}.Intersection(sheet.Whole());
}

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
