/*
 * Writes small SVG sheets, bakes them and looks at the sprites that come out: their bounds, pixels
 * and opaque rectangles, or the messages of a failed bake. BakeSheets returns the list of errors,
 * so an empty list means success and is checked before sprites are looked up. A hundred SVG units
 * make one unit of sprite bounds, measured from the drawing's own origin, and y is turned over,
 * since it grows downward in SVG.
 */
#include "support/sheet_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PictureBakeTest = SheetTest;

Pixel Middle(std::string_view name) {
    const TexturePtr pixels = Sprite::Find(name).ReadPixels();
    // A sprite without pixels gives a default Pixel, so the caller's comparison fails instead of a
    // null being followed.
    return pixels ? pixels->At(pixels->Width() / 2, pixels->Height() / 2) : Pixel();
}

TEST_F(PictureBakeTest, ASpriteIsTrimmedRoundItsPivotAndReadsBackBottomRowFirst) {
    // The translate only places the flag on the sheet; its bounds are still measured from the
    // group's own origin.
    WriteSheet("toys/flags/sheet.svg", R"svg(
        <g id="flag" data-box="-200 -200 400 400" transform="translate(900 50)">
          <rect x="20" y="-60" width="80" height="30" fill="red"/>
          <rect x="20" y="-30" width="80" height="30" fill="blue" opacity=".6"/>
        </g>
        <g id="kept" data-box="-50 -10 100 60" data-trim="false" data-scale="0.5"><circle r="5"/></g>)svg");
    ASSERT_THAT(BakeSheets(), IsEmpty());

    const Sprite flag = Sprite::Find("toys/flags/flag");
    // The two bands span x 20 to 100 and y -60 to 0, which becomes 0.2 to 1 and, turned over, 0 to
    // 0.6. The rest of the 400 unit box is trimmed away.
    EXPECT_LT(glm::distance(flag.Bounds().min, Vec2(0.2f, 0)), 0.015f);
    EXPECT_LT(glm::distance(flag.Bounds().max, Vec2(1, 0.6f)), 0.015f);
    const TexturePtr pixels = flag.ReadPixels();
    EXPECT_NEAR(pixels->Width(), 80, 2);
    // Row 10 from the bottom lies in the lower, blue band. Its opacity of .6 gives alpha 153, and
    // blue stays at 255 because the colour is not multiplied by alpha.
    EXPECT_EQ(pixels->At(40, 10), (Pixel{0, 0, 255, 153}));
    EXPECT_EQ(pixels->At(40, 50), kRedPixel);
    // With trimming off the whole box counts, although the circle is only 10 across. The scale of
    // 0.5 leaves the bounds as they are.
    EXPECT_EQ(Sprite::Find("toys/flags/kept").Bounds(), (Rect{{-0.5f, -0.5f}, {0.5f, 0.1f}}));

    EXPECT_FALSE(Sprite::FindOptional("toys/flags/quiet"));
    EXPECT_FALSE(Sprite::Find("nowhere/flag"));
    // Only Find reports a missing name; the FindOptional above it must leave no entry.
    EXPECT_THAT(reports.Values("missing", "name"), ElementsAre("nowhere/flag"));
}

// A large picture knows where it is opaque: a few rectangles, each within an opaque part and clear of its
// edge, that between them cover most of it. A translucent one and a small one have none.
TEST_F(PictureBakeTest, ALargePictureKnowsTheOpaqueRectanglesWithinIt) {
    WriteSheet("toys/shapes/sheet.svg", R"svg(
        <g id="tee" data-box="-150 -150 300 300">
          <path d="M-150-150H150V-90H-150Z" fill="red"/><path d="M-20-90H20V150H-20Z" fill="blue"/></g>
        <g id="veil" data-box="-150 -150 300 300"><path d="M-150-150H150V150H-150Z" fill="red" opacity=".9"/></g>
        <g id="chip" data-box="-50 -50 100 100"><path d="M-50-50H50V50H-50Z" fill="red"/></g>)svg");
    ASSERT_THAT(BakeSheets(), IsEmpty());

    const Sprite tee = Sprite::Find("toys/shapes/tee");
    const Rect bar = {{-1.5f, 0.9f}, {1.5f, 1.5f}};
    // The stem is drawn only up to 0.9, but its column goes on through the bar, which is opaque
    // too, so a rectangle may reach 1.5.
    const Rect stem = {{-0.2f, -1.5f}, {0.2f, 1.5f}};
    ASSERT_THAT(tee.Cores(), testing::SizeIs(2));
    float area = 0;
    for (const Rect& core : tee.Cores()) {
        // An intersection equal to the core means that the core lies wholly inside.
        const bool inBar = core.Intersection(bar) == core;
        const bool inStem = core.Intersection(stem) == core;
        EXPECT_TRUE(inBar || inStem);
        EXPECT_GT(core.min.x, (inBar ? bar : stem).min.x)
            << "clear of the edge, where filtering reads beyond";
        area += core.Size().x * core.Size().y;
    }
    // The bar covers 3 by 0.6, or 1.8, and the stem's full column 0.4 by 3, or 1.2, so the bar's
    // core leads.
    EXPECT_EQ(tee.Cores().front().Intersection(bar), tee.Cores().front()) << "the largest first";
    // The stem counts without the part it shares with the bar: 1.8 + 0.4 * 2.4 = 2.76, of which
    // the cores must cover over 2.2.
    EXPECT_GT(area, 0.8f * (bar.Size().x * bar.Size().y + stem.Size().x * (stem.Size().y - bar.Size().y)));
    EXPECT_THAT(Sprite::Find("toys/shapes/veil").Cores(), IsEmpty());
    EXPECT_THAT(Sprite::Find("toys/shapes/chip").Cores(), IsEmpty());
}

