#include <fstream>

#include "engine/platform/window.h"
#include "engine/render/damage.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/sheet_test.h"

namespace {

/// The process's resident memory now, and the most that it has held since it was last asked.
struct Memory {
    double residentMb = 0;
    double peakMb = 0;
};

Memory TakeMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> memory.peakMb;
        if (word == "VmRSS:") status >> memory.residentMb;
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the peak.
    return {memory.residentMb / 1024, memory.peakMb / 1024};
}

/// The most that any channel of a pixel differs between two pictures of one size. A kept frame is drawn from
/// triangles cut to the changed rectangles, whose new corners may round a texture's reading by a level.
int MostDifference(const Texture& a, const Texture& b) {
    int most = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i];
        const Pixel q = b.Pixels()[i];
        most = std::max(
            {most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return most;
}

constexpr Pixel kWhitePixel = {255, 255, 255, 255};
constexpr Pixel kBlackPixel = {0, 0, 0, 255};
constexpr Pixel kGreenPixel = {0, 255, 0, 255};
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

/// Draws real frames of 8 by 4 units, on white.
class RenderTest : public SheetTest {
protected:
    RenderTest() {
        WriteSheet("t/sheet.svg", R"(
            <g id="square" data-box="-50 -50 100 100"><path d="M-50-50H50V50H-50Z" fill="#fff"/></g>
            <g id="disc" data-box="-60 -60 120 120"><circle r="50" fill="#fff"/></g>
            <g id="corner" data-box="0 -100 100 100"><path d="M0 0V-100L100 0Z" fill="red"/></g>
            <g id="frame" data-box="-50 -50 100 100" data-border="20 10 20 30">
              <path d="M-50-50H50V50H-50Z" fill="red"/><path d="M-30-40H30V20H-30Z" fill="blue"/></g>
            <g id="ball" data-box="-300 -300 600 600" data-scale="0.25"><circle r="280" fill="#00f"/>
              <circle r="60" cx="150" fill="#fff" fill-opacity="0.5"/></g>
            <g id="room" data-box="-780 -480 1560 960" data-scale="0.2">
              <path d="M-900 2H900V-900H-900Z" fill="blue"/><path d="M-900 2H900V900H-900Z" fill="lime"/></g>)");
        EXPECT_THAT(BakeSheets(), testing::IsEmpty());
        camera->orthographicSize = 2;
        renderer.countsShading = true;
    }

    /// Draws the whole frame afresh with `picture` showing `sprite`: what it shaded, in screens, and what it
    /// shows.
    std::pair<double, TexturePtr> DrawAfreshWith(SpriteRenderer* picture, const Sprite& sprite) {
        picture->sprite = sprite;
        renderer.Forget();
        renderer.Draw(builder.Build());
        return {renderer.ScreensShaded(), renderer.ReadBack()};
    }

    SpriteRenderer* Square(Node* parent, Vec2 position, int order, Color color) {
        SpriteRenderer* square = AddPicture(parent, "t/square", position, order);
        square->color = color;
        return square;
    }

    Pixel Seen(Vec2 position) {
        drawCalls = renderer.Draw(builder.Build());
        const glm::ivec2 pixel(camera->WorldToScreen(position));
        return renderer.ReadBack()->At(pixel.x, pixel.y);
    }

    Window window{{.width = 400, .height = 200, .offscreen = true}};
    FrameRenderer renderer;
    FrameBuilder builder;
    Camera* camera = Node::Create("Camera")->Add<Camera>();
    int drawCalls = 0;
};

TEST_F(RenderTest, OrdersGroupsAndTheTreeDecideWhatIsInFront) {
    SpriteRenderer* red = Square(nullptr, {0, 0}, 5, kRed);
    Node* holder = Node::Create("Holder");
    SpriteRenderer* blue = Square(holder, {0, 0}, 5, kBlue);
    Square(holder, {0, 0}, 4, Color::Black());
    EXPECT_EQ(Seen({0, 0}), kBluePixel);
    EXPECT_EQ(drawCalls, 2) << "the background, and one atlas";

    red->sortingOrder = 6;
    EXPECT_EQ(Seen({0, 0}), kRedPixel);
    SortingGroup* group = holder->Add<SortingGroup>(7);
    EXPECT_EQ(Seen({0, 0}), kBluePixel);
    blue->SetEnabled(false);
    EXPECT_EQ(Seen({0, 0}), kBlackPixel);
    holder->SetActive(false);
    EXPECT_EQ(Seen({0, 0}), kRedPixel);
    holder->SetActive(true);
    group->sortingOrder = 0;
    EXPECT_EQ(Seen({0, 0}), kRedPixel);
}

TEST_F(RenderTest, SpritesFlipSliceTileAndBlend) {
    SpriteRenderer* corner = AddPicture(nullptr, "t/corner");
    EXPECT_EQ(Seen({0.7f, 0.1f}), kRedPixel);
    EXPECT_EQ(Seen({0.7f, 0.9f}), kWhitePixel);
    corner->flipX = true;
    EXPECT_EQ(Seen({-0.7f, 0.1f}), kRedPixel);
    EXPECT_EQ(corner->Bounds(), (Rect{{-1, 0}, {0, 1}}));

    corner->flipX = false;
    corner->drawMode = SpriteRenderer::DrawMode::Tiled;
    corner->size = {2.5f, 1};
    EXPECT_EQ(Seen({1.9f, 0.5f}), kWhitePixel);
    EXPECT_EQ(Seen({2.4f, 0.4f}), kRedPixel);
    EXPECT_EQ(Seen({2.6f, 0.1f}), kWhitePixel);

    SpriteRenderer* frame = AddPicture(nullptr, "t/frame");
    frame->drawMode = SpriteRenderer::DrawMode::Sliced;
    frame->size = {6, 3};
    EXPECT_EQ(Seen({2.7f, 1.33f}), kBluePixel);
    EXPECT_EQ(Seen({2.9f, 0}), kRedPixel);
    EXPECT_EQ(Seen({0, -1.3f}), kRedPixel);

    SpriteRenderer* tint = Square(nullptr, {0, 0}, 1, kRed.WithAlpha(0.2f));
    EXPECT_EQ(Seen({0, 0}), (Pixel{51, 0, 204, 255}));
    tint->blend = Blend::Additive;
    EXPECT_EQ(Seen({0, 0}), (Pixel{51, 0, 255, 255}));
}

TEST_F(RenderTest, MasksMoveCombineAndFollowALiveTexture) {
    SpriteRenderer* sheet = Square(nullptr, {0, 0}, 0, kRed);
    sheet->GetNode()->SetLocalScale(10);
    SpriteMask* left = AddMask(nullptr, "t/disc", {-2, 0});
    SpriteMask* right = AddMask(nullptr, "t/disc", {2, 0});
    sheet->ShowInside({left, right});
    Square(nullptr, {2.5f, 0}, 1, kBlue)->ShowOutside({right});
    EXPECT_EQ(Seen({-2, 0}), kRedPixel);
    EXPECT_EQ(Seen({-2.45f, 0.45f}), kWhitePixel);
    EXPECT_EQ(Seen({2.2f, 0}), kRedPixel);
    EXPECT_EQ(Seen({2.8f, 0}), kBluePixel);

    left->GetNode()->SetX(0);
    right->SetEnabled(false);
    EXPECT_EQ(Seen({-2, 0}), kWhitePixel);
    EXPECT_EQ(Seen({0, 0}), kRedPixel);
    EXPECT_EQ(Seen({2.2f, 0}), kBluePixel);

    const TexturePtr painted = Texture::Create(2, 2);
    left->sprite = Sprite::FromTexture(painted, 1);
    EXPECT_EQ(Seen({0.7f, -0.7f}), kWhitePixel);
    painted->At(1, 0) = kWhitePixel;
    painted->Apply();
    EXPECT_EQ(Seen({0.7f, -0.7f}), kRedPixel);
    EXPECT_EQ(Seen({0.7f, 0.7f}), kWhitePixel);
}

TEST_F(RenderTest, WhatShowsOnlyInsideAMaskIsShadedOnlyWithinTheMasksBounds) {
    SpriteRenderer* sheet = Square(nullptr, {0, 0}, 0, kRed);
    sheet->GetNode()->SetLocalScale(10);
    SpriteMask* mask = AddMask(nullptr, "t/disc", {-2, 0});
    sheet->ShowInside({mask});
    const auto pixelAt = [&](const TexturePtr& drawn, Vec2 position) {
        const glm::ivec2 pixel(camera->WorldToScreen(position));
        return drawn->At(pixel.x, pixel.y);
    };

    sheet->SetEnabled(false);
    const double background = DrawAfreshWith(sheet, sheet->sprite).first;
    sheet->SetEnabled(true);

    // The disc's box is a 60 pixel square of the 400 by 200 screen, drawn into the stencil and in red.
    const auto [shaded, drawn] = DrawAfreshWith(sheet, sheet->sprite);
    EXPECT_LT(shaded - background, 0.1);
    EXPECT_EQ(pixelAt(drawn, {-2, 0}), kRedPixel);
    EXPECT_EQ(pixelAt(drawn, {-2.45f, 0.45f}), kWhitePixel);
    EXPECT_EQ(pixelAt(drawn, {2, 0}), kWhitePixel);

    // Scaled to nothing, the mask lets nothing show, and nothing is shaded for it.
    mask->GetNode()->SetLocalScale({1, 0});
    const auto [shadedUnderNothing, drawnUnderNothing] = DrawAfreshWith(sheet, sheet->sprite);
    EXPECT_LT(shadedUnderNothing - background, 0.001);
    EXPECT_EQ(pixelAt(drawnUnderNothing, {-2, 0}), kWhitePixel);
}

TEST_F(RenderTest, ABackdropHidesWhatIsBeneathAndStaysInsideTheViewport) {
    Square(nullptr, {0, 1}, 0, kRed);
    Square(nullptr, {30, 0}, 2, kRed);
    AddPicture(nullptr, "t/room", {0, 0}, 1);
    EXPECT_EQ(Seen({0, 1}), kBluePixel);
    EXPECT_EQ(drawCalls, 1);
    EXPECT_EQ(Seen({0, -1}), kGreenPixel);

    camera->viewport = {{0.25f, 0}, {0.75f, 1}};
    camera->GetNode()->SetX(1);
    EXPECT_EQ(camera->ScreenToWorld({100, 200}), Vec2(-1, 2));
    EXPECT_EQ(camera->WorldToViewport({3, -2}), Vec2(1, 0));
    EXPECT_EQ(Seen({2.9f, 1}), kBluePixel);
    EXPECT_EQ(Seen({3.1f, 1}), kBlackPixel);

    auto* bars = Node::Create("Bars")->Add<Camera>();
    bars->drawsScene = false;
    bars->depth = -1;
    bars->background = kRed;
    EXPECT_EQ(Seen({2.9f, 1}), kBluePixel);
    EXPECT_EQ(Seen({3.1f, 1}), kRedPixel);
}

TEST_F(RenderTest, OverlaysClipAndLieAboveASpotlight) {
    struct Panel : Renderer {
        bool IsOverlay() const override { return true; }
        bool DrawsChildren() const override { return true; }
        void Draw(DrawList& list) override {
            list.PushClip({{0, 0}, {50, 200}}, {});
            list.PushClip({{0, 0}, {400, 100}}, {});
            list.Fill(kBlue);
            list.PopClip();
            list.PopClip();
        }
    };
    Square(Node::Create("Panel")->Add<Panel>()->GetNode(), {1, 0}, 99, kRed);
    auto* spotlight = Node::Create("Spotlight", nullptr, {1, 0})->Add<Spotlight>();
    spotlight->size = {2, 2};
    spotlight->sortingOrder = 50;
    EXPECT_EQ(Seen({-3.5f, -1}), kBluePixel);
    EXPECT_EQ(Seen({1, 0}), kWhitePixel);
    for (const Vec2 dark : {Vec2(-3.5f, 1), {-2.5f, -0.5f}, {1.9f, 0.9f}, {3, 0}, {1, 1.5f}, {1, -1.5f}}) {
        EXPECT_EQ(Seen(dark), kBlackPixel);
    }
    spotlight->GetNode()->SetLocalScale(0);
    EXPECT_EQ(Seen({1, 0}), kBlackPixel);
}

TEST_F(RenderTest, ATrailFollowsItsNodeAndRunsOut) {
    auto* trail = Node::Create("Trail", nullptr, {-2, 0})->Add<TrailRenderer>();
    trail->color = kRed;
    trail->SetWidth(0.4f);
    const auto sweepTo = [&](float x) {
        Tweens::MoveX(trail->GetNode(), x, 0.2f);
        RunFor(0.3f);
    };
    sweepTo(2);
    EXPECT_EQ(Seen({0, 0.1f}), kRedPixel);
    EXPECT_EQ(Seen({0, 0.3f}), kWhitePixel);
    RunFor(0.5f);
    EXPECT_EQ(Seen({0, 0}), kWhitePixel);

    trail->time = -1;
    sweepTo(-2);
    EXPECT_EQ(Seen({0, 0}), kWhitePixel);
}

TEST_F(RenderTest, AMeshThatCodeRefillsSortsAmongSprites) {
    Square(nullptr, {0, 0}, 10, kRed)->GetNode()->SetLocalScale(8);
    Square(nullptr, {1.5f, 0}, 20, kBlue);
    auto* cone = Node::Create("Cone", nullptr, {-1, 0})->Add<MeshRenderer>();
    cone->sortingOrder = 15;
    cone->color = Color::Hex(0x00ff00);
    const auto fan = [cone](float reach) {
        cone->vertices = {MeshVertex{}};
        cone->triangles.clear();
        for (int ray = 0; ray <= 8; ++ray) {
            cone->vertices.push_back({Direction(45 - static_cast<float>(ray) * 11.25f) * reach});
            if (ray > 0) cone->triangles.insert(cone->triangles.end(), {0, ray, ray + 1});
        }
    };
    fan(3);
    EXPECT_EQ(Seen({0.5f, 0}), kGreenPixel);
    EXPECT_EQ(Seen({1.5f, 0}), kBluePixel);
    EXPECT_EQ(Seen({-1, 1}), kRedPixel);
    cone->sortingOrder = 5;
    EXPECT_EQ(Seen({0.5f, 0}), kRedPixel);

    cone->sortingOrder = 15;
    fan(1);
    EXPECT_EQ(Seen({0.5f, 0}), kRedPixel);
    EXPECT_EQ(Seen({-0.5f, 0}), kGreenPixel);
    cone->GetNode()->SetLocalRotation(180);
    EXPECT_EQ(Seen({-0.5f, 0}), kRedPixel);
    cone->color = Color::White();
    for (MeshVertex& corner : cone->vertices) corner.color = kBlue;
    EXPECT_EQ(Seen({-1.5f, 0}), kBluePixel);
}

TEST_F(RenderTest, AFrameRedrawnWhereItChangedIsTheFrameDrawnWhole) {
    SpriteRenderer* moving = Square(nullptr, {-2, 0}, 3, kRed.WithAlpha(0.6f));
    SpriteRenderer* masked = Square(nullptr, {1, 0}, 2, kBlue);
    masked->GetNode()->SetLocalScale(3);
    SpriteMask* mask = AddMask(nullptr, "t/disc", {1.5f, 0});
    masked->ShowInside({mask});
    // Between two changes, and reaching into one: what lies between them is not to be drawn again.
    SpriteRenderer* between = Square(nullptr, {-0.5f, -1.5f}, 4, kRed.WithAlpha(0.5f));
    between->GetNode()->SetLocalScale({4, 1});
    between->ShowOutside({mask});
    const TexturePtr painted = Texture::Create(4, 4);
    Node::Create("Sheet", nullptr, {-3, 1})->Add<SpriteRenderer>(Sprite::FromTexture(painted, 4));
    SpriteRenderer* corner = AddPicture(nullptr, "t/corner", {3, -1}, 1);

    // Whatever the change, the kept frame must come out as a frame drawn from nothing. (Without a graphics
    // card both draw into the window, where each finds the frame that it left.)
    FrameRenderer whole;
    whole.countsShading = true;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a move", [&] { moving->GetNode()->SetX(-1.5f); }},
        {"a tint", [&] { moving->color = kBlue.WithAlpha(0.3f); }},
        {"a turn", [&] { moving->GetNode()->SetLocalRotation(30); }},
        {"a mask that moves", [&] { mask->GetNode()->SetX(0.5f); }},
        {"pixels written",
         [&] {
             painted->At(1, 1) = kGreenPixel;
             painted->Apply({1, 1, 1, 1});
         }},
        {"far apart at once",
         [&] {
             moving->GetNode()->SetLocalPosition({-3, -1.5f});
             corner->GetNode()->SetY(-0.8f);
         }},
        {"far apart, and again",
         [&] {
             moving->GetNode()->SetLocalPosition({-2.5f, -1.2f});
             corner->GetNode()->SetY(-0.9f);
         }},
        {"a picture that goes", [&] { masked->SetEnabled(false); }},
        {"another view", [&] { camera->GetNode()->SetX(0.25f); }},
    };
    renderer.Draw(builder.Build());
    for (const auto& [change, make] : changes) {
        make();
        const DrawList& frame = builder.Build();
        renderer.Draw(frame);
        const TexturePtr kept = renderer.ReadBack();
        whole.Forget();
        whole.Draw(frame);
        EXPECT_LE(MostDifference(*kept, *whole.ReadBack()), 1) << change;
        EXPECT_EQ(renderer.Changed(), change != "nothing") << change;
        if (change == "a move" || change == "a tint" || change == "a turn") {
            EXPECT_LT(renderer.ScreensShaded(), 0.3) << change;
        }
    }
    EXPECT_GT(whole.ScreensShaded(), 1);
}

