#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Graphic;

/// The root of an interface. It keeps its node in front of the camera, scaled so that everything below is
/// measured in design pixels, and draws all of it in tree order at its own `sortingOrder`. Sprites and
/// skeletons may be among it, at a scale of 100. Its node needs a `RectTransform`.
class Canvas : public Renderer {
public:
    /// When there is none, the main camera; without that either, the canvas covers the window.
    Ref<Camera> worldCamera;

    /// The active canvases, the frontmost first.
    static std::vector<Canvas*> FrontToBack();

    Vec2 Size() const { return RectOf(this)->Size(); }
    /// Screen pixels to the design pixel.
    float ScaleFactor() const { return _scaleFactor; }
    /// As it was when the canvas was last placed, so that it matches what is on the screen.
    const Affine& WorldToScreen() const { return _worldToScreen; }

    /// Places the canvas and lays it out now. It does so by itself at the end of each frame.
    void Refresh();

    /// The frontmost graphic that catches the pointer there, or null.
    Graphic* Raycast(Vec2 screenPoint) const;

    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return !ShownBy(); }
    bool DrawsChildren() const override { return true; }
    /// After whatever moves the camera.
    int ExecutionOrder() const override { return 1000; }

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    const Camera* ShownBy() const { return worldCamera ? worldCamera.Get() : Camera::Main(); }
    void DrawNode(const Node* node, float alpha, DrawList& list) const;

    float _scaleFactor = 1;
    Affine _worldToScreen;
};

/// Scales the canvas on its node with the screen. Without one, a design pixel is a screen pixel.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    /// 0 keeps the reference's width and 1 its height. Unset, all of the reference always fits.
    std::optional<float> matchWidthOrHeight;

    float ScaleFor(Vec2 pixels) const;
};

/// Fades everything on its node and below as one.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// What is on its node and below shows, and can be touched, only inside the node's rectangle.
class RectClip : public Component {};

}  // namespace Engine
