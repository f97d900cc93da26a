#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "framework/gestures/finger.h"

/// A sheet that the child rubs: a brush is stamped along the finger's path until enough of the picture is
/// done. The sheet is the sprite renderer of the node's first child. scratch.h has the kinds, which say what
/// a stamp does to a pixel.
class ScratchSurface : public Component {
public:
    /// Prepares the sheet from `sketchTexture`. It takes no strokes yet.
    void SketchInit();
    /// Lets strokes begin, until the sheet is complete.
    virtual void SketchStart() { SetTouchEnable(true); }
    void SetTouchEnable(bool isEnable) { _isTouchEnable = isEnable; }
    /// Ends the rubbing, and fades the sheet to its finished look.
    void SketchClear(float time);
    /// Ends the rubbing and lets go of the sheet's pixels, once it is no longer shown. `SketchInit` makes
    /// them again.
    void SketchRelease();
    /// The share of the picture's pixels that have been rubbed.
    float EraseProgress() const {
        return static_cast<float>(curErasedPixel) / static_cast<float>(_whiteColorCnt);
    }

    struct Crop {
        int x;
        int y;
        int width;
        int height;
        /// Made opaque, row by row.
        std::vector<Pixel> pixels;
    };
    /// Copies to the sheet what the brush could cover between two picture pixels.
    Crop CropColor(std::span<const Pixel> originColor, Vec2 p1, Vec2 p2);

    /// The picture. The sheet reads it while it is rubbed, so it stays as it is until the next `SketchInit`.
    TexturePtr sketchTexture;
    /// What the sheet shows; made by `SketchInit`.
    TexturePtr sketchTexture2;
    Vec2 sketchLocalPos{0};
    int sketchOrder = 0;
    /// False for mask mode, in which the picture's transparent surroundings are what can be painted.
    bool isScratch = true;

    TexturePtr brushTexture;
    int brushRadius = 50;
    /// When set, strokes follow it instead of the finger.
    Ref<Node> brushPosition;
    int pixelsPerUnit = 100;
    /// The distance between stamps, in pixels.
    float pixelGap = 13;

    float eraseCompleteProgress = 0.85f;
    /// Whether the success images fade when it is complete.
    bool clearWhenSusscess = true;
    Event<> onPaintComplete;
    /// The owner sets it when the sheet is pressed, and a stroke begins.
    bool isTouchReady = false;

protected:
    void Update() override;

    /// Gives `sketchTexture2` its look before the first stroke; it holds the picture's pixels then.
    virtual void PrepareSheet() = 0;
    /// Whether a pixel of the brush rubs the sheet under it.
    virtual bool Reaches(Pixel brush) const = 0;
    /// Rubs one pixel of the sheet, under the brush. True when that counts as progress.
    virtual bool Rub(Pixel& shown, Pixel picture) const = 0;
    /// After a stroke's move that made progress.
    virtual void OnRubbed() {}
    virtual void OnComplete() = 0;
    virtual float FinishedAlpha() const = 0;

    SpriteRenderer* Sheet() const { return GetNode()->Child(0)->Get<SpriteRenderer>(); }
    void Measure();

    /// The picture's pixels, as the strokes read them: `sketchTexture` itself, or in mask mode a copy with
    /// the transparent and the opaque swapped.
    TexturePtr sketchColor;
    int curErasedPixel = 0;

private:
    /// The runs of the brush's pixels that reach the sheet, row by row from the bottom.
    struct BrushRun {
        int row;
        int from;
        int to;
    };

    Vec2 StrokePoint() const;
    void TouchMoved();
    /// Stamps the brush at each of `points`; gives the pixels that it covered. Where stamps overlap, each
    /// pixel is rubbed once.
    PixelRect Draw(std::span<const Vec2> points);

    bool _isTouchEnable = false;
    /// The finger of a stroke, from the press that the owner tells with `isTouchReady`.
    Finger _finger;
    Vec2 _prevTouchPos{0};
    /// Where the picture's first pixel lies among the strokes.
    Vec2 _sketchZeroPos{0};
    int _whiteColorCnt = 0;
    std::vector<BrushRun> _brushRuns;
    /// Which pixels of the stroke's rectangle the stamps cover, kept from move to move.
    std::vector<uint8_t> _covered;
    std::vector<Vec2> _stamps;
};
