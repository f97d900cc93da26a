/*
 * Feeds draw lists to the frame planner and checks what it chooses to copy, redraw and veil. A
 * helper builds the frames, and another boils each planned step down to a few words that the
 * tables can list. A plan remembers what the window and the kept scene hold, so the order of the
 * frames matters and each case starts with a new plan.
 */
#include "engine/render/frame_plan.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vec2 kScreen = {320, 160};
constexpr double kScreenPixels = double{kScreen.x} * kScreen.y;
const Rect kWholeScreen = {Vec2(0), kScreen};

/// A pale backdrop with a small red square at `x`, under a white veil of alpha `veil` (none at 0), with a
/// blue mark in front of everything when asked.
DrawList Frame(float x, float veil = 0, bool markInFront = false) {
    DrawList frame;
    frame.Begin(kScreen);
    frame.Fill(Color::Hex(0xfff0e0));
    frame.AddStretched({}, Rect::Around({x, 80}, {32, 32}), {}, Color::Hex(0xff0000));
    if (veil > 0) frame.Fill(Color::White().WithAlpha(veil));
    if (markInFront) frame.AddStretched({}, Rect::Around({300, 20}, {8, 8}), {}, Color::Hex(0x0000ff));
    return frame;
}

std::string Extent(const std::vector<Rect>& areas) {
    // Only a single rectangle equal to the screen is "whole"; several that cover it together would
    // read as "part".
    return areas.size() == 1 && areas.front() == kWholeScreen ? "whole" : "part";
}

/// What a step does, in short: "keep" and "restore" for the copies, where it redraws (the window or the
/// scene's picture), and where it shows the scene veiled.
std::string Summary(const FramePlan::Step& step) {
    // The words have a fixed order, and a step with nothing to do gives an empty string.
    std::vector<std::string> words;
    if (step.keepsWindow) words.emplace_back("keep");
    if (step.restoresWindow) words.emplace_back("restore");
    if (!step.redrawn.empty()) {
        const bool window = step.target == FramePlan::Target::Window;
        words.push_back((window ? "window:" : "scene:") + Extent(step.redrawn));
    }
    if (!step.veiled.empty()) words.push_back("veil:" + Extent(step.veiled));
    std::string summary;
    for (const std::string& word : words) summary += (summary.empty() ? "" : " ") + word;
    return summary;
}

TEST(FramePlanTest, AVeilIsAPlainTranslucentRectangleOverTheWholeScreenInFrontOfAll) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> add;
        // The expected colour is multiplied by its alpha. For 0x204080 at 0.2, 32, 64 and 128
        // become 6.4, 12.8 and 25.6, rounded to 6, 13 and 26, and the alpha is 51.
        std::optional<Pixel> veil;
    };
    const Color white = Color::White();
    const std::vector<Case> cases = {
        {"a half white fill", [&](DrawList& frame) { frame.Fill(white.WithAlpha(0.5f)); },
         Pixel{128, 128, 128, 128}},
        {"a stretched plain rectangle beyond the screen",
         [&](DrawList& frame) {
             frame.AddStretched({}, {{-10, -10}, {400, 200}}, {}, Color::Hex(0x204080).WithAlpha(0.2f));
         },
         Pixel{6, 13, 26, 51}},
        {"an opaque fill", [&](DrawList& frame) { frame.Fill(white); }, std::nullopt},
        {"a fill that adds light",
         [&](DrawList& frame) { frame.AddStretched({}, kWholeScreen, {}, white, Blend::Additive); },
         std::nullopt},
        {"a picture over the screen",
         [&](DrawList& frame) {
             const Sprite sprite = Sprite::FromTexture(Texture::Create(2, 2), 1, Vec2(0));
             frame.AddStretched(sprite, kWholeScreen, {}, white.WithAlpha(0.5f));
         },
         std::nullopt},
        {"a pixel short of the screen",
         [&](DrawList& frame) {
             frame.AddStretched({}, {{0, 0}, {319, 160}}, {}, white.WithAlpha(0.5f));
         },
         std::nullopt},
        {"a turned rectangle",
         [&](DrawList& frame) {
             // Large enough to cover the screen even when turned, so the turn alone rules it out.
             frame.AddStretched({}, Rect::Around({0, 0}, {800, 800}), Affine::Of({160, 80}, 10),
                                white.WithAlpha(0.5f));
         },
         std::nullopt},
        {"within a clip",
         [&](DrawList& frame) {
             frame.PushClip({{0, 0}, {200, 160}}, {});
             frame.Fill(white.WithAlpha(0.5f));
             frame.PopClip();
         },
         std::nullopt},
        {"masked",
         [&](DrawList& frame) {
             const Sprite shape = Sprite::FromTexture(Texture::Create(2, 2), 1, Vec2(0));
             frame.SetMasks(MaskInteraction::VisibleInside, std::vector<MaskShape>{{shape, {}}});
             frame.Fill(white.WithAlpha(0.5f));
         },
         std::nullopt},
        {"with a mark in front",
         [&](DrawList& frame) {
             frame.Fill(white.WithAlpha(0.5f));
             frame.AddStretched({}, {{0, 0}, {8, 8}}, {}, white.WithAlpha(0.5f));
         },
         std::nullopt},
    };
    for (const Case& each : cases) {
        // Each case adds to a fresh scene, so what it adds is in front.
        DrawList frame = Frame(100);
        each.add(frame);
        EXPECT_EQ(VeilOf(frame), each.veil) << each.name;
    }
}

