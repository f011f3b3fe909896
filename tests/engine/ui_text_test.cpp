// Label markup, the text metrics stub and line layout, easing curves and grid arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/easing.h"
#include "engine/ui/grid_math.h"
#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"
#include "engine/utf8.h"

namespace engine::ui {
namespace {

// Unpacks 0xRRGGBB by shifts and divides each byte by 255, so 0xff0000 becomes (1, 0, 0, 1). Alpha
// is a separate argument: Hex(0x00ff00, 0x80) has an alpha of 128 / 255, about 0.502.
Color Hex(int rgb, int a = 255) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                 a / 255.0f);
}

struct Run {
    std::string text;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
};

// Rows are filled by position, so the field order matters. plain is the text with its tags taken
// out, and the run texts joined together give plain again.
struct MarkupCase {
    const char* name;
    std::string text;
    bool encoding;
    std::string plain;
    std::vector<Run> runs;
};

TEST(UiMarkup, PlainTextAndColourRuns) {
    const Color white = Color::white;
    // A colour tag needs its closing bracket and six or eight hex digits, in either case; the
    // malformed rows keep their brackets as text. A pop returns to the colour before it, not to
    // white: in the nested row c is red again after the green b. Colour and style are tracked
    // apart, so [/b] ends the bold while the red goes on.
    const std::vector<MarkupCase> cases = {
        {"no tags", "plain", true, "plain", {{"plain", white}}},
        {"push and pop", "[ff0000]red[-]white", true, "redwhite", {{"red", Hex(0xff0000)}, {"white", white}}},
        {"nested colours pop in order",
         "[ff0000]a[00ff00]b[-]c[-]d",
         true,
         "abcd",
         {{"a", Hex(0xff0000)}, {"b", Hex(0x00ff00)}, {"c", Hex(0xff0000)}, {"d", white}}},
        {"alpha digits", "[00ff0080]x", true, "x", {{"x", Hex(0x00ff00, 0x80)}}},
        {"either case", "[FF88aa]x", true, "x", {{"x", Hex(0xff88aa)}}},
        {"format around a message", "[88745F]abc", true, "abc", {{"abc", Hex(0x88745f)}}},
        {"Hangul keeps its run", "[E3D3B4]안녕하세요", true, "안녕하세요", {{"안녕하세요", Hex(0xe3d3b4)}}},
        {"pop on empty stack is consumed", "[-]a", true, "a", {{"a", white}}},
        {"four digits stay literal", "[ff00]x", true, "[ff00]x", {{"[ff00]x", white}}},
        {"non-hex stays literal", "[gg0000]x", true, "[gg0000]x", {{"[gg0000]x", white}}},
        {"unclosed colour stays literal", "[ff0000x", true, "[ff0000x", {{"[ff0000x", white}}},
        {"unknown word stays literal", "[GM] name", true, "[GM] name", {{"[GM] name", white}}},
        {"upper-case style tag stays literal", "[B]x", true, "[B]x", {{"[B]x", white}}},
        {"half a pop stays literal", "a[-", true, "a[-", {{"a[-", white}}},
        {"seven digits stay literal", "[ff00000]x", true, "[ff00000]x", {{"[ff00000]x", white}}},
        {"bold and italic",
         "[b]bo[/b] [i]it[/i]",
         true,
         "bo it",
         {{"bo", white, true}, {" ", white}, {"it", white, false, true}}},
        {"angle bold", "<b>x</b>y", true, "xy", {{"x", white, true}, {"y", white}}},
        {"colour inside bold",
         "[b]a[ff0000]b[/b]c",
         true,
         "abc",
         {{"a", white, true}, {"b", Hex(0xff0000), true}, {"c", Hex(0xff0000)}}},
        {"escaped bracket", "[[]ff0000]x", true, "[ff0000]x", {{"[ff0000]x", white}}},
        {"escaped angle", "[<]b>x", true, "<b>x", {{"<b>x", white}}},
        {"markup off shows tags", "[ff0000]hi[-]", false, "[ff0000]hi[-]", {{"[ff0000]hi[-]", white}}},
        {"markup off shows escapes", "[[]", false, "[[]", {{"[[]", white}}},
        {"backslash n is two characters", "a\\nb", true, "a\\nb", {{"a\\nb", white}}},
        {"line break is a character", "[ff0000]a\nb", true, "a\nb", {{"a\nb", Hex(0xff0000)}}},
        {"empty", "", true, "", {}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedText parsed = ParseMarkup(c.text, c.encoding);
        EXPECT_EQ(parsed.PlainUtf8(), c.plain);
        // An ASSERT, since the loop below indexes both vectors by the expected count.
        ASSERT_EQ(parsed.runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(parsed.RunUtf8(i), c.runs[i].text);
            EXPECT_EQ(parsed.runs[i].style.color, c.runs[i].color);
            EXPECT_EQ(parsed.runs[i].style.bold, c.runs[i].bold);
            EXPECT_EQ(parsed.runs[i].style.italic, c.runs[i].italic);
        }
    }
}

TEST(UiMarkup, OtherStyleFlags) {
    // Each tag closes before the next one opens, so the six letters fall into six runs. The plain
    // f comes last to show that the closing tags lead back to the default style.
    const ParsedText p = ParseMarkup("[u]a[/u][s]b[/s][sub]c[/sub][sup]d[/sup][c]e[/c]f");
    ASSERT_EQ(p.runs.size(), 6u);
    EXPECT_TRUE(p.runs[0].style.underline);
    EXPECT_TRUE(p.runs[1].style.strike);
    EXPECT_EQ(p.runs[2].style.script, ScriptPosition::Sub);
    EXPECT_EQ(p.runs[3].style.script, ScriptPosition::Super);
    EXPECT_TRUE(p.runs[4].style.ignoreColor);
    EXPECT_EQ(p.runs[5].style, TextStyle{});
}

TEST(UiMarkup, InvalidUtf8BecomesReplacementCharacters) {
    // Split into two literals because a hex escape swallows the hex digits that follow: \xffb
    // would be one escape, not a byte and the letter b.
    const ParsedText p =
        ParseMarkup(std::string("[ff0000]a\xff"
                                "b"));
    EXPECT_EQ(p.plain, std::u32string(U"a\uFFFDb"));
    ASSERT_EQ(p.runs.size(), 1u);
    EXPECT_EQ(p.runs[0].style.color, Hex(0xff0000));
}

TEST(UiMarkup, EscapedPlayerTextShowsLiterallyInsideAFormat) {
    const std::vector<std::string> texts = {"[ff0000]GM[-]", "[b]x", "<b>y</b>", "[[]", "a[-]b", "plain", ""};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ParseMarkup(EscapeMarkup(t)).plain, text::DecodeUtf8(t));
        const ParsedText framed = ParseMarkup("[E3D3B4]" + EscapeMarkup(t));
        // One run at most means that no tag inside the escaped text took effect and changed the
        // colour set in front. The empty text gives no run at all, hence the guard below.
        EXPECT_LE(framed.runs.size(), 1u);
        if (!framed.runs.empty()) {
            EXPECT_EQ(framed.runs[0].style.color, Hex(0xe3d3b4));
        }
    }
    EXPECT_EQ(StripMarkup("[ff0000]G[b]M[/b][-]"), "GM");
}