// Beneath a veil the scene is kept in a picture of its own and shown veiled in one pass. Coming in, changing
// over a scene that moves, holding still and going, the window must show what blending the veil over the
// scene shows, whenever it has caught up with the frame.
TEST_F(RenderTest, AFrameUnderAVeilLooksAsIfTheVeilWereBlendedOverIt) {
    SpriteRenderer* ball = AddPicture(nullptr, "t/ball", {-1, 0.8f}, 1);
    ball->GetNode()->SetLocalScale(0.3f);
    SpriteRenderer* masked = Square(nullptr, {1, -0.5f}, 2, kBlue);
    masked->GetNode()->SetLocalScale(2);
    SpriteMask* mask = AddMask(nullptr, "t/disc", {1.5f, -0.5f});
    masked->ShowInside({mask});
    const Sprite white = Sprite::FromTexture(Texture::Create(1, 1, {kWhitePixel}), 1, Vec2(0));
    // A fade draws its veil in plain colour; drawn as a picture, a veil is blended over the scene as ever.
    const auto veiled = [&](float alpha, bool plain) {
        DrawList frame = builder.Build();
        const Color color = Color::White().WithAlpha(alpha);
        if (plain) {
            frame.Fill(color);
        } else {
            frame.AddStretched(white, {Vec2(0), frame.ScreenSize()}, {}, color);
        }
        return frame;
    };

    struct Step {
        float ballX;
        float maskX;
        float veil;
        /// Whether the window has caught up with the frame, when it keeps to a screen a step.
        bool caughtUp;
    };
    const std::vector<Step> steps = {
        {-1, 1.5f, 0, true},          // Drawn as ever.
        {-0.8f, 1.5f, 0.3f, false},   // The scene's picture is brought up to date, to be shown veiled next.
        {-0.6f, 1.5f, 0.35f, false},  // It is shown veiled as it was, and the ball's move waits.
        {-0.6f, 1.5f, 0.35f, true},   // The veil holds still, and the little that changed is done at once.
        {-0.6f, 0.5f, 0.6f, false},   // The mask moves as the veil thickens.
        {-0.6f, 0.5f, 0.6f, true},    // Shown veiled.
        {-0.5f, 0.5f, 0.6f, true},    // A little more, at once.
        {-0.3f, 0.5f, 0, true},       // Copied back from the scene's picture, and drawn where it changed.
    };
    FrameRenderer whole;
    for (const bool keepsToAScreen : {true, false}) {
        renderer.keepsToAScreen = keepsToAScreen;
        renderer.Forget();
        for (size_t number = 0; number < steps.size(); ++number) {
            const Step& step = steps[number];
            ball->GetNode()->SetX(step.ballX);
            mask->GetNode()->SetX(step.maskX);
            renderer.Draw(veiled(step.veil, true));
            if (keepsToAScreen && !step.caughtUp) continue;
            const TexturePtr shown = renderer.ReadBack();
            whole.Forget();
            whole.Draw(veiled(step.veil, false));
            EXPECT_LE(MostDifference(*shown, *whole.ReadBack()), 2)
                << "step " << number << (keepsToAScreen ? ", keeping to a screen" : "");
        }
    }
}

