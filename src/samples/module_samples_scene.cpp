/*
 * Builds three sample scenes in code, for language packs, touch input and the back key. Each
 * builder lays out a stage, creates one node that carries the scene's component, and hands that
 * component the widgets it works on through its public fields. The builders only place and connect
 * things; what happens on a press or a drag is left to the component's methods. Where the order of
 * a list or the moment of a binding matters, the builder keeps it, since the component finds its
 * widgets by index.
 */
#include <array>

#include "engine/render/staging.h"
#include "module/core/button_staging.h"
#include "samples/module_samples.h"
#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"

namespace {

constexpr Vec2 kFieldSize{420, 80};

/// A field to type into, with the button that looks up what was typed.
InputField* AddLookup(Node* canvas, const std::string& name, float y, Button*& button) {
    // The two parts sit side by side: the field is 420 wide around x = -250 and so ends at -40,
    // while the button, 236 wide around x = 110, starts at -8.
    InputField* field = AddInputField(canvas, name + "Field", "PopupResources/Panel/field", 30,
                                      Place::Centered({-250, y}, kFieldSize));
    // The return value is taken by the field, so the button goes back through the reference
    // parameter for the caller to bind.
    button =
        Samples::AddLabelledButton(canvas, name, "Look up", Place::Centered({110, y}, Samples::kButtonSize));
    return field;
}

}  // namespace

void BuildSampleLocalize() {
    Node* canvas = Samples::AddSampleStage("Language pack");
    auto* scene = Node::Create("LocalizeSample")->Add<Vorla::Module::Localize::SampleScene>();

    // Both stay null until AddLookup fills them, so the click handlers can be added only after
    // both rows are made.
    Button* lookUpText = nullptr;
    Button* lookUpPicture = nullptr;
    scene->inputFieldForString = AddLookup(canvas, "Text", 200, lookUpText);
    scene->resultText = AddText(canvas, "ResultText", "", 32, Place::Centered({0, 100}, {900, 90}));
    scene->inputFieldForTexture = AddLookup(canvas, "Picture", -10, lookUpPicture);
    // The rectangle only reserves the place; the image that shows the result is a component added
    // to the rectangle's node.
    scene->resultImage = AddRect(canvas, "ResultImage", Place::Centered({0, -170}))->GetNode()->Add<Image>();
    // Nothing has been looked up yet, so the image starts switched off instead of drawing without
    // a picture.
    scene->resultImage->SetEnabled(false);
    lookUpText->onClick.Add(scene->Bind(&Vorla::Module::Localize::SampleScene::LoadStringFromInputField));
    lookUpPicture->onClick.Add(scene->Bind(&Vorla::Module::Localize::SampleScene::LoadTextureFromInputField));

    Node* ready = AddText(canvas, "PackReady", "The pack is ready: type a key, or a picture's name.", 26,
                          Place::At(Anchor::kTop, {0, -70}, {900, 40}))
                      ->GetNode();
    // The text's node is kept, not the text, so the component can show or hide it as a whole.
    scene->tempNextScene = ready;
}