TEST(UiMarkup, VisiblePrefixKeepsTagsBeforeTheNextCharacter) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string prefix;
    };
    // count is in visible characters, not bytes. Tags right after the last shown character come
    // along, so count 2 already ends in [-], and a count past the end gives the whole text. The
    // escape [[] is one character: left out at 0, taken whole at 1.
    const std::vector<Case> cases = {
        {"[ff0000]ab[-]c", 0, "[ff0000]"},
        {"[ff0000]ab[-]c", 1, "[ff0000]a"},
        {"[ff0000]ab[-]c", 2, "[ff0000]ab[-]"},
        {"[ff0000]ab[-]c", 3, "[ff0000]ab[-]c"},
        {"[ff0000]ab[-]c", 9, "[ff0000]ab[-]c"},
        {"[[]x", 0, ""},
        {"[[]x", 1, "[[]"},
        {"가나다", 2, "가나"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
        EXPECT_EQ(VisiblePrefix(c.text, c.count), c.prefix);
    }
    EXPECT_EQ(VisibleLength("[ff0000]ab[-]c"), 3u);
    // With markup off the tags count too: 8 for [ff0000], 2 for ab, 3 for [-] and 1 for c make 14.
    EXPECT_EQ(VisibleLength("[ff0000]ab[-]c", false), 14u);
}