TEST_F(RenderTest, ALargePictureIsDrawnOnlyWhereItHasInkAndLooksAsIfDrawnWhole) {
    SpriteRenderer* ball = AddPicture(nullptr, "t/ball", {0, 0}, 1);
    ASSERT_THAT(ball->sprite.Shape(), testing::Not(testing::IsEmpty()));
    const Sprite banded = ball->sprite;
    const Sprite whole(Sprite::Data{
        .name = "whole", .texture = banded.GetTexture(), .uv = banded.Uv(), .bounds = banded.Bounds()});
    Square(nullptr, {-1, 0}, 0, kRed);
    EXPECT_EQ(Seen({0, 0}), kBluePixel);

    struct Case {
        const char* name;
        float degrees;
        float scale;
        double leastSaved;  ///< In screens; below zero, as much as rounding leaves.
    };
    // Turned, its bands' edges must meet without a crack; read from smaller copies, filtering reaches
    // further than the ink. Thin bands are joined, so the smaller it is drawn, the less is left to save.
    for (const auto& [name, degrees, scale, leastSaved] :
         {Case{"upright at its size", 0, 0.75f, 0.03}, Case{"upright", 0, 0.4f, 0.01},
          Case{"turned", 33, 0.4f, 0.01}, Case{"turned far below its size", -50, 0.25f, -1e-6},
          Case{"upright far below its size", 0, 0.25f, -1e-6},
          Case{"turned at a fifteenth", 70, 0.07f, -1e-6}}) {
        ball->GetNode()->SetLocalRotation(degrees);
        ball->GetNode()->SetLocalScale(scale);
        const auto [shaded, drawnInBands] = DrawAfreshWith(ball, banded);
        const auto [shadedWhole, drawnWhole] = DrawAfreshWith(ball, whole);
        EXPECT_LE(shaded, shadedWhole - leastSaved) << name << ": the corners are drawn";
        EXPECT_LE(MostDifference(*drawnInBands, *drawnWhole), 1) << name;
    }
}