void BuildSampleInput() {
    using Vorla::Module::Input::UserInput;
    // The returned canvas is not needed, as the tray and the shapes are sprites without a parent
    // and not widgets on a canvas.
    Samples::AddSampleStage("Touch: press, drag and let go");
    auto* scene = Node::Create("InputSample")->Add<Vorla::Module::Input::SampleScene>();

    // Order 1 puts the tray in front of the backdrop at -100 and behind the shapes at 5.
    Node* tray = AddPicture(nullptr, "samples/tray", {0, -0.4f}, 1)->GetNode();
    tray->Get<SpriteRenderer>()->drawMode = SpriteRenderer::DrawMode::Sliced;
    // Keep this equal to the collider's size below, or the box that bounds a drag no longer
    // matches the tray that is seen. Centred at y = -0.4, it reaches from -5 to 5 across and from
    // -2.9 to 2.1 upwards.
    tray->Get<SpriteRenderer>()->size = {10, 5};
    scene->movableInput = tray->Add<BoxCollider>(Vec2(10, 5));

    // The collider comes from a plain function pointer, so the lambdas passed for it can capture
    // nothing and get the node as their argument.
    const auto addShape = [](const std::string& name, std::string_view picture, Vec2 at,
                             Collider* (*shape)(Node*)) {
        Node* node = AddPicture(nullptr, picture, at, 5)->GetNode();
        node->SetName(name);
        auto* input = node->Add<UserInput>();
        input->touchCollider = shape(node);
        input->useClick = true;
        input->useDrag = true;
        return input;
    };
    // The block covers x from -3.05 to -1.35 and the star from 1.16 to 3.24, so they start apart
    // and inside the tray.
    scene->rectInput = addShape("Block", "samples/block", {-2.2f, -0.4f},
                                [](Node* node) -> Collider* { return node->Add<BoxCollider>(Vec2(1.7f)); });
    // The outline is relative to the node and runs clockwise from the top tip, with tips and
    // notches in turn. The left half mirrors the right, so a point changed on one side needs its
    // partner changed too.
    scene->polygonInput = addShape("Star", "samples/star_shape", {2.2f, -0.4f}, [](Node* node) -> Collider* {
        return node->Add<PolygonCollider>(std::vector<Vec2>{{0, 1.05f},
                                                            {0.31f, 0.38f},
                                                            {1.04f, 0.3f},
                                                            {0.5f, -0.2f},
                                                            {0.63f, -0.93f},
                                                            {0, -0.57f},
                                                            {-0.63f, -0.93f},
                                                            {-0.5f, -0.2f},
                                                            {-1.04f, 0.3f},
                                                            {-0.31f, 0.38f}});
    });
}

void BuildSampleBackKey() {
    using Vorla::Module::Core::BackKey;
    Node* canvas = Samples::AddSampleStage("Back key: it closes the newest panel");
    auto* scene = Node::Create("BackKeySample")->Add<Vorla::Module::Core::BackKeySampleScene>();

    // The colours and tints are arrays of this length, and all three lists of the component get
    // one entry per panel in the same order, so index i means the same colour everywhere.
    constexpr int kPanels = 3;
    constexpr std::array<const char*, kPanels> kColours{"Red", "Green", "Blue"};
    // Each panel is tinted after its name, so that the order in which they close can be seen.
    constexpr std::array<Color, kPanels> kTints{Color::Hex(0xffb0b0), Color::Hex(0xb4ecb0),
                                                Color::Hex(0xb0ccff)};
    for (int i = 0; i < kPanels; ++i) {
        // The buttons are centred at x = -300, 0 and 300; at 236 wide they leave gaps of 64.
        scene->popupOpenBtns.push_back(Samples::AddLabelledButton(
            canvas, std::string("Open") + kColours[i], std::string("Open ") + kColours[i],
            Place::Centered({-300.f + 300.f * static_cast<float>(i), 200}, Samples::kButtonSize)));
    }
    // The panels overlap, the later in front, so that the back key's order can be seen.
    for (int i = 0; i < kPanels; ++i) {
        // Gives (-120, -10), (0, -50) and (120, -90), steps much smaller than a panel of 520 by
        // 320.
        const Vec2 at{-120.f + 120.f * static_cast<float>(i), -10.f - 40.f * static_cast<float>(i)};
        Image* look = AddImage(canvas, "PopupResources/Panel/panel", Place::Centered(at, {520, 320}));
        look->color = kTints[i];
        // A press on a panel is the panel's, not that of the button behind it.
        look->raycastTarget = true;
        Node* panel = look->GetNode();
        panel->SetName(std::string("Panel") + kColours[i]);
        AddText(panel, "Name", std::string(kColours[i]) + " panel", 34, Place::Centered({0, 60}, {440, 60}));
        Vorla::Module::Core::CustomUIButton* close = Vorla::Module::Core::AddCustomButton(
            panel, std::string("Close") + kColours[i], "PopupResources/Panel/button",
            Place::Centered({0, -70}, Samples::kButtonSize));
        // The label hangs under the button's scale target and not under the button itself, so it
        // scales along with the picture.
        AddText(close->scaleTarget->GetNode(), "Label", "Close", Samples::kLabelSize,
                Place::Filling({16, 8}));
        // The back key completes the newest open panel's button, which closes that panel as a press would.
        close->GetNode()->Add<BackKey>();
        // The index is captured by value, because the loop variable is gone by the time the button
        // completes.
        close->onComplete.Add(scene->Bind([scene, i] { scene->CloseTestPopup(i); }));
        scene->testPopups.push_back(panel);
        scene->popupCloseBtns.push_back(close);
    }
}
