/*
 * Checks how the game's view fits screens of different shapes, and how an anchored sprite and the
 * zoom follow that view. Each test stages a scene with a camera, changes the screen or triggers
 * the zoom, lets time pass and compares positions and sizes. Distances are in world units, with
 * 3.6 as half the height of a 16:9 view.
 */
#include "engine/ui/button.h"
#include "engine/ui/staging.h"
#include "module/resolution/canvas_scaler_match.h"
#include "module/resolution/resolution_manager.h"
#include "module/resolution/sprite_adjustment.h"
#include "module/resolution/zoom_in_out_manager.h"
#include "support/stage_test.h"

using namespace Vorla::Module::Resolution;

namespace {

using ResolutionTest = StageTest;

TEST_F(ResolutionTest, FitsEveryScreenShape) {
    struct Case {
        Vec2 screen;
        Vec2 halfSize;
        Vec2 pixels;
        Vec2 bars;
        float match;
    };
    // The picture stays between 4:3 and 2340:1080, and bars take the rest. At 2700x1080 it is 2340
    // wide, so the left bar is (2700 - 2340) / 2 / 2700 = 1/15 of the screen. At 1280x1024 it is
    // 960 high, and (1024 - 960) / 2 / 1024 = 0.03125.
    const Case cases[] = {
        {{1920, 1080}, {6.4f, 3.6f}, {1920, 1080}, {0, 0}, 1},
        {{2340, 1080}, {7.8f, 3.6f}, {2340, 1080}, {0, 0}, 1},
        {{2700, 1080}, {7.8f, 3.6f}, {2340, 1080}, {1.f / 15, 0}, 1},
        {{1024, 768}, {6.4f, 4.8f}, {1024, 768}, {0, 0}, 0},
        {{1280, 1024}, {6.4f, 4.8f}, {1280, 960}, {0, 0.03125f}, 0},
    };
    StageWithCamera([] { AddCanvas()->GetNode()->Add<CanvasScalerMatch>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        // One scene serves all cases, so the running components must pick up a new size within a
        // single step.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Step();
        EXPECT_THAT(ResolutionManager::Instance()->GameRealSize(), IsAt(c.halfSize.x, c.halfSize.y));
        EXPECT_THAT(ResolutionManager::Instance()->GameRealResolution(), IsAt(c.pixels.x, c.pixels.y));
        EXPECT_THAT(Camera::Main()->WorldBounds().max, IsAt(c.halfSize.x, c.halfSize.y));
        EXPECT_THAT(Camera::Main()->viewport.min, IsAt(c.bars.x, c.bars.y));
        EXPECT_EQ(FindFirst<CanvasScaler>()->matchWidthOrHeight, c.match);
    }
}

TEST_F(ResolutionTest, AnAnchorFindsItsCornerInALaterSceneAndFollowsAResize) {
    StageWithCamera([] {});
    Ref<Node> node;
    StageWithCamera([&] {
        BoxCollider* box = AddZone(nullptr, "anchored", Vec2(0), {2, 1});
        node = box->GetNode();
        auto* anchor = node->Add<SpriteAdjustment>();
        anchor->collider = box;
        anchor->preset = SpriteAdjustment::EPreset::TopRight;
        anchor->offset = {-0.5f, -0.2f};
    });
    // The right edge at 6.4, less half the box's width of 2 and the offset of 0.5, gives 4.9; the
    // top gives 3.6 - 0.5 - 0.2 = 2.9. On the 2:1 screen the edge moves to 7.2 and x to 5.7.
    EXPECT_THAT(node->Position(), IsAt(4.9f, 2.9f));
    Screen::SetSize(2160, 1080);
    Step();
    EXPECT_THAT(node->Position(), IsAt(5.7f, 2.9f));
}

TEST_F(ResolutionTest, TheZoomButtonGoesInAndOutAndTheBackgroundCameraFollows) {
    Ref<ZoomInOutManager> zoom;
    Ref<Camera> background;
    Stage([&] {
        zoom = Node::Create("zoom")->Add<ZoomInOutManager>();
        zoom->cameraAutoAspect = AddFittedCamera()->GetNode()->Get<CameraAutoAspect>();
        zoom->cameraAutoAspect->isRefreshPerUpdate = false;
        zoom->zoomInOutButton = AddButton(AddCanvas()->GetNode(), "zoom", "common/ui/button_done");
        background = Node::Create("background camera")->Add<Camera>();
        background->GetNode()->Add<BackgroundCameraAutoSize>();
    });
    // The same call zooms in to half the size and then back out, with the button locked until the
    // move is over. The size is read from the background camera, which the test itself does not
    // set.
    for (const float size : {1.8f, 3.6f}) {
        zoom->OnZoomInOut();
        EXPECT_FALSE(zoom->zoomInOutButton->interactable);
        RunFor(1.1f);
        EXPECT_TRUE(zoom->zoomInOutButton->interactable);
        EXPECT_FLOAT_EQ(background->orthographicSize, size);
    }
}

}  // namespace
