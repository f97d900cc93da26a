/*
 * Rubs a picture with a simulated finger and compares the pixels that show, the progress and the
 * completion note with what the brush must have reached. sketchTexture is the source and
 * sketchTexture2 what is seen. The sheet is centred on the origin with 100 pixels to a unit, so x
 * = -2 is pixel 0 and y = 0 is row 50. AddSheet prepares and starts a sheet, Stroke drags across
 * it, and the brush reaches 50 pixels to each side of the finger's path.
 */
#include "framework/scratch/scratch.h"

#include "support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};

class ScratchTest : public StageTest {
protected:
    /// A red picture, four units by one with a clear last unit, and a square brush as high as that.
    template <class Kind>
    Kind* AddSheet(bool isScratch = true) {
        // A stage is made for each sheet, so a test can ask for several in a loop.
        StageWithCamera([] {});
        Node* node = Node::Create("scratch");
        node->AddChild("sheet")->Add<SpriteRenderer>();
        auto* sheet = node->Add<Kind>();
        sheet->sketchTexture = Texture::Create(400, 100);
        // Columns 0 to 299 are red, and progress is measured against these 30000 pixels, not
        // against the clear last quarter.
        for (int i = 0; i < 400 * 100; ++i)
            sheet->sketchTexture->Pixels()[i] = i % 400 < 300 ? kRed : Pixel();
        sheet->brushTexture = Texture::Create(1, 1, {kRed});
        sheet->isScratch = isScratch;
        sheet->onPaintComplete.Add(Note("complete"));
        sheet->SketchInit();
        sheet->SketchStart();
        return sheet;
    }

    void Stroke(ScratchSurface* sheet, float fromX, float toX) {
        // Raised anew for each stroke; the interruption test drags once without it and expects
        // nothing to be rubbed.
        sheet->isTouchReady = true;
        DragFromTo({fromX, 0}, {toX, 0});
    }
};

TEST_F(ScratchTest, AFastStrokeRevealsAllThatItPassedAndCountsItOnce) {
    auto* sheet = AddSheet<Scratch>();
    int rubbingSounds = 0;
    sheet->PlaySound.Add(Bind([&] { ++rubbingSounds; }));
    Stroke(sheet, -2, -1);
    // The path runs from pixel 0 to 100 and the brush reaches 50 further: 150 of 300 columns.
    EXPECT_NEAR(sheet->EraseProgress(), 0.5f, 0.01f);
    EXPECT_EQ(sheet->sketchTexture2->At(75, 0), kRed);
    EXPECT_EQ(sheet->sketchTexture2->At(160, 50).a, 0);
    // Reads the count and sets it to zero, so the second stroke is judged alone.
    EXPECT_GT(std::exchange(rubbingSounds, 0), 0);

    // Starts at pixel 90 and reaches 140, inside the 150 columns already shown, so neither
    // progress nor sound may come of it.
    Stroke(sheet, -1.1f, -2);
    EXPECT_NEAR(sheet->EraseProgress(), 0.5f, 0.01f);
    EXPECT_EQ(rubbingSounds, 0);
}

TEST_F(ScratchTest, OnlyTheBrushsCoreRevealsAndEachPixelCountsOnceWhereStampsOverlap) {
    auto* sheet = AddSheet<Scratch>();
    // A round brush, 101 pixels across on the sheet: solid within 30 pixels, a soft rim out to 50.
    auto brush = Texture::Create(101, 101);
    for (int y = 0; y < 101; ++y) {
        for (int x = 0; x < 101; ++x) {
            const float from = glm::length(Vec2(x - 50, y - 50));
            brush->At(x, y) = from <= 30 ? kRed : from <= 50 ? Pixel{255, 0, 0, 120} : Pixel();
        }
    }
    sheet->brushTexture = brush;
    // The sheet was prepared with the square brush, so it is prepared and started again with the
    // round one.
    sheet->SketchInit();
    sheet->SketchStart();
    // One move, so that all its stamps, 13 pixels apart, are rubbed together.
    Stroke(sheet, -1.5f, -1);
    const Texture& shown = *sheet->sketchTexture2;
    // The stroke runs along row 50 from pixel 50 to 100. Row 75 is 25 away, within the core; row
    // 90 is 40 away, under the rim; and column 15 is 35 behind the first stamp.
    EXPECT_EQ(shown.At(75, 50 + 25), kRed);
    EXPECT_EQ(shown.At(75, 50 + 40).a, 0) << "under the rim";
    EXPECT_EQ(shown.At(50 - 35, 50).a, 0) << "behind the first stamp";
    const auto revealed = std::ranges::count_if(shown.Pixels(), [](Pixel p) { return p.a > 0; });
    // The core, 60 high, swept over 50 pixels gives 3000, and its round ends add more.
    EXPECT_GT(revealed, 50 * 60);
    // Turns progress back into pixels. Were overlaps counted twice, this would exceed the number
    // of pixels that really show.
    EXPECT_NEAR(sheet->EraseProgress() * 300 * 100, static_cast<float>(revealed), 0.5f);
}

