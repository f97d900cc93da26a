#include "engine/render/redraw_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/convex_cut.h"

namespace Engine {
namespace {

/// The area of the frame's triangles within `area`, each batch inside its clip.
double CoveredPixels(const DrawList& frame, const Rect& area) {
    double pixels = 0;
    for (const Batch& batch : frame.Batches()) {
        for (size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
            CutPolygon<Vec2> polygon{};
            for (size_t corner = 0; corner < 3; ++corner)
                polygon[corner] = frame.Vertices()[frame.Indices()[index + corner]].position;
            const size_t count = CutToRect(
                polygon, 3, batch.clip.Intersection(area), [](Vec2& corner) -> Vec2& { return corner; },
                [](Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); });
            double twice = 0;
            for (size_t i = 0; i < count; ++i) {
                const Vec2 a = polygon[i];
                const Vec2 b = polygon[(i + 1) % count];
                twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            }
            pixels += std::abs(twice) / 2;
        }
    }
    return pixels;
}

double AreaOf(const RedrawGeometry& cut, const RedrawGeometry::Run& run) {
    double twice = 0;
    for (size_t index = run.firstIndex; index < run.firstIndex + run.indexCount; index += 3) {
        const Vec2 a = cut.Vertices()[cut.Indices()[index]].position;
        const Vec2 b = cut.Vertices()[cut.Indices()[index + 1]].position;
        const Vec2 c = cut.Vertices()[cut.Indices()[index + 2]].position;
        twice += std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                          static_cast<double>(c.x - a.x) * (b.y - a.y));
    }
    return twice / 2;
}

// What is cut must cover exactly what the frame covers within the areas, lie only in them, and carry the
// texture as the whole triangles did.
TEST(RedrawGeometryTest, EachBatchIsCutToTheAreasAndRectanglesStayRectangles) {
    DrawList frame;
    frame.Begin({200, 100});
    const Sprite picture = Sprite::FromTexture(Texture::Create(8, 8), 1, Vec2(0));
    const Rect pictureArea = {{10, 10}, {90, 50}};
    frame.AddStretched(picture, pictureArea, {});
    frame.AddStretched({}, {{-20, -20}, {20, 20}}, Affine::Of({150, 50}, 30), Color::Hex(0xff0000));
    frame.PushClip({{0, 0}, {30, 100}}, {});
    frame.AddStretched({}, {{0, 0}, {200, 100}}, {}, Color::Hex(0x0000ff).WithAlpha(0.5f));
    frame.PopClip();
    ASSERT_EQ(frame.Batches().size(), 3u);

    const std::vector<Rect> areas = {{{0, 0}, {40, 32}}, {{64, 32}, {160, 64}}, {{160, 0}, {200, 40}}};
    RedrawGeometry cut;
    cut.Cut(frame, areas);
    ASSERT_EQ(cut.Runs().size(), frame.Batches().size());
    double within = 0;
    for (const Rect& area : areas) within += CoveredPixels(frame, area);
    double covered = 0;
    for (size_t number = 0; number < frame.Batches().size(); ++number) {
        const RedrawGeometry::Run& run = cut.Runs()[number];
        covered += AreaOf(cut, run);
        for (size_t index = run.firstIndex; index < run.firstIndex + run.indexCount; ++index) {
            const Vertex& corner = cut.Vertices()[cut.Indices()[index]];
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) {
                return area.Intersection(frame.Batches()[number].clip).Contains(corner.position);
            })) << number;
        }
    }
    EXPECT_NEAR(covered, within, 1e-3);
    EXPECT_NEAR(cut.ShadedPixels(), within, 1e-3);

    // The picture reaches two areas: a rectangle in each, its corners in the order of the whole one's.
    const RedrawGeometry::Run& rectangles = cut.Runs()[0];
    ASSERT_EQ(rectangles.indexCount, 12u);
    for (size_t quad = 0; quad < 2; ++quad) {
        const uint32_t* corners = &cut.Indices()[rectangles.firstIndex + quad * 6];
        EXPECT_THAT(std::vector<uint32_t>(corners, corners + 6),
                    testing::ElementsAre(corners[0], corners[0] + 1, corners[0] + 2, corners[0],
                                         corners[0] + 2, corners[0] + 3));
        for (int corner = 0; corner < 4; ++corner) {
            const Vertex& vertex = cut.Vertices()[corners[0] + corner];
            const Vec2 expected = picture.Uv().min + (vertex.position - pictureArea.min) /
                                                         pictureArea.Size() * picture.Uv().Size();
            EXPECT_NEAR(vertex.uv.x, expected.x, 1e-6f);
            EXPECT_NEAR(vertex.uv.y, expected.y, 1e-6f);
        }
    }
    // The turned square lies across two areas, and nothing of the clipped veil outside its clip.
    EXPECT_GT(cut.Runs()[1].indexCount, 6u);
    EXPECT_EQ(cut.Runs()[2].indexCount, 6u);

    // An area round everything leaves what lies within it as it is, and cuts only what its clip cuts.
    const std::vector<Rect> everything = {{{0, 0}, {200, 100}}};
    cut.Cut(frame, everything);
    EXPECT_THAT(std::vector<uint32_t>(cut.Indices().begin(), cut.Indices().begin() + 12),
                testing::ElementsAreArray(frame.Indices().begin(), frame.Indices().begin() + 12));
    EXPECT_EQ(cut.Vertices().size(), frame.Vertices().size() + 4);
}

