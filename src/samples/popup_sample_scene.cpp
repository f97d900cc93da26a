/*
 * Lays out the board of buttons for the dialog sample and gives them to its component. One running
 * cell number places every button on a shared grid, while the component's lists decide by position
 * which handler each button gets.
 */
#include <array>

#include "engine/render/sprite.h"
#include "samples/popup_sample.h"
#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"

using Vorla::Module::Popup::SampleScene;

namespace {

constexpr int kColumns = 5;
// Five columns with a step of 246 run from x = -496 to 488, nearly even about the centre.
constexpr Vec2 kFirst{-496, 220};

// Label i must name handler i of simpleTestCallbackList, as nothing else ties the two together.
constexpr std::array<const char*, 10> kTypes{"Simple",   "Exception", "Advert", "Stars",    "Review",
                                             "Kidslock", "Setting",   "Home",   "Pictures", "Close top"};
// The same holds for extensionTestCallbackList.
constexpr std::array<const char*, 11> kPresets{"No internet", "RPC error", "Service error", "Notice",
                                               "Advert",      "Stars",     "Review",        "Kidslock",
                                               "Setting",     "App exit",  "Home"};

}  // namespace

void BuildSamplePopup() {
    Node* canvas = Samples::AddSampleStage("Dialogs");
    auto* scene = Node::Create("PopupSample")->Add<SampleScene>();
    scene->testUICanvas = canvas;
    scene->adsTestSpr = Sprite::Find("samples/advert");

    int cell = 0;
    for (const char* label : kTypes) {
        scene->simpleTestButtons.push_back(
            Samples::AddLabelledButton(canvas, std::string("Type") + std::to_string(cell), label,
                                       Samples::GridCell(cell, kColumns, kFirst)));
        ++cell;
    }
    // The index restarts for the names while the cell runs on, so "Preset0" lands in cell 10, at
    // the start of the third row.
    for (std::size_t i = 0; i < kPresets.size(); ++i, ++cell) {
        scene->extensionTestButtons.push_back(Samples::AddLabelledButton(
            canvas, "Preset" + std::to_string(i), kPresets[i], Samples::GridCell(cell, kColumns, kFirst)));
    }
    // Takes cell 21 and leaves 22 for the toast.
    scene->trackTestButtons.push_back(
        Samples::AddLabelledButton(canvas, "Track0", "Track 0", Samples::GridCell(cell++, kColumns, kFirst)));
    Samples::AddLabelledButton(canvas, "Toast", "Toast", Samples::GridCell(cell, kColumns, kFirst))
        ->onClick.Add(scene->Bind(&SampleScene::OnClickToast));
}
