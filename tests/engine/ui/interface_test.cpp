/*
 * Drives canvases, controls and text through queued pointer and key input and checks what is
 * touched, moved and drawn. Controls are built on one canvas, a frame is stepped so that they are
 * laid out, and input is then aimed at their screen positions. Buttons write their names to a
 * shared list, which shows clicks that arrived as well as those that must not. The screen measures
 * 1280 by 720 unless a test changes it, with y growing upwards.
 */
#include "support/interface_test.h"

#include "engine/render/frame_builder.h"

namespace {

using Engine::Input::EditKey;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPlate = "common/ui/plate";

class CanvasTest : public InterfaceTest {
protected:
    CanvasTest() { canvas = AddCanvas()->GetNode(); }

    // The button's name serves both as the target for Tap and as the note its click leaves.
    Button* AddNotingButton(Node* parent, const std::string& name, const Place& place) {
        Button* button = AddButton(parent, name, kPlate, place);
        button->onClick.Add(Note(name));
        return button;
    }

    void Key(EditKey key) {
        Engine::Input::QueueEditKey(key);
        // Frames pass after each key, so that it has taken effect before the next one is queued.
        Step(2);
    }

    // Initialised before the constructor body runs, so the camera is there when the canvas is
    // added.
    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    Ref<Node> canvas;
};

TEST_F(CanvasTest, KeepsToTheCornersOfWhatTheCameraShows) {
    const Node* corner =
        AddRect(canvas, "Corner", Place::At(Anchor::kTopRight, {-10, -20}, {100, 50}))->GetNode();
    // Neither the camera's place nor its size in the world may shift the interface; only its
    // viewport and the screen count.
    camera->GetNode()->SetPosition({31, -4});
    camera->orthographicSize = 2;
    struct Case {
        Vec2 screen;
        Rect viewport;
        Rect expected;
    };
    // The scale is the smaller of width / 1280 and height / 720 of the viewport. In the third case
    // it spans x from 500 to 3500, so min(3000 / 1280, 1440 / 720) = 2, and the right edge lies at
    // 3500 - 2 * 10 = 3480.
    for (const Case& test : {Case{{1280, 720}, {{0, 0}, {1, 1}}, {{1170, 650}, {1270, 700}}},
                             Case{{640, 480}, {{0, 0}, {1, 1}}, {{585, 445}, {635, 470}}},
                             Case{{4000, 1440}, {{0.125f, 0}, {0.875f, 1}}, {{3280, 1300}, {3480, 1400}}}}) {
        Screen::SetSize(test.screen.x, test.screen.y);
        camera->viewport = test.viewport;
        Step();
        EXPECT_LT(glm::distance(ScreenRect(corner).min, test.expected.min), 0.1f) << test.screen.x;
        EXPECT_LT(glm::distance(ScreenRect(corner).max, test.expected.max), 0.1f) << test.screen.x;
    }
}

TEST_F(CanvasTest, WhatIsClearCostsNoDrawingButStillBlocks) {
    // Alpha 0 leaves the button nothing to draw, yet further down it must still take a tap.
    AddNotingButton(canvas, "Button", {})->GetNode()->Add<CanvasGroup>()->alpha = 0;
    // Sits on a canvas of higher order, so it is met before the button by any touch on the screen.
    Image* blocker = AddCover(AddCanvas("Front", kInterfaceOrder + 1)->GetNode(), "Blocker");
    Step();
    EXPECT_EQ(FrameBuilder().Build().Vertices().size(), 4) << "the camera's background alone";
    Click({640, 360});
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(TouchableNames(), IsEmpty());
    EXPECT_TRUE(IsOverInterface({5, 5}));

    blocker->raycastTarget = false;
    Tap("Button");
    EXPECT_THAT(calls, ElementsAre("Button"));
    EXPECT_FALSE(IsOverInterface({5, 5}));
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnOneLiveControl) {
    Button* left = AddNotingButton(canvas, "Left", Place::Centered({-100, 0}));
    AddNotingButton(canvas, "Right", Place::Centered({100, 0}));
    Step();
    // Carries the pointer from x = -100 to 100, from one button to the other; neither may count it
    // as a click.
    Drag(CenterOf("Left"), {200, 0});

    const Vec2 at = CenterOf("Left");
    Mouse(Motion::Press, at);
    // The control goes away between press and release, so the release must find nothing to call.
    left->GetNode()->Destroy();
    Step();
    Mouse(Motion::Release, at);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(CanvasTest, TogglesAndSlidersFollowThePointer) {
    Toggle* toggle = AddToggle(canvas, "Toggle", kPlate, "common/ui/dot", Place::Centered({0, 200}));
    Slider* slider = AddBar(canvas, "Slider", kPlate, kPlate, Place::Centered(Vec2(0), {400, 60}));
    // A bar made by AddBar is switched to take input here: the slider has to be interactable and
    // its image has to catch the pointer.
    slider->interactable = slider->GetNode()->Get<Image>()->raycastTarget = true;
    Step();
    EXPECT_FALSE(toggle->graphic->Enabled());
    Tap("Toggle");
    EXPECT_TRUE(toggle->IsOn() && toggle->graphic->Enabled());

    // Starts at the middle of a bar 400 wide and goes 100 right: (200 + 100) / 400 = 0.75. The
    // pointer leaves the bar downwards and is followed all the same.
    Drag(CenterOf("Slider"), {100, -150});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(slider->fillRect->Width(), 300, 0.1f);
}

TEST_F(CanvasTest, ADropDownOpensItsListAndTakesTheOptionClicked) {
    // Placed where the open list will drop down, to show that a tap on an option does not reach
    // it.
    AddNotingButton(canvas, "Under", Place::Centered({0, -150}, {200, 60}));
    Dropdown* dropdown = AddDropdown(canvas, "Choice", kPlate, {"Fade", "Frames", "Bar"}, 24,
                                     Place::Centered({0, 0}, {200, 60}));
    std::vector<int> chosen;
    dropdown->onValueChanged.Add(Bind([&chosen](int value) { chosen.push_back(value); }));
    Step();
    EXPECT_THAT(TouchableNames(), ElementsAre("Under", "Choice"));
    EXPECT_EQ(dropdown->captionText->GetText(), "Fade");

    Tap("Choice");
    // Options are named by index from 0, so this is the third, "Bar".
    Tap("Option2");
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(dropdown->captionText->GetText(), "Bar");
    EXPECT_FALSE(dropdown->IsOpen());

    Tap("Choice");
    Tap("Option2");
    dropdown->SetValue(7);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_THAT(chosen, ElementsAre(2)) << "the same option again, one out of range, and one set quietly";
    EXPECT_THAT(calls, IsEmpty()) << "the open list lies over the button beneath it";
}

TEST_F(CanvasTest, NestedScrollViewsShareDragsByDirectionAndClip) {
    ScrollView* outer = AddScrollView(canvas, "Outer", Place::Centered(Vec2(0), {400, 400}));
    // Content of 700 in a view of 400 leaves 300 to scroll.
    outer->content->sizeDelta = {400, 700};
    ScrollView* inner =
        AddScrollView(outer->content->GetNode(), "Inner", Place::At(Anchor::kTop, Vec2(0), {400, 200}));
    inner->horizontal = true;
    inner->vertical = false;
    inner->content->sizeDelta = {900, 200};
    AddNotingButton(inner->content->GetNode(), "Card", Place::Centered(Vec2(0), {300, 200}));
    AddNotingButton(outer->content->GetNode(), "Last", Place::At(Anchor::kBottom, Vec2(0), {300, 250}));
    Step();
    // "Last" fills the lowest 250 of the content, from y = -140 to 110, while the view ends at
    // 160, so it is clipped away.
    EXPECT_THAT(TouchableNames(), ElementsAre("Card"));
    // Hits the rectangle of "Last" but lies below the view, so it must not click.
    Click({640, 60});

    // Mostly sideways, so the inner view takes the whole drag and the outer one stays at its top.
    Drag(CenterOf("Card"), {-60, 5});
    EXPECT_NEAR(inner->content->anchoredPosition.x, -60, 0.5f);
    EXPECT_EQ(outer->NormalizedPosition().y, 1);

    Drag(CenterOf("Card"), {5, 500});
    EXPECT_NEAR(inner->content->anchoredPosition.x, -60, 0.5f);
    // The drag of 500 goes to the outer view and stops at the 300 there is. That lifts "Card" out
    // of the view and brings "Last" to 160, just inside it.
    EXPECT_EQ(outer->content->anchoredPosition.y, 300);
    EXPECT_THAT(calls, IsEmpty()) << "neither a drag nor a touch outside the clip is a click";
    EXPECT_THAT(TouchableNames(), ElementsAre("Last"));
}

TEST_F(CanvasTest, TextSizesItsRectangleOrShrinksIntoItAndIsDrawnAtScreenResolution) {
    const std::string words = "<b>a rather long line of plain words</b>";
    Text* sizing = AddText(canvas, "Sizing", words, 32);
    Text* shrinking = AddText(canvas, "Shrinking", words, 32, Place::Centered(Vec2(0), {200, 60}));
    Step();
    // Unlike a link or a size, the bold tag is no markup here and is shown as typed.
    EXPECT_EQ(sizing->ShownText(), words);
    EXPECT_NEAR(RectOf(sizing)->Width(), sizing->PreferredWidth(), 1);
    EXPECT_LE(shrinking->Layout().Size().x, 200);
    EXPECT_LE(shrinking->Layout().Size().y, 60);

    const auto drawnWidth = [] { return FrameBuilder().Build().Batches().at(1).texture->Width(); };
    const int small = drawnWidth();
    Screen::SetSize(2560, 1440);
    Step();
    // At twice the screen size the text's texture is about twice as wide, so the text is drawn
    // anew instead of stretched; the margin allows for rounding.
    EXPECT_NEAR(drawnWidth(), 2 * small, 6);
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    InputField* field = AddInputField(canvas, "Field", kPlate, 26, Place::Centered(Vec2(0), {400, 200}));
    field->characterLimit = 6;
    Step();
    // Typed before the field has the keyboard, so none of it may show up later.
    Type("lost");
    Tap("Field");
    EXPECT_TRUE(Engine::Input::TextInputWanted());

    Engine::Input::QueueComposition("하");
    Step(2);
    // Unfinished composition is displayed but is not yet part of the field's value.
    EXPECT_EQ(field->textComponent->GetText(), "하");
    EXPECT_EQ(field->GetText(), "");
    Engine::Input::QueueComposition("");
    Type("한글");
    Key(EditKey::Enter);
    Type("입력이 길다");
    // The limit of 6 counts the line break: 2 + 1 + 3 characters, and the rest of the typing is
    // dropped.
    EXPECT_EQ(field->GetText(), "한글\n입력이");

    // Left steps before the last character and Backspace takes the one ahead of it, leaving two on
    // the second line. Up and Home lead to the start of the first line, where Delete removes its
    // first character, so the "a" lands in front of the other.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Up, EditKey::Home, EditKey::Delete})
        Key(key);
    Type("a");
    EXPECT_EQ(field->GetText(), "a글\n입이");

    Click({5, 5});
    EXPECT_FALSE(Engine::Input::TextInputWanted());
}

}  // namespace
