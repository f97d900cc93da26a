/*
 * Checks the path of a text from markup to laid-out glyphs. ParseMarkup strips the tags it knows
 * and returns plain text with link and size ranges, which TextLayout then turns into positions and
 * link hits. The layout tests compare positions and sizes with one another, not with fixed pixels,
 * so they do not hang on exact font metrics.
 */
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using TextLayoutTest = WorldTest;

TEST(Markup, ReadsLinksAndShowsAllElseAsItStands) {
    // Holds a quote and tags of its own, so it comes back whole only if escaping and parsing
    // mirror each other.
    const std::string hostile = "http://x/?a=1&b=\"></link><link=\"evil";
    const LinkedText parsed =
        ParseMarkup("a <b> &amp; <link=\"" + EscapeMarkup(hostile) + "\">terms</link></link>");
    EXPECT_EQ(parsed.text, "a <b> & terms</link>");
    // Ranges count in the shown text, end excluded: "a <b> & " takes 8 places and "terms" the next
    // 5.
    EXPECT_THAT(parsed.links, ElementsAre(TextLink{8, 13, hostile}));
    EXPECT_THAT(ParseMarkup("<link=\"never closed").links, ElementsAre());
}

TEST(Markup, ReadsSizesAndLeavesABadOneAsItStands) {
    const LinkedText parsed =
        ParseMarkup("Quit?\n<size=20>(<link=\"a\">it</link> starts anew)</size> <size=x>");
    EXPECT_EQ(parsed.text, "Quit?\n(it starts anew) <size=x>");
    // "Quit?" and the line break fill 0 to 5, so the sized stretch of 16 characters runs from 6 to
    // 22, with the link inside it at 7 to 9.
    EXPECT_THAT(parsed.sizes, ElementsAre(TextSize{6, 22, 20}));
    EXPECT_THAT(parsed.links, ElementsAre(TextLink{7, 9, "a"}));
    EXPECT_THAT(ParseMarkup("<size=0>a").sizes, ElementsAre());
    // A size without a closing tag reaches to the end of the text.
    EXPECT_THAT(ParseMarkup("<size=12.5>open").sizes, ElementsAre(TextSize{0, 4, 12.5f}));
}

TEST(Unicode, CountsAndTrimsInAnyScript) {
    // Counts 1 + 1 + 2, since the emoji lies outside the basic plane and needs a surrogate pair.
    EXPECT_EQ(Utf16Length("a한😀"), 4);
    EXPECT_TRUE(IsBlank(" \n\t\u3000"));
    EXPECT_FALSE(IsBlank(" 한"));
    EXPECT_EQ(ValidUtf8("a\xff"), "a\uFFFD");
}

TEST_F(TextLayoutTest, ArabicIsJoinedRunsFromTheRightWrapsDownAndKeepsItsDigits) {
    const TextStyle style{"NotoSans-Regular", 32, TextAlign::Start};
    const std::string text = "مرحبا 2024 بكم في اللعبة الجميلة";
    const TextLayout layout({text}, style, 220);
    // find gives byte offsets, and CaretAt is asked with these.
    const auto caret = [&](const std::string& before) { return layout.CaretAt(text.find(before)).min; };

    EXPECT_TRUE(layout.IsRightToLeft());
    EXPECT_GT(caret("مرحبا").x, caret("024").x);
    // Inside the number the order turns: the second digit stands left of the third, though the
    // words run from the right.
    EXPECT_LT(caret("024").x, caret("24").x);
    EXPECT_LT(caret("مرحبا").y, caret("الجميلة").y);
    // Joined letters take narrower shapes than the isolated one, so three together stay below 2.5
    // times its width.
    EXPECT_LT(TextLayout({"ببب"}, style, 0).Size().x, 2.5f * TextLayout({"ب"}, style, 0).Size().x);
}

TEST_F(TextLayoutTest, FindsALinkOnlyUnderItsWords) {
    const TextLayout layout(ParseMarkup("Read the <link=\"here\">terms</link>\nnow, and then go on playing"),
                            {}, 900);
    // "terms" covers 9 to 14: 11 lies within it, 2 in "Read", and 14 plus 30 to the right is past
    // its end on the same line.
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(11).Center()), "here");
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(2).Center()), std::nullopt);
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(14).Center() + Vec2(30, 0)), std::nullopt);
}

TEST_F(TextLayoutTest, SetsASizedStretchSmaller) {
    const TextStyle style{"NotoSans-Regular", 40, TextAlign::Start};
    const Vec2 plain = TextLayout({"line one\nsmall print"}, style, 0).Size();
    const Vec2 sized = TextLayout(ParseMarkup("line one\n<size=20>small print</size>"), style, 0).Size();
    // With line heights in proportion, 40 + 20 against 40 + 40 gives 0.75, which leaves some room
    // below 0.85.
    EXPECT_LT(sized.y, plain.y * 0.85f);
    EXPECT_LT(sized.x, plain.x);
}

}  // namespace
