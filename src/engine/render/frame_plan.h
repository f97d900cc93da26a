#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/redraw_geometry.h"

namespace Engine {

/// The colour of the frame's veil, premultiplied, if it has one: a plain, unmasked rectangle over the whole
/// screen, blended normally and less than opaque, in front of everything else, as a fade is. Through it
/// the scene beneath shows as `scene * (1 - alpha) + colour`.
std::optional<Pixel> VeilOf(const DrawList& frame);

/// Decides, without GL, what of each frame is drawn where: what the window, or the renderer that draws into
/// it, does with a frame. Only what differs from the frame before is redrawn (see `Damage`).
///
/// While a veil is drawn, its every change changes every pixel, but the scene beneath need not be drawn
/// again for it: the scene, the frame without its veil, is kept in a picture of its own, redrawn where it
/// changes, and the window shows it veiled in one unblended pass, a screen. Entering a veil, the scene's
/// picture starts as a copy of the window; leaving one, the window is copied back from it, and then what
/// differs is drawn there as ever. A step, the plan of one frame, shades about a screen at most: when the
/// scene and the veil both change, it either brings the scene's picture up to date or shows it veiled, and
/// the next step does the other. A veil that holds still and a scene that changes little are done in one
/// step.
class FramePlan {
public:
    enum class Target { Window, Scene };

    /// What a step does, in this order.
    struct Step {
        /// The window is copied into the scene's picture.
        bool keepsWindow = false;
        /// The scene's picture is copied into the window.
        bool restoresWindow = false;
        /// `Geometry()`, from `drawn`, is drawn into the target within these rectangles, when there are any.
        Target target = Target::Window;
        const DrawList* drawn = nullptr;
        std::vector<Rect> redrawn;
        /// These rectangles of the window show the scene's picture under `veil`.
        std::vector<Rect> veiled;
        Pixel veil;
    };

    /// Whether a step keeps to about a screen, leaving the rest of what a veil calls for to the next one.
    /// Without, each frame is shown as it is, as exact drawing needs.
    bool keepsToAScreen = true;

    /// What to do with `frame`, which may hold slow motion back by a `tolerance` (see `Damage::Compare`).
    /// It holds until the next call, as long as `frame` does.
    const Step& Plan(const DrawList& frame, float tolerance = 0);
    /// What is redrawn, cut to `Step::redrawn`.
    const RedrawGeometry& Geometry() const { return _geometry; }
    /// The screen pixels that the last step shades.
    double ShadedPixels() const;
    /// The next step draws everything: neither the window nor the scene's picture holds what it held.
    void Forget();
    /// Whether the scene's picture is in use: the last frame had a veil.
    bool Veiled() const { return _veiled; }

private:
    void Redraw(const DrawList& frame, float tolerance, Target target);
    void ShowVeiled(std::span<const Rect> areas);

    Damage _damage;
    RedrawGeometry _geometry;
    /// The frame without its veil.
    DrawList _scene;
    /// Whether the last frame had a veil, and so the damage is measured against the scene's picture.
    bool _veiled = false;
    /// The veil that the window shows over the scene's picture as it is, if it does.
    std::optional<Pixel> _shown;
    /// Whether the last step brought the scene's picture up to date and left showing it to this one.
    bool _owesShowing = false;
    Step _step;
};

}  // namespace Engine
