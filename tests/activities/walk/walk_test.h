#pragma once

#include "activities/walk/walk01_stage01.h"
#include "engine/storage/preferences.h"
#include "support/activity_test.h"

/// The walk under the driver, entered as a wish of the chosen baby.
class WalkTest : public ActivityTest {
protected:
    void Enter(const std::function<void()>& prepare = {}) {
        EnterActivity(SceneOf(GameId::Walk), true, prepare);
    }

    /// Plays until the running step or stage is of that class and something takes a touch.
    template <class Step>
    Step* Reach(const std::string& route = "neat") {
        Enter();
        return PlayOnTo<Step>(route);
    }

    /// The middle of what is drawn of `shown`, and the corners of its middle half, in pixels.
    static std::vector<Vec2> MiddleHalf(const Node* shown) {
        const Rect drawn = DrawnArea(shown, true);
        std::vector<Vec2> pixels;
        for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
            pixels.push_back(drawn.Center() + corner * drawn.Size() * 0.25f);
        return pixels;
    }

    /// A drop counts anywhere on the middle half of what is shown as its place, at every shape of screen.
    void ExpectTakesTheMiddleHalf(const Collider* target, const Node* shown) {
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1560, 720)}) {
            driver->Resize(size);
            driver->Step();
            ASSERT_FALSE(DrawnArea(shown, true).Empty()) << shown->Name();
            for (const Vec2 pixel : MiddleHalf(shown)) {
                EXPECT_TRUE(target->OverlapPoint(ToWorld(pixel)))
                    << shown->Name() << " at " << size.x << "x" << size.y << ", pixel " << pixel.x << ", "
                    << Flipped(pixel).y;
            }
        }
    }

    /// Carries `thing` by the middle of its picture, as a child holds it, and lets go at `pixel`.
    void CarryByItsMiddle(const Node* thing, Vec2 pixel) {
        driver->Press(DrawnArea(thing).Center());
        driver->Move(pixel, 0.3f);
        driver->Release();
    }

    void DragTo(const Node* node, Vec2 point) {
        Press(node->Position());
        MoveTo(point);
        driver->Release();
    }
};