struct LayoutCase {
    const char* name;
    std::u32string text;
    TextLayoutSettings settings;
    std::vector<std::u32string> lines;
    Vector2 printed;
};

TextLayoutSettings Settings(int fontSize, float maxWidth, bool wrap = true) {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.maxWidth = maxWidth;
    s.wrap = wrap;
    return s;
}

TEST(UiTextLayout, MeasuresAndWrapsByTheStub) {
    TextLayoutSettings spaced = Settings(20, 1000);
    // Spacing is added after the last glyph and the last line as well: ab is 2 * (10 + 2) = 24
    // wide, and two lines are 2 * (20 + 4) = 48 high.
    spaced.spacingX = 2;
    spaced.spacingY = 4;
    TextLayoutSettings lineLimit = Settings(10, 1000);
    lineLimit.maxLineCount = 2;
    // Lines of 10 against a height of 25: two fit, and the third would reach 30, so it is dropped
    // whole.
    TextLayoutSettings clamped = Settings(10, 1000);
    clamped.clampHeight = true;
    clamped.maxHeight = 25;

    // A narrow glyph is half the font size wide. At size 20 and width 35 three glyphs take 30 and
    // a fourth would need 40, so the long word breaks after three. Width 0 still places one glyph
    // per line; without that rule the layout would make no progress.
    const std::vector<LayoutCase> cases = {
        {"narrow glyphs are half the size", U"abcd", Settings(20, 1000), {U"abcd"}, {40, 20}},
        {"Hangul is the full size", U"안녕", Settings(20, 1000), {U"안녕"}, {40, 20}},
        {"CJK and fullwidth are the full size", U"中Ａ", Settings(20, 1000), {U"中Ａ"}, {40, 20}},
        {"spacing adds per glyph and per line", U"ab\nc", spaced, {U"ab", U"c"}, {24, 48}},
        {"breaks at a space and drops it", U"aaa bbb", Settings(20, 40), {U"aaa", U"bbb"}, {30, 40}},
        {"long word breaks at the last glyph that fits",
         U"abcdefgh",
         Settings(20, 35),
         {U"abc", U"def", U"gh"},
         {30, 60}},
        {"breaks between wide glyphs", U"中文字", Settings(20, 45), {U"中文", U"字"}, {40, 40}},
        {"a zero width keeps one glyph per line", U"ab", Settings(20, 0), {U"a", U"b"}, {10, 40}},
        {"no wrap keeps the line", U"aaa bbb", Settings(20, 40, false), {U"aaa bbb"}, {70, 20}},
        {"line breaks stay", U"a\n\nbb", Settings(20, 1000), {U"a", U"", U"bb"}, {20, 60}},
        {"lines past the limit are dropped", U"a\nb\nc", lineLimit, {U"a", U"b"}, {5, 20}},
        {"clamping cuts at the height", U"a\nb\nc", clamped, {U"a", U"b"}, {5, 20}},
        {"empty text prints nothing", U"", Settings(20, 100), {}, {0, 0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = LayoutText(c.text, c.settings);
        ASSERT_EQ(layout.lines.size(), c.lines.size());
        // Lines are ranges into the input, not copies. A dropped space or line break simply lies
        // between two ranges, so the actual text is cut from c.text.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(std::u32string_view(c.text).substr(layout.lines[i].begin, layout.lines[i].length),
                      c.lines[i]);
        EXPECT_FLOAT_EQ(layout.printedSize.x, c.printed.x);
        EXPECT_FLOAT_EQ(layout.printedSize.y, c.printed.y);
    }
}

TEST(UiTextLayout, ShrinkLowersTheFontSizeUntilTheTextFits) {
    TextLayoutSettings s = Settings(20, 40);
    s.shrink = true;
    s.maxHeight = 20;
    // At 20 and 11 the text needs two lines taller than 20; at 10 two lines of 10 fit.
    const TextLayout layout = LayoutText(U"aaaa bbbb", s);
    // At size 10 the nine half-width glyphs need 45 units, too much for one line of 40, so the
    // text still wraps and its two lines fill the height of 20 exactly.
    EXPECT_EQ(layout.fontSize, 10);
    EXPECT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.printedSize.y, 20);
    EXPECT_FALSE(layout.truncated);

    // An absurd size from data shrinks just as well (and quickly).
    s.fontSize = 2000000000;
    s.maxHeight = 20;
    EXPECT_EQ(LayoutText(U"aaaa bbbb", s).fontSize, 10);

    s.maxHeight = 0.5f;  // nothing fits even at size 1: clamped away
    const TextLayout none = LayoutText(U"a", s);
    EXPECT_EQ(none.fontSize, 1);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.truncated);
}

