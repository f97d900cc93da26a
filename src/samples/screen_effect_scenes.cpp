/*
 * Builds five sample scenes for the screen effects: three numbered ones to move between, and two
 * that lay a spotlight over a picture. Each builder sets the stage, adds its picture, then creates
 * a node with a test component and fills that component's public fields. The component does the
 * rest at run time, so a field left unset here surfaces there.
 */
#include <array>

#include "engine/render/staging.h"
#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"
#include "samples/screen_effect_samples.h"

using namespace Vorla::Module::ScreenEffect;

namespace {

// Indexed by the scene number less one: scene 1 shows runner@red and scene 3 runner@blue. A fourth
// scene needs a fourth entry, since at() throws when the index is out of range.
constexpr std::array<const char*, 3> kRunners{"runner@red", "runner@yellow", "runner@blue"};

/// One of the three scenes: its number, a different toy, and the way on.
void BuildEffectScene(int number) {
    Node* canvas = Samples::AddSampleStage("Screen effects: scene " + std::to_string(number));
    AddText(canvas, "Number", std::to_string(number), 160, Place::Centered({0, 90}, {300, 200}));
    AddPicture(nullptr, std::string("samples/") + kRunners.at(number - 1), {0, -1.9f}, 5)
        ->GetNode()
        ->SetLocalScale(2);

    auto* test = Node::Create("SampleTest")->Add<SampleTest>();
    // The monkey keeps off buttons named "Enter…", since these leave the scene.
    test->prevButton = Samples::AddLabelledButton(canvas, "EnterPrevious", "Previous",
                                                  Place::Centered({-440, -250}, Samples::kButtonSize));
    test->nextButton = Samples::AddLabelledButton(canvas, "EnterNext", "Next",
                                                  Place::Centered({440, -250}, Samples::kButtonSize));
    // The caption spans x from -500 to -340 and the drop-down from -340 to -60, so widening either
    // makes them overlap.
    AddText(canvas, "EffectName", "Effect", Samples::kLabelSize, Place::Centered({-420, 230}, {160, 60}));
    // Last, so that its open list lies over everything else.
    test->dropdown = AddDropdown(canvas, "Effect", "PopupResources/Panel/button",
                                 {"White fade", "Animated screen", "Progress bar", "Frames"},
                                 Samples::kLabelSize, Place::Centered({-200, 230}, {280, 90}));
}

}  // namespace

void BuildSampleScene1() {
    BuildEffectScene(1);
}
void BuildSampleScene2() {
    BuildEffectScene(2);
}
void BuildSampleScene3() {
    BuildEffectScene(3);
}

void BuildFocusTest1() {
    Samples::AddSampleStage("Spotlight: left button closes it, right button opens it");
    AddPicture(nullptr, "samples/advert", {0, -0.3f}, 5);
    auto* test = Node::Create("FocusTest1")->Add<FocusTest1>();
    test->focusTexture = Sprite::Find("samples/mask_star");
    // The curve climbs 0.8 over the first 0.6 and 0.2 over the remaining 0.4, so the change is
    // quick at first and eases at the end.
    test->focusInAnimationCurve = Curve{{0, 0}, {0.6f, 0.8f}, {1, 1}};
}

void BuildFocusTest2() {
    Samples::AddSampleStage("Spotlight: it follows the pointer, the wheel sizes it");
    AddPicture(nullptr, "samples/painting", {0, -0.3f}, 5)->GetNode()->SetLocalScale(1.6f);
    auto* test = Node::Create("FocusTest2")->Add<FocusTest2>();
    test->texture2D = Sprite::Find("samples/mask_heart");
}
