#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine {

/// Draws draw lists with OpenGL ES 3. Make it after the window, and let it go before the window does.
/// It throws `std::runtime_error` when the graphics driver rejects a shader.
///
/// It keeps the picture, and redraws only where a draw list differs from the one before: a scene that holds
/// still costs next to nothing. Beneath a veil it keeps the scene in a picture of its own (see `FramePlan`).
/// `Show` puts the kept frame in the window.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Returns the number of draw calls. Throws `std::runtime_error` when the graphics driver rejects a
    /// shader. A `tolerance` lets what moves by less than that many pixels wait until it has moved further
    /// (see `Damage::Compare`).
    int Draw(const DrawList& frame, float tolerance = 0);
    /// Whether the last `Draw` changed the picture.
    bool Changed() const { return _changed; }
    /// The pixels that the last `Draw` shaded, in screens, when it counts them: counting takes time.
    double ScreensShaded() const { return _screensShaded; }
    bool countsShading = false;
    /// Whether a `Draw` keeps to about a screen, leaving some of what a veil calls for to the next one (see
    /// `FramePlan`). Without, each frame is drawn as it is.
    bool keepsToAScreen = true;
    /// Whether the last `Draw` kept the scene beneath a veil: a fade is under way.
    bool Veiled() const { return _plan.Veiled(); }
    /// Puts the kept frame in the window, to be presented.
    void Show();
    /// The next `Draw` draws everything.
    void Forget() { _plan.Forget(); }
    /// Waits until the picture is complete, for measuring.
    void Finish();

    /// These read what was last drawn, and must come before the window presents it.
    TexturePtr ReadBack() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    void KeepFrame(glm::ivec2 size);
    /// Makes the scene's picture, of the kept frame's size.
    void KeepScene();
    void DropScene();
    /// The framebuffer that holds the kept frame.
    unsigned Window() const { return _keepsWindowPicture ? 0 : _framebuffer; }
    /// Copies the kept frame into the scene's picture.
    void KeepWindow();
    /// Draws the plan's geometry, from `frame`, within `changed`: returns the draw calls.
    int Redraw(const DrawList& frame, std::span<const Rect> changed);
    /// Shows the scene's picture under the veil, within these areas of the window.
    void ShowVeiled(std::span<const Rect> areas, Pixel veil);
    /// Clears those of the buffers (GL bits) within the changed rectangles.
    void Clear(std::span<const Rect> changed, unsigned buffers);
    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void SetStencil(const Batch& batch, std::span<const Rect> changed);

    enum Program { kPlain, kTextured, kHole, kMask, kVeiled, kProgramCount };
    static Program ProgramFor(const Batch& batch);
    void UseProgram(Program program);

    std::array<unsigned, kProgramCount> _programs = {};
    /// The screen size that each program was last told.
    std::array<glm::ivec2, kProgramCount> _programSizes = {};
    std::array<unsigned, 2> _buffers = {};
    /// Reads a texture without its smaller copies.
    unsigned _pageItself = 0;
    /// Reads a pixel as it is.
    unsigned _nearest = 0;
    /// The kept frame: a framebuffer with its colour and stencil.
    unsigned _framebuffer = 0;
    std::array<unsigned, 2> _attachments = {};
    /// The scene beneath a veil: a framebuffer with a texture and a stencil, made when first needed.
    unsigned _sceneFramebuffer = 0;
    unsigned _scenePicture = 0;
    unsigned _sceneStencil = 0;
    glm::ivec2 _sceneSize{0};
    FramePlan _plan;
    /// The corners of the veiled areas.
    std::vector<Vertex> _veiledVertices;
    std::vector<uint32_t> _veiledIndices;
    /// Whether the window's own buffer keeps the frame, rather than a framebuffer of the renderer's.
    bool _keepsWindowPicture = false;
    bool _changed = false;
    TextureCache _textures;
    glm::ivec2 _size{0};
    int _stencilRound = -1;
    double _screensShaded = 0;
};

}  // namespace Engine