TEST(UiEasing, CurvesRunFromZeroToOne) {
    for (EaseMethod m : {EaseMethod::Linear, EaseMethod::EaseIn, EaseMethod::EaseOut, EaseMethod::EaseInOut,
                         EaseMethod::BounceIn, EaseMethod::BounceOut}) {
        SCOPED_TRACE(static_cast<int>(m));
        EXPECT_NEAR(Ease(m, 0), 0, 1e-6);
        EXPECT_NEAR(Ease(m, 1), 1, 1e-6);
        // Input outside 0 to 1 is clamped, so a factor that overshoots gives the end value and not
        // a point beyond it.
        EXPECT_NEAR(Ease(m, -3), 0, 1e-6);
        EXPECT_NEAR(Ease(m, 7), 1, 1e-6);
    }
    EXPECT_FLOAT_EQ(Ease(EaseMethod::Linear, 0.25f), 0.25f);
    // At the middle these are 1 - sin(pi / 4) and sin(pi / 4), equally far below and above the
    // straight line's 0.5.
    EXPECT_NEAR(Ease(EaseMethod::EaseIn, 0.5f), 0.2928932f, 1e-5);
    EXPECT_NEAR(Ease(EaseMethod::EaseOut, 0.5f), 0.7071068f, 1e-5);
    EXPECT_NEAR(Ease(EaseMethod::EaseInOut, 0.5f), 0.5f, 1e-6);
    EXPECT_LT(Ease(EaseMethod::EaseIn, 0.3f), Ease(EaseMethod::Linear, 0.3f));
    EXPECT_GT(Ease(EaseMethod::EaseOut, 0.3f), Ease(EaseMethod::Linear, 0.3f));
}

TEST(UiGridMath, CellsPositionsAndPivotShift) {
    struct Case {
        GridArrangement arrangement;
        int index;
        int maxPerLine;
        Vector3 expected;
    };
    // CellSnap ignores the cell and rounds this position: 13 / 100 gives 0 and -26 / 50 = -0.52
    // gives -1, so y is -50. z passes through in all the rows.
    const Vector3 current(13, -26, 5);
    const std::vector<Case> cases = {
        {GridArrangement::Horizontal, 0, 3, {0, 0, 5}},
        {GridArrangement::Horizontal, 4, 3, {100, -50, 5}},
        {GridArrangement::Horizontal, 5, 3, {200, -50, 5}},
        {GridArrangement::Vertical, 5, 3, {100, -100, 5}},
        {GridArrangement::Horizontal, 7, 0, {700, 0, 5}},
        {GridArrangement::CellSnap, 4, 3, {0, -50, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const GridCell cell = GridCellOf(c.index, c.maxPerLine);
        EXPECT_EQ(GridCellPosition(c.arrangement, cell, 100, 50, current), c.expected);
    }
    // Halves snap to the even multiple: 150 / 100 = 1.5 -> 200, 250 / 100 = 2.5 -> 200.
    EXPECT_EQ(GridCellPosition(GridArrangement::CellSnap, {}, 100, 0, {150, 7, 0}), Vector3(200, 7, 0));
    EXPECT_EQ(GridCellPosition(GridArrangement::CellSnap, {}, 100, 0, {250, 7, 0}), Vector3(200, 7, 0));

    // Three columns, two lines, centred: the block (200 x 50) moves left 100 and up 25.
    EXPECT_EQ(GridPivotShift(GridArrangement::Horizontal, {0.5f, 0.5f}, 2, 1, 100, 50), Vector2(-100, 25));
    EXPECT_EQ(GridPivotShift(GridArrangement::Horizontal, {0, 1}, 2, 1, 100, 50), Vector2(0, 0));
    EXPECT_EQ(GridPivotShift(GridArrangement::Vertical, {1, 0}, 2, 1, 100, 50), Vector2(-100, 100));
}

}  // namespace
}  // namespace engine::ui
