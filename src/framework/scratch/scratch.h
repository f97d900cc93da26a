#pragma once

#include "framework/scratch/scratch_surface.h"

/// Rubbing reveals the picture.
class Scratch : public ScratchSurface {
public:
    /// Turns the sheet into the sprite mask of its node, so that rubbing reveals other sprites.
    void SetMask();

    /// After each move of a stroke that revealed something: the place for a rubbing sound.
    Event<> PlaySound;
    /// On completion the first fade in, and then the second fade out.
    std::vector<Ref<SpriteRenderer>> fadeInSuccessImgList;
    std::vector<Ref<SpriteRenderer>> fadeOutSuccessImgList;

protected:
    void PrepareSheet() override;
    bool Reaches(Pixel brush) const override;
    bool Rub(Pixel& shown, Pixel picture) const override;
    void OnRubbed() override { PlaySound.Invoke(); }
    void OnComplete() override;
    float FinishedAlpha() const override { return 1; }
};

/// A `Scratch` that counts from nothing at every start, while what was revealed stays.
class TendraScratch : public Scratch {
public:
    void SketchStart() override;
};

/// Rubbing erases the picture.
class ScratchRemove : public ScratchSurface {
public:
    /// On completion the first of them fades in.
    std::vector<Ref<SpriteRenderer>> fadeSuccessImgList;
    /// From the last stroke to `onPaintComplete`.
    float clearTime = 1.5f;

protected:
    void PrepareSheet() override {}
    bool Reaches(Pixel brush) const override { return brush.a > 0; }
    bool Rub(Pixel& shown, Pixel picture) const override;
    void OnComplete() override;
    float FinishedAlpha() const override { return 0; }

private:
    /// While it is pending, further strokes do not complete the sheet again.
    Tween _report;
};