TEST_F(ScratchTest, AStrokeShowsOnlyWhatTheBrushWentOver) {
    auto* sheet = AddSheet<Scratch>();
    Texture& shown = *sheet->sketchTexture2;
    // Starting the sheet changes the texture too, so those changes are dropped before the revision
    // is taken.
    shown.ForgetChanges();
    const int before = shown.Revision();
    Stroke(sheet, -2, -1.5f);
    const PixelRect changed = shown.ChangedSince(before);
    // The brush reaches 50 pixels round a path from pixel 0 to 50.
    EXPECT_EQ(changed.x, 0);
    EXPECT_GE(changed.width, 100);
    EXPECT_LT(changed.width, 160);
    EXPECT_EQ(changed.height, 100);
}

// The finger that still rests on the sheet rubs no more once the back key, a pause or the background has
// ended its press, nor does a finger that came down on nothing that started a stroke.
TEST_F(ScratchTest, AnInterruptionEndsTheStroke) {
    const std::function<void()> interruptions[] = {
        [this] { PressBack(); },
        [] { Application::SetPaused(true), Application::SetPaused(false); },
        [this] {
            InputManager::Instance()->SetPause(true);
            // One frame has to pass while input is paused, or the pause would be over before
            // anything ran under it.
            Step();
            InputManager::Instance()->SetPause(false);
        },
    };
    for (const auto& interrupt : interruptions) {
        auto* sheet = AddSheet<Scratch>();
        sheet->isTouchReady = true;
        PressAt({-2, 0});
        MoveTo({-1.5f, 0});
        const float rubbed = sheet->EraseProgress();
        EXPECT_GT(rubbed, 0);
        interrupt();
        MoveTo({0, 0});
        Release();
        // A fresh press, but isTouchReady is not raised for it.
        DragFromTo({-1, 0}, {1, 0});
        EXPECT_EQ(sheet->EraseProgress(), rubbed);
    }
}

TEST_F(ScratchTest, CompletesOncePerStart) {
    auto* sheet = AddSheet<TendraScratch>();
    Stroke(sheet, -2, 0);
    EXPECT_THAT(notes, IsEmpty());
    // The first stroke shows 250 of 300 columns, which is not enough; this one reaches 260 and
    // completes. The third then rubs nothing, so column 290 stays clear although the finger went
    // over it.
    Stroke(sheet, 0, 0.1f);
    Stroke(sheet, 0, 1);
    EXPECT_THAT(notes, ElementsAre("complete"));
    EXPECT_EQ(sheet->sketchTexture2->At(290, 50).a, 0);

    // Progress begins again at zero, but what was shown stays shown.
    sheet->SketchStart();
    EXPECT_EQ(sheet->EraseProgress(), 0);
    EXPECT_EQ(sheet->sketchTexture2->At(10, 50), kRed);
}

TEST_F(ScratchTest, MaskModePaintsTheSurroundingsAndCountsNothing) {
    auto* sheet = AddSheet<Scratch>(false);
    Stroke(sheet, -2, 2);
    // In this mode the brush leaves the red part clear and fills column 350, where the picture has
    // nothing.
    EXPECT_EQ(sheet->sketchTexture2->At(100, 50).a, 0);
    EXPECT_EQ(sheet->sketchTexture2->At(350, 50).a, 255);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ScratchTest, TheEraserFadesWhatIsLeftBeforeItReports) {
    auto* sheet = AddSheet<ScratchRemove>();
    EXPECT_EQ(sheet->sketchTexture2->At(10, 50), kRed);
    // Erases up to column 270 of 300, which is enough to start the fade; the note waits until the
    // fade is over.
    Stroke(sheet, -2, 0.2f);
    EXPECT_EQ(sheet->sketchTexture2->At(10, 50).a, 0);
    EXPECT_THAT(notes, IsEmpty());
    RunFor(sheet->clearTime);
    EXPECT_THAT(notes, ElementsAre("complete"));
    EXPECT_EQ(sheet->GetNode()->GetInChildren<SpriteRenderer>()->color.a, 0);
}

TEST_F(ScratchTest, AnEraserThatTakesStrokesToTheLastReportsOnce) {
    auto* sheet = AddSheet<ScratchRemove>();
    sheet->clearWhenSusscess = false;
    Stroke(sheet, -2, 0.2f);
    Stroke(sheet, 0.2f, 1);
    // Twice the fade time leaves room for a second report to turn up, if there were one.
    RunFor(2 * sheet->clearTime);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(ScratchTest, ACropStopsAtThePicturesEdgeAndShowsInTheMask) {
    auto* sheet = AddSheet<Scratch>();
    const auto* mask = sheet->GetNode()->Child(0)->Add<SpriteMask>();
    sheet->SetMask();
    const auto crop = sheet->CropColor(sheet->sketchTexture->Pixels(), {390, 90}, {330, 70});
    // The two points may come in any order. The brush's 50 pixels are added round them: 330 - 50 =
    // 280 and 70 - 50 = 20 for the corner, while 440 and 140 are cut to the sheet's 400 and 100,
    // leaving 120 by 80.
    EXPECT_THAT((std::array{crop.x, crop.y, crop.width, crop.height}), ElementsAre(280, 20, 120, 80));
    EXPECT_EQ(crop.pixels.back().a, 255);
    const TexturePtr shape = mask->sprite.ReadPixels();
    // Column 290 is inside the crop and 270 just outside it, so the mask has the shape of the crop
    // alone.
    EXPECT_EQ(shape->At(290, 50), kRed);
    EXPECT_EQ(shape->At(270, 50).a, 0);
}

}  // namespace