// The scene beneath a veil is kept in a picture of its own; a step either brings it up to date or shows it
// veiled, unless the veil holds still and the scene changes little, and nothing waits longer than a step.
TEST(FramePlanTest, AVeilIsShownOverTheKeptSceneAndAStepShadesAScreenAtMost) {
    struct Case {
        const char* name;
        std::vector<DrawList> frames;
        std::vector<std::string> steps;
        // Whether a step is held to one screen of shading; when it is not, scene and veil may be
        // done together.
        bool keepsToAScreen = true;
    };
    // When both change, frame 1 updates the scene to 120 and leaves the veil waiting, frame 2
    // shows the veil, frame 3 brings the scene to 160 and frame 4 veils that. Under a still veil,
    // a 32 pixel square moving by 20 touches about 52 by 32 pixels, so redrawing and veiling fit
    // into one step. A veil of alpha 1 is opaque and drawn as an ordinary frame; the window is
    // then plain white, and the scene must be drawn whole before the next veil. When the veil
    // goes, the copy is put back and only the moved square is redrawn.
    const std::vector<Case> cases = {
        {"a veil comes over a still scene",
         {Frame(100), Frame(100, 0.2f), Frame(100, 0.4f), Frame(100, 0.4f)},
         {"window:whole", "keep veil:whole", "veil:whole", ""}},
        {"a veil and the scene change together, by turns",
         {Frame(100), Frame(120, 0.2f), Frame(140, 0.4f), Frame(160, 0.6f), Frame(160, 0.6f),
          Frame(160, 0.6f)},
         {"window:whole", "keep scene:part", "veil:whole", "scene:part", "veil:whole", ""}},
        {"a still veil over a scene that changes a little",
         {Frame(100), Frame(100, 0.2f), Frame(120, 0.2f)},
         {"window:whole", "keep veil:whole", "scene:part veil:part"}},
        {"full white, and the next stage beneath it",
         {Frame(100), Frame(100, 0.5f), Frame(100, 1), Frame(200, 0.9f), Frame(200, 0.8f)},
         {"window:whole", "keep veil:whole", "window:whole", "scene:whole", "veil:whole"}},
        {"the veil goes",
         {Frame(100), Frame(100, 0.2f), Frame(120, 0.2f), Frame(140)},
         {"window:whole", "keep veil:whole", "scene:part veil:part", "restore window:part"}},
        {"drawn exactly, each frame as it is",
         {Frame(100), Frame(120, 0.2f), Frame(140, 0.4f), Frame(160, 0.4f)},
         {"window:whole", "keep scene:part veil:whole", "scene:part veil:whole", "scene:part veil:part"},
         false},
    };
    for (const Case& each : cases) {
        FramePlan plan;
        plan.keepsToAScreen = each.keepsToAScreen;
        // One plan sees all frames in turn, since each step depends on what the earlier ones left
        // behind.
        for (size_t frame = 0; frame < each.frames.size(); ++frame) {
            EXPECT_EQ(Summary(plan.Plan(each.frames[frame])), each.steps[frame])
                << each.name << ", frame " << frame;
            if (each.keepsToAScreen) {
                // The limit is 320 * 160 = 51200 pixels.
                EXPECT_LE(plan.ShadedPixels(), kScreenPixels) << each.name << ", frame " << frame;
            }
        }
    }
}

TEST(FramePlanTest, WhatLiesInFrontOfAVeilMakesItNoVeil) {
    FramePlan plan;
    plan.Plan(Frame(100));
    for (const float veil : {0.2f, 0.4f}) {
        EXPECT_EQ(Summary(plan.Plan(Frame(100, veil, true))), "window:whole");
        // Backdrop and veil each cover the screen, so about two screens are shaded, above the
        // limit that holds for a real veil.
        EXPECT_GT(plan.ShadedPixels(), 1.5 * kScreenPixels) << "the scene and the veil, as ever";
    }
    // The window holds the veil too, and so cannot stand for the scene beneath it.
    EXPECT_EQ(Summary(plan.Plan(Frame(100, 0.4f))), "scene:whole");
    // With the scene now drawn on its own, the same frame given again brings the veil that was
    // waiting.
    EXPECT_EQ(Summary(plan.Plan(Frame(100, 0.4f))), "veil:whole");
}

}  // namespace
}  // namespace Engine