// Beneath the opaque core of a large picture nothing is drawn: neither the backdrop nor what lies between,
// upright or turned, at its size or read from its first smaller copy. What lies in front, the picture drawn
// less than opaque, and one read from copies smaller still, whose filtering reaches beyond the core's
// margins, are drawn as ever, and the frame looks as if everything had been drawn.
TEST_F(RenderTest, WhatLiesBeneathTheOpaqueCoreOfAPictureIsNotDrawn) {
    SpriteRenderer* ball = AddPicture(nullptr, "t/ball", {0, 0}, 2);
    ASSERT_THAT(ball->sprite.Cores(), testing::Not(testing::IsEmpty()));
    const Sprite cored = ball->sprite;
    Sprite::Data data{
        .name = "bare", .texture = cored.GetTexture(), .uv = cored.Uv(), .bounds = cored.Bounds()};
    data.shape = cored.Shape();
    const Sprite bare(std::move(data));
    SpriteRenderer* beneath = Square(nullptr, {0.3f, 0.2f}, 1, kRed.WithAlpha(0.7f));
    beneath->GetNode()->SetLocalScale({2.4f, 2});
    Square(nullptr, {0.2f, 0}, 3, kGreen.WithAlpha(0.5f));

    struct Case {
        const char* name;
        float degrees;
        float alpha;
        float scale;
        double leastSaved;  ///< In screens: the backdrop and the square beneath, under most of the ball.
    };
    for (const auto& [name, degrees, alpha, scale, leastSaved] :
         {Case{"upright", 0, 1, 0.6f, 0.25}, Case{"turned", 25, 1, 0.6f, 0.15},
          Case{"less than opaque", 0, 0.9f, 0.6f, 0}, Case{"from its first smaller copy", 0, 1, 0.24f, 0.03},
          Case{"turned, from its first smaller copy", 30, 1, 0.3f, 0.03},
          Case{"from its second smaller copy", 0, 1, 0.2f, 0}}) {
        ball->GetNode()->SetLocalRotation(degrees);
        ball->GetNode()->SetLocalScale(scale);
        ball->color = Color::White().WithAlpha(alpha);
        const auto [shaded, drawnOver] = DrawAfreshWith(ball, cored);
        const auto [shadedBare, drawnBare] = DrawAfreshWith(ball, bare);
        EXPECT_LE(MostDifference(*drawnOver, *drawnBare), 1) << name;
        if (leastSaved > 0) {
            EXPECT_LT(shaded, shadedBare - leastSaved) << name;
        } else {
            EXPECT_NEAR(shaded, shadedBare, 1e-6) << name;
        }
    }
}

