#include "engine/render/gl/frame_renderer.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

namespace Engine {

namespace {

/// Within the changed areas, the stencil starts at 0 in a frame with masks, and each set of masks writes a
/// value above the ones before, from 1 to `kStencilValues`, so that "outside the masks" is "below the latest
/// value".
constexpr int kStencilValues = 127;

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0, 1);
})";

// Full precision: without a graphics card, medium precision is the slower one.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
)";

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const std::string& fragmentMain) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentHead + ("void main() {" + fragmentMain + "}"));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 512> reason = {};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver rejects a shader: ") + reason.data());
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Describe(GLuint attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void Scissor(const Rect& area) {
    const glm::ivec2 corner(area.min);
    const glm::ivec2 size(area.Size());
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// For the bound framebuffer, which keeps `what`.
void CheckComplete(const char* what, glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw std::runtime_error(std::string("the graphics driver cannot keep ") + what + " of " +
                             std::to_string(size.x) + "x" + std::to_string(size.y));
}

void SetSampling(GLuint sampler, GLint filter) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

FrameRenderer::FrameRenderer() {
    UseProgram(kTextured);  // Every scene needs this one, and the first link also starts the shader compiler.
    glGenBuffers(_buffers.size(), _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    Describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glStencilMask(0xff);
    glGenSamplers(1, &_pageItself);
    SetSampling(_pageItself, GL_LINEAR);
    glGenSamplers(1, &_nearest);
    SetSampling(_nearest, GL_NEAREST);
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _keepsWindowPicture =
        name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

FrameRenderer::~FrameRenderer() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(_attachments.size(), _attachments.data());
    DropScene();
    glDeleteBuffers(_buffers.size(), _buffers.data());
    glDeleteSamplers(1, &_pageItself);
    glDeleteSamplers(1, &_nearest);
    for (const GLuint program : _programs) glDeleteProgram(program);
}

int FrameRenderer::Draw(const DrawList& exact, float tolerance) {
    KeepFrame(glm::ivec2(exact.ScreenSize()));
    _plan.keepsToAScreen = keepsToAScreen;
    const FramePlan::Step& step = _plan.Plan(exact, tolerance);
    const bool intoScene = step.target == FramePlan::Target::Scene && !step.redrawn.empty();
    if (step.keepsWindow || step.restoresWindow || intoScene || !step.veiled.empty()) KeepScene();
    if (step.keepsWindow) KeepWindow();
    _changed = step.restoresWindow || (!step.redrawn.empty() && !intoScene) || !step.veiled.empty();
    int calls = 0;
    if (step.restoresWindow) {
        // A clear veil copies the scene.
        ShowVeiled(std::array{Rect{Vec2(0), Vec2(_size)}}, Pixel());
        ++calls;
    }
    if (!step.redrawn.empty()) {
        if (intoScene) glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
        calls += Redraw(*step.drawn, step.redrawn);
        if (intoScene) glBindFramebuffer(GL_FRAMEBUFFER, Window());
    }
    if (!step.veiled.empty()) {
        ShowVeiled(step.veiled, step.veil);
        ++calls;
    }
    // Between fades, its memory is better spent on pictures.
    if (!_plan.Veiled()) DropScene();
    const Vec2 screen = glm::max(exact.ScreenSize(), Vec2(1));
    _screensShaded = countsShading ? _plan.ShadedPixels() / (screen.x * screen.y) : 0;
    return calls;
}

// Only the changed pixels are shaded, and each batch is one draw call at most: its triangles have been cut
// to the changed rectangles, so neither a scissor nor a stencil has to keep the rest of the frame as it was.
int FrameRenderer::Redraw(const DrawList& frame, std::span<const Rect> changed) {
    _textures.Prepare(frame);
    const RedrawGeometry& geometry = _plan.Geometry();
    Upload(geometry.Vertices(), geometry.Indices());
    const bool masked =
        std::ranges::any_of(frame.Batches(), [](const Batch& batch) { return batch.stencil != 0; });
    Clear(changed, (frame.CoversScreen() ? 0 : GL_COLOR_BUFFER_BIT) | (masked ? GL_STENCIL_BUFFER_BIT : 0));
    _stencilRound = 0;
    int calls = 0;
    for (size_t number = 0; number < frame.Batches().size(); ++number) {
        const Batch& batch = frame.Batches()[number];
        const RedrawGeometry::Run& run = geometry.Runs()[number];
        if (run.indexCount == 0) continue;
        SetStencil(batch, changed);
        SetEnabled(GL_BLEND, batch.kind != Batch::Kind::Opaque);
        UseProgram(ProgramFor(batch));
        if (batch.texture) {
            _textures.Bind(batch.texture);
            // A picture drawn nearer its size reads the page itself: the level of detail that the smaller
            // copies call for is then not worked out for every pixel.
            const bool pageItself = !batch.reduced && ProgramFor(batch) == kTextured;
            glBindSampler(0, pageItself ? _pageItself : 0);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       Offset(run.firstIndex * sizeof(uint32_t)));
        ++calls;
    }
    return calls;
}

// One unblended pass: scene * (1 - alpha) + colour, as the veil would be blended over the scene.
void FrameRenderer::ShowVeiled(std::span<const Rect> areas, Pixel veil) {
    constexpr std::array<uint32_t, 6> kCorners = {0, 1, 2, 0, 2, 3};
    _veiledVertices.clear();
    _veiledIndices.clear();
    const Vec2 size(_size);
    for (const Rect& area : areas) {
        const auto first = static_cast<uint32_t>(_veiledVertices.size());
        for (const Vec2 corner :
             {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)})
            _veiledVertices.push_back({corner, corner / size, veil});
        for (const uint32_t corner : kCorners) _veiledIndices.push_back(first + corner);
    }
    Upload(_veiledVertices, _veiledIndices);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    UseProgram(kVeiled);
    glBindTexture(GL_TEXTURE_2D, _scenePicture);
    glBindSampler(0, _nearest);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_veiledIndices.size()), GL_UNSIGNED_INT, Offset(0));
    // The scene's picture is drawn into next, and must not be read meanwhile.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void FrameRenderer::Clear(std::span<const Rect> changed, unsigned buffers) {
    if (buffers == 0) return;
    glClearStencil(0);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : changed) {
        Scissor(area);
        glClear(buffers);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The software renderer keeps the window's picture between frames, where copying a frame costs as much as
// drawing it: the window's own buffer is then the kept frame. Other drivers may hand out another buffer each
// frame, and copy quickly: they draw into a frame of their own, which is copied to the window to be shown.
void FrameRenderer::KeepFrame(glm::ivec2 size) {
    if (size == _size && (_keepsWindowPicture || _framebuffer != 0)) return;
    _size = size;
    glViewport(0, 0, size.x, size.y);
    _plan.Forget();
    if (_keepsWindowPicture) return;
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(_attachments.size(), _attachments.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](size_t index, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, _attachments[index]);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _attachments[index]);
    };
    attach(1, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    attach(0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    CheckComplete("a frame", size);
}

void FrameRenderer::KeepScene() {
    if (_sceneFramebuffer != 0 && _sceneSize == _size) return;
    if (_sceneFramebuffer == 0) {
        glGenFramebuffers(1, &_sceneFramebuffer);
        glGenTextures(1, &_scenePicture);
        glGenRenderbuffers(1, &_sceneStencil);
    }
    _sceneSize = _size;
    glBindTexture(GL_TEXTURE_2D, _scenePicture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _sceneStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scenePicture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _sceneStencil);
    CheckComplete("a scene", _size);
    glBindFramebuffer(GL_FRAMEBUFFER, Window());
}

// By way of memory: the software renderer's blit keeps for good a hold on the texture that was drawn with
// last, a whole page of pictures a fade, and a copy within the graphics card, once a fade, saves little
// elsewhere.
void FrameRenderer::DropScene() {
    if (_sceneFramebuffer == 0) return;
    glDeleteFramebuffers(1, &_sceneFramebuffer);
    glDeleteTextures(1, &_scenePicture);
    glDeleteRenderbuffers(1, &_sceneStencil);
    _sceneFramebuffer = _scenePicture = _sceneStencil = 0;
}

void FrameRenderer::KeepWindow() {
    std::vector<Pixel> pixels(static_cast<size_t>(_size.x) * _size.y);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, _scenePicture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void FrameRenderer::Show() {
    if (_keepsWindowPicture) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

FrameRenderer::Program FrameRenderer::ProgramFor(const Batch& batch) {
    if (batch.kind == Batch::Kind::Hole) return kHole;
    if (batch.kind == Batch::Kind::Mask) return kMask;
    return batch.texture ? kTextured : kPlain;
}

// Each is linked at its first use, so that the first picture waits for one only.
void FrameRenderer::UseProgram(Program program) {
    // A mask is blended in as a clear colour, which leaves the picture as it is. A picture reads its
    // texture's smaller copies, where it has them, only once it is drawn at less than half a pixel for each
    // of the texture's: whatever is drawn nearer its size is as sharp as ever.
    constexpr std::array<const char*, kProgramCount> kBodies{
        "pixel = color;",
        "pixel = color * texture(picture, uv, -1.0);",
        "pixel = color * (1.0 - texture(picture, uv).a);",
        "if (texture(picture, uv).a < 0.5) discard; pixel = vec4(0);",
        "pixel = texture(picture, uv) * (1.0 - color.a) + color;",
    };
    if (_programs[program] == 0) _programs[program] = Link(kBodies[program]);
    glUseProgram(_programs[program]);
    if (std::exchange(_programSizes[program], _size) == _size) return;
    glUniform2f(glGetUniformLocation(_programs[program], "screen"), static_cast<float>(_size.x),
                static_cast<float>(_size.y));
}

void FrameRenderer::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// Each set of masks writes a value above those before it, so the stencil is cleared only when the values run
// out.
void FrameRenderer::SetStencil(const Batch& batch, std::span<const Rect> changed) {
    SetEnabled(GL_STENCIL_TEST, batch.stencil != 0);
    if (batch.stencil == 0) return;
    const int round = batch.stencil / kStencilValues;
    if (std::exchange(_stencilRound, round) != round) Clear(changed, GL_STENCIL_BUFFER_BIT);
    const bool writes = batch.kind == Batch::Kind::Mask;
    const int value = 1 + batch.stencil % kStencilValues;
    const bool inside = batch.masking == MaskInteraction::VisibleInside && !writes;
    glStencilFunc(inside ? GL_EQUAL : GL_GREATER, value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void FrameRenderer::Finish() {
    glFinish();
}

TexturePtr FrameRenderer::ReadBack() const {
    TexturePtr picture = Texture::Create(_size.x, _size.y);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->Pixels().data());
    return picture;
}

bool FrameRenderer::SavePng(const std::filesystem::path& file) const {
    const TexturePtr picture = ReadBack();
    const int stride = picture->Width() * static_cast<int>(sizeof(Pixel));
    const Pixel* topRow = &picture->At(0, picture->Height() - 1);
    stbi_write_force_png_filter = 1;  // Trying every filter on every row takes longer than it is worth.
    return stbi_write_png(file.c_str(), picture->Width(), picture->Height(), sizeof(Pixel), topRow,
                          -stride) != 0;
}

}  // namespace Engine
