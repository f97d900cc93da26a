#pragma once

#include <array>
#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine {

/// Draws draw lists with OpenGL ES 3. Make it after the window, and let it go before the window does.
/// It throws `std::runtime_error` when the graphics driver rejects a shader.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Returns the number of draw calls. Throws `std::runtime_error` when the graphics driver rejects a
    /// shader.
    int Draw(const DrawList& frame);
    /// Waits until the picture is complete, for measuring.
    void Finish();

    /// These read what was last drawn, and must come before the window presents it.
    TexturePtr ReadBack() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    void Upload(const DrawList& frame);
    void SetStencil(const Batch& batch);

    enum Program { kPlain, kTextured, kHole, kMask, kProgramCount };
    static Program ProgramFor(const Batch& batch);
    void UseProgram(Program program);

    std::array<unsigned, kProgramCount> _programs = {};
    /// The screen size that each program was last told.
    std::array<glm::ivec2, kProgramCount> _programSizes = {};
    std::array<unsigned, 2> _buffers = {};
    TextureCache _textures;
    glm::ivec2 _size{0};
    int _stencilRound = -1;
};

}  // namespace Engine