TEST(DamageTest, OnlyTheTilesUnderAChangeAreRedrawn) {
    DrawList list;
    Damage damage;
    const auto compare = [&](Rect square, Color color = Color::Hex(0xff0000), Vec2 screen = {320, 160}) {
        list.Begin(screen);
        list.Fill(Color::White());
        list.AddStretched({}, square, {}, color);
        return damage.Compare(list);
    };
    // The whole tiles under an area.
    const auto tiles = [](const Rect& area) {
        constexpr float kTile = Damage::kTile;
        return Rect{glm::floor(area.min / kTile) * kTile, glm::ceil(area.max / kTile) * kTile};
    };
    const Rect square = {{40, 40}, {60, 60}};
    EXPECT_THAT(compare(square), testing::ElementsAre(Rect{{0, 0}, {320, 160}})) << "the first frame";
    EXPECT_THAT(compare(square), testing::IsEmpty());
    EXPECT_THAT(compare(square, Color::Hex(0x00ff00)), testing::ElementsAre(tiles(square)));

    // Far apart, the old place and the new are redrawn each on its own; side by side, together.
    const Rect far = {{240, 100}, {250, 110}};
    const Rect beside = {{260, 100}, {270, 110}};
    EXPECT_THAT(compare(far, Color::Hex(0x00ff00)), testing::UnorderedElementsAre(tiles(square), tiles(far)));
    EXPECT_THAT(compare(beside, Color::Hex(0x00ff00)), testing::ElementsAre(tiles({far.min, beside.max})));

    EXPECT_THAT(compare({{260, 100}, {270, 110}}, Color::Hex(0x00ff00), {300, 160}),
                testing::ElementsAre(Rect{{0, 0}, {300, 160}}))
        << "another size";
    damage.Forget();
    EXPECT_THAT(compare({{260, 100}, {270, 110}}, Color::Hex(0x00ff00), {300, 160}), testing::SizeIs(1));

    // With a tolerance, creeping waits until it has gone far enough from what was last drawn.
    const auto creep = [&](float x, float tolerance) {
        list.Begin({320, 160});
        list.Fill(Color::White());
        list.AddStretched({}, {{40 + x, 40}, {60 + x, 60}}, {}, Color::Hex(0xff0000));
        return damage.Compare(list, tolerance).size();
    };
    EXPECT_EQ(creep(0, 0), 1);
    EXPECT_EQ(creep(0, 0.2f), 0);
    EXPECT_EQ(creep(0.1f, 0.2f), 0);
    EXPECT_EQ(creep(0.15f, 0.2f), 0);
    EXPECT_EQ(creep(0.3f, 0.2f), 1);
    EXPECT_EQ(creep(0.35f, 0), 1) << "without a tolerance every move counts";
}