TEST_F(PictureBakeTest, IncludedShapesAndVariantsApplyAndAnEditToThemIsNoticed) {
    const auto writePalette = [&](const std::string& colour) {
        WriteSheet("common/palette.svg", R"(<style data-variant="a">.skin { fill: red }</style>
            <style data-variant="b">.skin { fill: )" +
                                             colour + R"( }</style>
            <defs><circle id="dot" r="9"/><use id="arm" class="skin" href="#dot"/></defs>)");
    };
    // The sprite and the included shape are both called "arm". The reference must reach the
    // included one, as the sprite itself contains the reference.
    WriteSheet("cast/body.svg",
               R"(<g id="arm" data-box="-10 -10 20 20" data-variants="a b"><use href="#arm"/></g>)",
               R"(data-include="../common/palette.svg")");
    writePalette("green");
    ASSERT_THAT(BakeSheets(), IsEmpty());
    // Only the palette changes between the two bakes. If the bake looked at body.svg alone, arm@b
    // would stay green.
    writePalette("blue");
    ASSERT_THAT(BakeSheets(), IsEmpty());

    EXPECT_EQ(Middle("cast/arm@a"), kRedPixel);
    EXPECT_EQ(Middle("cast/arm@b"), kBluePixel);
}

TEST_F(PictureBakeTest, SpritesThatOverflowAPageGoOnToTheNext) {
    constexpr int kCount = 9;
    std::string sheet;
    for (int i = 0; i < kCount; ++i) {
        // The red value is the sprite's number, so a picture read from a wrong place shows another
        // number.
        sheet += fmt::format(
            R"svg(<g id="s{0}" data-box="0 0 600 600"><path d="M0 0H600V600H0Z" fill="rgb({0},0,0)"/></g>)svg",
            i);
    }
    WriteSheet("big/sheet.svg", sheet);
    ASSERT_THAT(BakeSheets(), IsEmpty());
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(Middle(fmt::format("big/s{}", i)).r, i);
    // Without this the loop would pass just as well if all nine fitted on one page.
    EXPECT_TRUE(exists(Paths::Assets() / "pictures/big/@atlas1.page"));
}

TEST_F(PictureBakeTest, ABadSheetIsNamedWithWhatIsWrong) {
    // This sheet stays in the folder for all the cases, so the one that draws "taken" again
    // clashes with it.
    WriteSheet("toys/other.svg", R"(<g id="taken" data-box="-9 -9 18 18"><circle r="5"/></g>)");
    // The last case cuts a circle that reaches y 30 at the box's lower edge, y 10. The box it is
    // offered is the circle's extent of -30 to 30 with 2 more on each side: -32 and a size of 64.
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n<g></path>", "line 3"},
        {R"(<g id="a"><circle r="5"/></g>)", "has no data-box"},
        {R"(<g id="a" data-box="0 0 9"/>)", "needs 4 numbers"},
        {R"(<g id="a" data-box="0 0 9 9"/><g id="a" data-box="0 0 9 9"/>)", "used twice"},
        {R"(<g id="taken" data-box="0 0 9 9"/>)", "also drawn in other.svg"},
        {R"(<g id="a" data-box="0 0 9 9"><use href="#lost"/></g>)", R"(nothing has the id "lost")"},
        {R"(<g id="a" data-box="0 0 9 9" data-variants="zuo"/>)", R"(no <style data-variant="zuo">)"},
        {R"(<g id="a" data-box="0 0 9 9"><circle cx="300" r="5"/></g>)", "draws nothing"},
        {R"(<g id="a" data-box="-40 -40 80 50"><circle r="30"/></g>)", R"(data-box="-32 -32 64 64")"},
    };
    for (const auto& [sheet, message] : cases) {
        WriteSheet("toys/sheet.svg", sheet);
        // Exactly one error is allowed, so a mistake must not set off others.
        EXPECT_THAT(BakeSheets(), ElementsAre(AllOf(HasSubstr("sheet.svg"), HasSubstr(message))));
    }

    // The cut circle passes once data-bleed allows it. The second needs no such mark: its box lies
    // wholly inside the circle and is filled to every edge.
    WriteSheet("toys/sheet.svg", R"(<g id="a" data-box="-40 -40 80 50" data-bleed="true"><circle r="30"/></g>
                                    <g id="filled" data-box="0 0 9 9"><circle r="30"/></g>)");
    EXPECT_THAT(BakeSheets(), IsEmpty());
}

}  // namespace
