#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using namespace Engine;

/// An empty world seen by one camera, drawn offscreen at 1280x720 and waited for.
struct Stage {
    Stage() { Node::Create("Camera")->Add<Camera>(); }

    void Draw() {
        renderer.Draw(builder.Build());
        renderer.Finish();
    }

    World world;
    Window window{{.width = 1280, .height = 720, .offscreen = true}};
    FrameRenderer renderer;
    FrameBuilder builder;
};

/// A painting sheet of 1560x556 in straight alpha, drawn each frame, into which a brush of 64x64 paints.
/// The argument says what is applied: 0 nothing, 1 the brush's square, 2 the whole sheet.
void LiveTextureFrame(benchmark::State& state) {
    Stage stage;
    const TexturePtr sheet = Texture::Create(1560, 556);
    Node::Create("Sheet")->Add<SpriteRenderer>(Sprite::FromTexture(sheet));
    stage.Draw();
    int stroke = 0;
    for (auto _ : state) {
        const PixelRect brush{stroke * 16 % 1400, 200, 64, 64};
        for (int y = brush.y; y < brush.y + brush.height; ++y) {
            for (int x = brush.x; x < brush.x + brush.width; ++x) sheet->At(x, y) = {200, 80, 40, 180};
        }
        if (state.range(0) == 1) sheet->Apply(brush);
        if (state.range(0) == 2) sheet->Apply();
        stage.Draw();
        ++stroke;
    }
    state.SetLabel(std::array{"unchanged", "brush", "whole"}[state.range(0)]);
}
BENCHMARK(LiveTextureFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// Two view cones of 181 rays, refilled every frame, over an opaque backdrop. The argument: 0 without the
/// cones, 1 with them; and only the draw list is built, or the frame is drawn too.
template <bool kDraws>
void ViewConeMeshes(benchmark::State& state) {
    Stage stage;
    auto* backdrop = Node::Create("Backdrop")
                         ->Add<SpriteRenderer>(
                             Sprite::FromTexture(Texture::Create(1, 1, {Pixel{90, 160, 90, 255}}), 1.f / 16));
    backdrop->sortingOrder = -1;
    std::vector<MeshRenderer*> cones;
    for (const float x : {-3.f, 3.f}) {
        auto* cone = Node::Create("Cone", nullptr, {x, 0})->Add<MeshRenderer>();
        cone->color = Color::Hex(0xfff4b0).WithAlpha(0.4f);
        cone->sortingOrder = 15;
        cone->SetEnabled(state.range(0) == 1);
        cones.push_back(cone);
    }
    constexpr int kRays = 181;
    float sweep = 0;
    for (auto _ : state) {
        for (MeshRenderer* cone : cones) {
            cone->vertices.assign(kRays + 1, {});
            cone->triangles.clear();
            for (int ray = 0; ray < kRays; ++ray) {
                const float reach = 4 + std::sin(sweep + static_cast<float>(ray) / 9);
                cone->vertices[ray + 1].position =
                    Direction(45 - static_cast<float>(ray) / 2 + sweep) * reach;
                if (ray > 0) cone->triangles.insert(cone->triangles.end(), {0, ray, ray + 1});
            }
        }
        if constexpr (kDraws) {
            stage.Draw();
        } else {
            benchmark::DoNotOptimize(stage.builder.Build().Vertices().size());
        }
        sweep += 0.5f;
    }
}
BENCHMARK(ViewConeMeshes<false>)->Name("ViewConeMeshesBuilt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ViewConeMeshes<true>)->Name("ViewConeMeshesDrawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A page of 2048x2048 drawn at a quarter of its size, so that it needs smaller copies, which are made
/// anew each time: what a page costs the first time that it is drawn small, on top of its upload.
/// The argument: 0 drawn at its size, which makes none, 1 drawn small.
void SmallerCopies(benchmark::State& state) {
    Stage stage;
    const TexturePtr page = Texture::Create(2048, 2048, std::vector<Pixel>(2048 * 2048, {120, 60, 30, 200}),
                                            Texture::Alpha::Premultiplied);
    auto* shown = Node::Create("Page")->Add<SpriteRenderer>(Sprite::FromTexture(page));
    shown->GetNode()->SetLocalScale(state.range(0) == 1 ? 0.25f : 1);
    for (auto _ : state) {
        page->Apply();
        stage.Draw();
    }
    state.SetLabel(state.range(0) == 1 ? "small" : "at its size");
}
BENCHMARK(SmallerCopies)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