// A slow picture in bands, a creeping square and a quick one: whatever is held, the kept frame is what was
// meant to be drawn, nothing is ever drawn a tolerance away from where it is, a picture is drawn whole from
// one moment, and what stops is drawn where it stopped.
TEST_F(RenderTest, SlowMotionIsDrawnInStepsWholeAndCatchesUp) {
    constexpr float kTolerance = 0.5f;
    SpriteRenderer* ball = AddPicture(nullptr, "t/ball", {-1, 0}, 1);
    SpriteRenderer* creeping = Square(nullptr, {2, 1}, 2, kRed);
    SpriteRenderer* quick = Square(nullptr, {1, -1}, 3, kBlue);
    FrameRenderer whole;
    Damage damage;  // beside the renderer's own, to see what it draws
    std::vector<std::vector<Vertex>> exact;
    int ballHeld = 0;
    int creepingMoves = 0;
    Vec2 creepingDrawn{0};
    // The corners of a sprite, or of those among its copies that stand within an area.
    const auto cornersOf = [&](const DrawList& frame, const Sprite& sprite, const Rect& area) {
        std::vector<uint32_t> corners;
        for (uint32_t corner = 0; corner < frame.Vertices().size(); ++corner) {
            const Vertex& vertex = frame.Vertices()[corner];
            const Rect uv = sprite.Uv();
            if (Rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)}.Contains(vertex.uv) &&
                area.Contains(vertex.position))
                corners.push_back(corner);
        }
        return corners;
    };
    const Rect everywhere = {Vec2(-1000), Vec2(1000)};
    const Rect creepingArea = {{260, 110}, {340, 190}};
    for (int frame = 0; frame < 60; ++frame) {
        ball->GetNode()->SetLocalScale(0.4f + 0.002f * frame);
        creeping->GetNode()->SetX(2 + 0.002f * frame);
        quick->GetNode()->SetX(1 + 0.03f * frame);
        const DrawList& list = builder.Build();
        exact.push_back(list.Vertices());
        renderer.Draw(list, kTolerance);
        damage.Compare(list, kTolerance);
        const DrawList& drawn = damage.Drawn();
        ASSERT_EQ(drawn.Vertices().size(), list.Vertices().size());
        for (size_t i = 0; i < list.Vertices().size(); ++i) {
            const Vec2 off = glm::abs(drawn.Vertices()[i].position - list.Vertices()[i].position);
            ASSERT_LT(std::max(off.x, off.y), kTolerance) << "frame " << frame;
        }
        // The ball's bands all stand where they stood in one frame.
        const std::vector<uint32_t> bands = cornersOf(list, ball->sprite, everywhere);
        ASSERT_GT(bands.size(), 6u);
        const auto from = std::ranges::find_if(exact, [&](const std::vector<Vertex>& then) {
            return std::ranges::all_of(bands, [&](uint32_t corner) {
                return then[corner].position == drawn.Vertices()[corner].position;
            });
        });
        ASSERT_NE(from, exact.end()) << "torn in frame " << frame;
        ballHeld += from != exact.end() - 1;
        const std::vector<uint32_t> square = cornersOf(list, creeping->sprite, creepingArea);
        ASSERT_EQ(square.size(), 4u);
        creepingMoves += std::exchange(creepingDrawn, drawn.Vertices()[square[0]].position) !=
                         drawn.Vertices()[square[0]].position;

        const TexturePtr kept = renderer.ReadBack();
        whole.Forget();
        whole.Draw(drawn);
        ASSERT_LE(MostDifference(*kept, *whole.ReadBack()), 1) << "frame " << frame;
    }
    EXPECT_GT(ballHeld, 20);
    EXPECT_NEAR(creepingMoves, 12, 1) << "a tenth of a pixel a frame is drawn every fifth frame";

    // Once it all stops, it is drawn where it is.
    const DrawList& still = builder.Build();
    damage.Compare(still, kTolerance);
    for (size_t i = 0; i < still.Vertices().size(); ++i)
        EXPECT_EQ(damage.Drawn().Vertices()[i].position, still.Vertices()[i].position);
    // Without a tolerance, what is drawn is the frame itself.
    creeping->GetNode()->SetX(3);
    const DrawList& touched = builder.Build();
    damage.Compare(touched, 0);
    EXPECT_EQ(&damage.Drawn(), &touched);
}