// An opaque rectangle hides what came before it, and only that: a rectangle beneath it is left as the
// rectangles round it, in whole pixels and with its texture where it was, a triangle wholly beneath it goes,
// and a mask stays for what lies in front.
TEST(RedrawGeometryTest, WhatLiesBeneathACoverIsLeftOut) {
    DrawList frame;
    frame.Begin({200, 100});
    const Sprite picture = Sprite::FromTexture(Texture::Create(8, 8), 1, Vec2(0));
    const Rect pictureArea = {{0, 0}, {200, 100}};
    frame.AddStretched(picture, pictureArea, {});
    frame.AddStretched({}, {{-3, -3}, {3, 3}}, Affine::Of({100.5f, 50}, 30), Color::Hex(0xff0000));
    frame.SetMasks(MaskInteraction::VisibleInside, std::vector<MaskShape>{{picture, Affine::Of({90, 40})}});
    frame.SetMasks(MaskInteraction::None);
    const Rect cover = {{60.4f, 20.5f}, {140.6f, 80.5f}};
    frame.AddStretched({}, cover, {}, Color::Hex(0x0000ff));
    frame.AddStretched({}, {{50, 10}, {150, 90}}, {}, Color::Hex(0x00ff00).WithAlpha(0.5f));
    ASSERT_EQ(frame.Batches().size(), 5u);
    ASSERT_EQ(frame.Covers().size(), 1u);

    RedrawGeometry cut;
    const std::vector<Rect> areas = {{{0, 0}, {200, 100}}};
    cut.Cut(frame, areas);
    const RedrawGeometry::Run& around = cut.Runs()[0];
    EXPECT_EQ(around.indexCount, 4 * 6u);
    const Rect hidden = {{61, 21}, {140, 80}};
    EXPECT_NEAR(AreaOf(cut, around), 200 * 100 - hidden.Size().x * hidden.Size().y, 1e-3);
    for (size_t index = around.firstIndex; index < around.firstIndex + around.indexCount; ++index) {
        const Vertex& corner = cut.Vertices()[cut.Indices()[index]];
        EXPECT_EQ(corner.position, glm::round(corner.position));
        EXPECT_FALSE(glm::all(glm::greaterThan(corner.position, hidden.min)) &&
                     glm::all(glm::lessThan(corner.position, hidden.max)));
        const Vec2 expected = picture.Uv().min + corner.position / pictureArea.Size() * picture.Uv().Size();
        EXPECT_NEAR(corner.uv.x, expected.x, 1e-6f);
        EXPECT_NEAR(corner.uv.y, expected.y, 1e-6f);
    }
    EXPECT_EQ(cut.Runs()[1].indexCount, 0u) << "the turned square beneath";
    EXPECT_EQ(cut.Runs()[2].indexCount, 6u) << "the mask";
    EXPECT_EQ(cut.Runs()[3].indexCount, 6u) << "the cover itself";
    EXPECT_EQ(cut.Runs()[4].indexCount, 6u) << "what lies in front";
}

// What is drawn nearer its size reads the texture itself, without its smaller copies, in a batch of its own
// where it is large; a little of it between what is drawn small joins their batch rather than cost a call.
TEST(DrawListTest, WhatIsDrawnNearItsSizeIsABatchOfItsOwnWhereItIsLarge) {
    DrawList frame;
    frame.Begin({800, 600});
    const Sprite picture = Sprite::FromTexture(Texture::Create(64, 64), 1, Vec2(0));
    for (const float side : {400, 8, 80, 8, 400}) frame.AddStretched(picture, {{0, 0}, {side, side}}, {});
    std::vector<std::pair<bool, size_t>> batches;
    for (const Batch& batch : frame.Batches()) batches.emplace_back(batch.reduced, batch.indexCount);
    EXPECT_THAT(batches,
                testing::ElementsAre(std::pair(false, 6u), std::pair(true, 18u), std::pair(false, 6u)));
}

}  // namespace
}  // namespace Engine