TEST(TextureTest, ChangesAddUpUntilTheyAreSeen) {
    const TexturePtr texture = Texture::Create(100, 50);
    EXPECT_EQ(texture->ChangedSince(-1), texture->Whole()) << "by what has never been seen";
    texture->ForgetChanges();
    const int seen = texture->Revision();
    EXPECT_TRUE(texture->ChangedSince(seen).Empty());

    texture->Apply({10, 10, 5, 5});
    texture->Apply({90, 40, 20, 20});
    texture->Apply({200, 0, 5, 5});
    EXPECT_EQ(texture->Revision(), seen + 2) << "nothing of the last is on the texture";
    EXPECT_EQ(texture->ChangedSince(seen), (PixelRect{10, 10, 90, 40}));
    EXPECT_EQ(texture->ChangedSince(seen + 1), (PixelRect{10, 10, 90, 40})) << "it keeps no finer account";

    texture->ForgetChanges();
    EXPECT_TRUE(texture->ChangedSince(seen + 2).Empty());
    EXPECT_EQ(texture->ChangedSince(seen), texture->Whole()) << "by what is older than the changes kept";
    texture->Apply();
    EXPECT_EQ(texture->ChangedSince(seen + 2), texture->Whole());
}

TEST_F(RenderTest, ALiveTextureBringsUpOnlyTheChangedPixelsPremultiplied) {
    Square(nullptr, {0, 0}, 0, Color::Black())->GetNode()->SetLocalScale(8);
    const TexturePtr sheet = Texture::Create(8, 4, std::vector<Pixel>(32, kRedPixel));
    Node::Create("Sheet")->Add<SpriteRenderer>(Sprite::FromTexture(sheet, 2), 1);
    // Blocks of two by two, looked at in the middle, where filtering mixes only their own pixels.
    const auto paint = [&](int x, int y, Pixel pixel) {
        for (const glm::ivec2 corner : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}})
            sheet->At(x + corner.x, y + corner.y) = pixel;
    };
    EXPECT_EQ(Seen({-1.5f, -0.5f}), kRedPixel);

    paint(0, 0, {0, 255, 0, 128});
    paint(6, 2, kWhitePixel);
    sheet->Apply({0, 0, 2, 2});
    EXPECT_EQ(Seen({-1.5f, -0.5f}), (Pixel{0, 128, 0, 255}));
    EXPECT_EQ(Seen({1.5f, 0.5f}), kRedPixel) << "written, but not applied";
    sheet->Apply({6, 2, 2, 2});
    EXPECT_EQ(Seen({1.5f, 0.5f}), kWhitePixel);
}

TEST_F(RenderTest, APictureDrawnFarBelowItsSizeStaysSmooth) {
    // Columns of one white pixel and two black, drawn first at an eighth of their size, beside the same
    // picture drawn at its size.
    std::vector<Pixel> stripes;
    for (int i = 0; i < 192 * 96; ++i) stripes.push_back(i % 3 == 0 ? kWhitePixel : kBlackPixel);
    const Sprite sprite = Sprite::FromTexture(Texture::Create(192, 96, stripes), 400);
    auto* icon = Node::Create("Icon")->Add<SpriteRenderer>(sprite);
    auto* beside = Node::Create("Beside")->Add<SpriteRenderer>(sprite);
    beside->GetNode()->SetLocalPosition({-2.5f, 0});
    beside->GetNode()->SetLocalScale(8);
    const auto spread = [this](Vec2 at) {
        renderer.Draw(builder.Build());
        const TexturePtr shot = renderer.ReadBack();
        const glm::ivec2 middle(camera->WorldToScreen(at));
        std::vector<int> row;
        for (int x = middle.x - 8; x < middle.x + 8; ++x) row.push_back(shot->At(x, middle.y).g);
        return std::ranges::max(row) - std::ranges::min(row);
    };
    EXPECT_LT(spread({0, 0}), 100);
    EXPECT_GT(spread({-2.5f, 0}), 200) << "beside it, at its own size, it stays sharp";
    beside->GetNode()->SetActive(false);
    icon->GetNode()->SetLocalScale(8);
    EXPECT_GT(spread({0, 0}), 200) << "at its own size it stays sharp";
}

TEST_F(RenderTest, APaintedTextureOnceDrawnSmallShowsEachChangeAtEverySize) {
    const TexturePtr sheet = Texture::Create(192, 96, std::vector<Pixel>(192 * 96, kBlackPixel));
    auto* icon = Node::Create("Sheet")->Add<SpriteRenderer>(Sprite::FromTexture(sheet, 400));
    EXPECT_EQ(Seen({0, 0}), kBlackPixel) << "at an eighth of its size";

    // At five eighths it is drawn from the texture itself, between its size and its first smaller copy.
    icon->GetNode()->SetLocalScale(5);
    std::ranges::fill(sheet->Pixels(), kWhitePixel);
    sheet->Apply();
    EXPECT_EQ(Seen({0, 0}), kWhitePixel);
    icon->GetNode()->SetLocalScale(1);
    EXPECT_EQ(Seen({0, 0}), kWhitePixel) << "the copies are not made again";
}

TEST_F(RenderTest, ABakedPageDrawnFarBelowItsSizeIsReadFromSmoothCopiesOfItself) {
    // Columns of one white pixel and one black over a blue foot, a pixel of the page to a design pixel, drawn
    // at a twelfth of their size.
    std::string stripes;
    for (int x = -400; x < 400; x += 2) stripes += fmt::format("M{}.5-200v200", x);
    WriteSheet("t2/sheet.svg",
               fmt::format(R"(<g id="stripes" data-box="-400 -200 800 400" data-scale="0.6666667">
        <path d="M-400-200H400V200H-400Z" fill="#00f"/><path d="M-400-200H400V0H-400Z" fill="#000"/>
        <path d="{}" stroke="#fff"/></g>)",
                           stripes));
    ASSERT_THAT(BakeSheets(), testing::IsEmpty());
    AddPicture(nullptr, "t2/stripes")->GetNode()->SetLocalScale(0.375f);
    renderer.Draw(builder.Build());
    const TexturePtr shot = renderer.ReadBack();
    const glm::ivec2 stripe(camera->WorldToScreen({0, 0.375f}));
    std::vector<int> row;
    for (int x = stripe.x - 8; x < stripe.x + 8; ++x) row.push_back(shot->At(x, stripe.y).g);
    EXPECT_LT(std::ranges::max(row) - std::ranges::min(row), 40) << testing::PrintToString(row);
    EXPECT_NEAR(row.front(), 128, 20) << "half of it is white";
    const glm::ivec2 foot(camera->WorldToScreen({0, -0.375f}));
    EXPECT_EQ(shot->At(foot.x, foot.y), kBluePixel) << "the foot stays below";
}

TEST_F(RenderTest, APageDrawnFarBelowItsSizeTakesNoMoreMemoryThanItAndItsCopiesWhileItLoads) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to freed memory for a while";
#endif
    // A page of 1600x1600 in this small window: 10 MB, and a third more for its smaller copies.
    WriteSheet(
        "wall/sheet.svg",
        R"(<g id="wall" data-box="-800 -800 1600 1600"><path d="M-800-800H800V800H-800Z" fill="#f80"/></g>)");
    ASSERT_THAT(BakeSheets(), testing::IsEmpty());
    // Whatever the driver makes once for drawing from smaller copies is made before.
    Square(nullptr, {0, 0}, 0, kRed)->GetNode()->SetLocalScale(0.1f);
    renderer.Draw(builder.Build());
    renderer.Finish();

    const Memory before = TakeMemory();
    AddPicture(nullptr, "wall/wall", {0, 0}, 1)->GetNode()->SetLocalScale(0.1f);
    renderer.Draw(builder.Build());
    renderer.Finish();
    const Memory after = TakeMemory();
    EXPECT_LT(after.peakMb - before.residentMb, 10.24 * 4 / 3 + 3);
}

TEST_F(RenderTest, ASavedFrameDecodesToWhatWasDrawnAndDamagedFilesAreTurnedAway) {
    AddPicture(nullptr, "t/corner");
    renderer.Draw(builder.Build());
    ASSERT_TRUE(renderer.SavePng(Paths::Data() / "shot.png"));
    const std::string png = ReadFile(Paths::Data() / "shot.png").value();
    EXPECT_TRUE(std::ranges::equal(Texture::Decode(png)->Pixels(), renderer.ReadBack()->Pixels()));
    EXPECT_EQ(Texture::Decode(png.substr(0, png.size() / 2)), nullptr);

    AddPicture(nullptr, "t/room");
    const std::filesystem::path page = Paths::Assets() / "pictures/t/room.page.small";
    resize_file(page, file_size(page) - 8);
    renderer.Draw(builder.Build());
    renderer.Draw(builder.Build());
    EXPECT_THAT(reports.Values("missing", "name"), testing::ElementsAre(page.string()));
}

}  // namespace
