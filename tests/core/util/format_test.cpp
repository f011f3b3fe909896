// Composite formats, the large-amount display with its reverse parser, decimal parsing, and server
// amounts read as whole numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/number_format.h"
#include "core/util/parse.h"
#include "core/util/string_format.h"
#include "core/util/whole_number.h"

namespace {

// ---- VxWholeNumber ------------------------------------------------------------------------------

TEST(WholeNumber, CutsTowardsZeroAndKeepsTheRangeEnds) {
    // Two to the 63rd, the literal used in the rows, is the first double above kMax. kMax itself
    // has no exact double, so a range test written as value > kMax would compare against the
    // rounded-up number and let that row through to the cast.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Row {
        double value;
        std::int64_t whole;
    };
    // Cutting differs from flooring only below zero: -6.9 gives -6, where a floor gives -7. Values
    // past either end stop at that end, and NaN gives 0. In C++ a plain cast of any of those is
    // undefined, so the limits have to be tested before converting.
    const Row rows[] = {
        {6.9, 6},
        {-6.9, -6},
        {0.5, 0},
        {1e30, kMax},
        {-1e30, kMin},
        {9223372036854775808.0, kMax},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(VxWholeNumber(r.value), r.whole) << r.value;
}

// ---- VxStringFormat ----------------------------------------------------------------------------

TEST(StringFormat, SpecifiersInUse) {
    // VxFormatArg takes whole numbers, floats, doubles and text from the plain literals in the
    // table, so one row type covers each kind of argument.
    struct Row {
        const char* format;
        VxFormatArg arg;
        const char* expected;
    } rows[] = {
        {"{0}", 1234567, "1234567"},
        {"{0}", 2.5, "2.5"},
        {"{0}", 5.0f, "5"},
        {"{0}", "text", "text"},
        {"{0:n0}", 1234567.5, "1,234,568"},
        {"{0:n0}", -1234, "-1,234"},
        {"{0:#,0}", 9999.4, "9,999"},
        {"{0:#,0}", 0.4, "0"},
        {"{0:n2}", 1234.5, "1,234.50"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F2}", 1234.567, "1234.57"},
        {"{0:f2}", 0.125, "0.13"},
        {"{0:F3}", 1.0, "1.000"},
        {"{0:f4}", 3.14159, "3.1416"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 125, "125"},
        {"{0:00}", 59.9, "60"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:X2}", 255, "FF"},
        {"{0:X2}", 10, "0A"},
    };
    // Halves round away from zero: 2.5 under F0 gives 3 and 0.125 under f2 gives 0.13. Both are
    // exact in binary, so half-to-even would show as 2 and 0.12. The "00" form rounds as well,
    // turning 59.9 into 60, so a caller that wants whole seconds cut must do so before formatting.
    // Under D2 the minus sign does not use up a digit: -5 gives "-05".
    for (const Row& r : rows) EXPECT_EQ(VxStringFormat::Format(r.format, r.arg), r.expected) << r.format;
}

TEST(StringFormat, ArgumentCountsAndArrays) {
    EXPECT_EQ(VxStringFormat::Format("{0:00}:{1:00}", 3, 7), "03:07");
    // Placeholders pick arguments by index, not by their order in the text.
    EXPECT_EQ(VxStringFormat::Format("{2}-{1}-{0}", "a", 2, 3.5), "3.5-2-a");
    // The array form follows the same rules. Index 3 is used before index 2 here, and the brackets
    // inside an argument are copied as they are.
    const std::vector<VxFormatArg> args{"Lv", 12, "[-]", 0.5};
    EXPECT_EQ(VxStringFormat::Format("{0}{1} {3:F1}{2}", args), "Lv12 0.5[-]");
    EXPECT_EQ(VxStringFormat::Format(std::string("[{0}]"), "x"), "[x]");
}

TEST(StringFormat, EmptyOrNullFormatGivesEmptyTextWithoutReadingArguments) {
    const char* none = nullptr;
    // The typed variable passes the null as a const char* format.
    EXPECT_EQ(VxStringFormat::Format(none, 1), "");
    EXPECT_EQ(VxStringFormat::Format("", 1, 2, 3), "");
    // Index 5 does not exist: an empty format never looks at it.
    EXPECT_EQ(VxStringFormat::Format(std::string_view(), std::vector<VxFormatArg>{}), "");
    // The counterpart to the empty formats: once there is text to expand, an index beyond the
    // arguments is an error and not an empty piece.
    EXPECT_THROW(VxStringFormat::Format("{5}", 1), engine::text::FormatError);
}

// The first result is checked only after the second call, so a result that still pointed into the
// builder would show the later text. The second text is shorter on purpose: a builder that was not
// cleared would leave the old tail behind the "2".
TEST(StringFormat, SharedBuilderNeverLeaksBetweenCalls) {
    const std::string first = VxStringFormat::Format("{0} and a long tail of text", 1);
    const std::string second = VxStringFormat::Format("{0}", 2);
    EXPECT_EQ(first, "1 and a long tail of text");
    EXPECT_EQ(second, "2");
    EXPECT_EQ(VxStringFormat::Concat(std::vector<VxFormatArg>{}), "");
    // Concat puts nothing between its parts, and a bool is written as "True" with a capital.
    EXPECT_EQ(VxStringFormat::Concat(std::vector<VxFormatArg>{"a", 1, 2.5, true}), "a12.5True");
    EXPECT_EQ(VxStringFormat::Concat("x", 3), "x3");
    EXPECT_EQ(VxStringFormat::Concat("x", 3, "y"), "x3y");
}

TEST(StringFormat, Substrings) {
    // For "after" and "before", a is the only separator and b stays null; "between" needs both.
    struct Row {
        const char* op;
        const char* text;
        const char* a;
        const char* b;
        const char* expected;
    } rows[] = {
        {"after", "ab- cd", "- ", nullptr, "cd"},
        {"after", "- cd", "- ", nullptr, "- cd"},  // separator at position 0: the whole text
        {"after", "abcd", "- ", nullptr, "abcd"},
        {"after", "a: b: c", ": ", nullptr, "b: c"},
        {"before", "Sword Lv 3", " Lv", nullptr, "Sword"},
        {"before", "Sword", " Lv", nullptr, "Sword"},
        {"before", " Lv 3", " Lv", nullptr, ""},
        {"between", "x[ab]y", "[", "]", "[ab"},
        {"between", "]x[ab]y", "[", "]", "[ab"},
        {"between", "x[aby", "[", "]", ""},
        {"between", "xab]y", "[", "]", ""},
    };
    for (const Row& r : rows) {
        std::string got;
        // The search stops at the first separator, so "a: b: c" gives "b: c". A separator that is
        // not found gives the whole text.
        if (std::string(r.op) == "after") got = VxStringFormat::TextAfter(r.text, r.a);
        // Here a separator at position 0 does count and leaves an empty text, unlike in TextAfter.
        if (std::string(r.op) == "before") got = VxStringFormat::TextBefore(r.text, r.a);
        // The result keeps the opening separator and drops the closing one. The closing one is
        // looked for after the opening one, so the leading "]" in "]x[ab]y" is passed over. If
        // either is missing the result is empty.
        if (std::string(r.op) == "between") got = VxStringFormat::TextBetween(r.text, r.a, r.b);
        EXPECT_EQ(got, r.expected) << r.op << " \"" << r.text << "\"";
    }
}

// ---- VxNumberFormat ----------------------------------------------------------------------------

class UnitTextTest : public ::testing::Test {
protected:
    // The unit switch is static and the tests leave it on letters. Restoring it here also covers a
    // test that stops early at a failed ASSERT.
    void TearDown() override { VxNumberFormat::UseKoreanUnits = true; }
};

TEST_F(UnitTextTest, LargeAmountDisplay) {
    struct Row {
        double value;
        const char* korean;
        const char* letters;
    } rows[] = {
        {0.5, "0", "0"},
        {-0.5, "0", "0"},
        {0, "0", "0"},
        {1, "1", "1"},
        {9999, "9,999", "9,999"},
        {10000, "1만", "1a"},
        {23456, "2만3,456", "2a3,456"},
        {-23456, "-2만3,456", "-2a3,456"},
        {100000000, "1억", "1b"},
        {234567890, "2억3,457만", "2b3,457a"},
        {1e12, "1조", "1c"},
        {99990000, "9999만", "9999a"},  // the short form writes the top count without grouping
        {99991234, "9,999만1,234", "9,999a1,234"},
        {std::numeric_limits<double>::infinity(), "Infinity", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "Infinity", "Infinity"},
        {std::nan(""), "NaN", "NaN"},
    };
    // The switch is set before each call, since one row checks both unit tables. At most two
    // groups are shown: 234567890 is 2 of the 10^8 unit, and the remaining 34567890 is 3456.789 of
    // the next unit, rounded to 3,457. Magnitudes below 1 show "0" without a sign, and negative
    // infinity loses its sign too.
    for (const Row& r : rows) {
        VxNumberFormat::UseKoreanUnits = true;
        EXPECT_EQ(VxNumberFormat::ToUnitText(r.value), r.korean) << r.value;
        VxNumberFormat::UseKoreanUnits = false;
        EXPECT_EQ(VxNumberFormat::ToUnitText(r.value), r.letters) << r.value;
    }
}

TEST_F(UnitTextTest, RemainderIsRoundedBeforeItIsTested) {
    // Before the mend these gave "1만0", "1억0만", "1만10,000" and "9,999만10,000".
    struct Row {
        double value;
        const char* korean;
        const char* letters;
    } rows[] = {
        {10000.3, "1만", "1a"},    {100000001, "1억", "1b"},
        {19999.7, "2만", "2a"},    {99999999.7, "1억", "1b"},  // the carry reaches 10,000 of the top unit
        {-19999.7, "-2만", "-2a"}, {12345.5, "1만2,346", "1a2,346"},  // a half rounds away from zero
        {10000.5, "1만1", "1a1"},
    };
    // The second group is rounded first and only then compared with 0 and 10,000. For 10000.3 the
    // remainder 0.3 becomes 0 and is left out. For 19999.7 the remainder 9999.7 becomes 10,000,
    // which raises the top count from 1 to 2.
    for (const Row& r : rows) {
        VxNumberFormat::UseKoreanUnits = true;
        EXPECT_EQ(VxNumberFormat::ToUnitText(r.value), r.korean) << r.value;
        VxNumberFormat::UseKoreanUnits = false;
        EXPECT_EQ(VxNumberFormat::ToUnitText(r.value), r.letters) << r.value;
    }
}

TEST_F(UnitTextTest, UnitTablesAndTheirLastEntries) {
    // ASSERT ends the test on a wrong size, so the fixed indexes below cannot read past the table.
    // The 103 entries are the empty one, 26 single letters, "aa" to "az", "ba" to "bz", and 24
    // from "ca" to "cx".
    ASSERT_EQ(VxNumberFormat::LetterUnits.size(), 103u);
    EXPECT_EQ(VxNumberFormat::LetterUnits[0], "");
    EXPECT_EQ(VxNumberFormat::LetterUnits[26], "z");
    EXPECT_EQ(VxNumberFormat::LetterUnits[27], "aa");
    EXPECT_EQ(VxNumberFormat::LetterUnits[53], "ba");
    EXPECT_EQ(VxNumberFormat::LetterUnits[102], "cx");
    ASSERT_EQ(VxNumberFormat::KoreanUnits.size(), 44u);
    EXPECT_EQ(VxNumberFormat::KoreanUnits[17], "무");
    EXPECT_EQ(VxNumberFormat::KoreanUnits[18], "A");
    EXPECT_EQ(VxNumberFormat::KoreanUnits[43], "Z");
    EXPECT_TRUE(VxNumberFormat::SiUnits.empty());

    // 10000^43 is the last Korean unit; every larger magnitude stays on "Z".
    VxNumberFormat::UseKoreanUnits = true;
    EXPECT_EQ(VxNumberFormat::ToUnitText(std::pow(10000.0, 43)), "1Z");
    // The unit stops at the last entry and the count keeps only the leading digits, so 10000^43
    // and 10000^44 read the same.
    EXPECT_EQ(VxNumberFormat::ToUnitText(std::pow(10000.0, 44)), "1Z");
    EXPECT_EQ(VxNumberFormat::ToUnitText(3 * std::pow(10000.0, 50)), "3Z");
    // The largest double is about 1.7977e308, or 1.7977 times 10000^77. The top count is 1, the
    // rest gives 7,977, and the second unit is the entry just before "Z".
    EXPECT_EQ(VxNumberFormat::ToUnitText(std::numeric_limits<double>::max()), "1Z7,977Y");
    VxNumberFormat::UseKoreanUnits = false;
    EXPECT_EQ(VxNumberFormat::ToUnitText(std::pow(10000.0, 26)), "1z");
    EXPECT_EQ(VxNumberFormat::ToUnitText(std::pow(10000.0, 27)), "1aa");
}

// Parsing goes up by 1000 per unit while the display goes up by 10000, so the two do not
// round-trip: 10000 is shown as "1a", and "1a" is read as 1000. "aa" is entry 27, so "3aa" is 3
// times 1000^27, or 3e81.
TEST(UnitTextParse, LettersCountAsThousandsAndFailuresAreReported) {
    struct Row {
        const char* text;
        VxNumberStyle style;
        double expected;
    } rows[] = {
        {"1.5a", VxNumberStyle::Default, 1500},
        {"1a", VxNumberStyle::Default, 1000},
        {"2.5b", VxNumberStyle::Default, 2500000},
        {"1,234", VxNumberStyle::Default, 1234},
        {"12", VxNumberStyle::SI, 12},
        {"3aa", VxNumberStyle::Default, 3e81},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(VxNumberFormat::ParseUnitText(r.text, r.style), r.expected) << r.text;

    // SiUnits is empty, so a plain "12" passes in SI style but a suffix does not. The other rows
    // have no number, a unit from the Korean table, two decimal points, or letters beyond the last
    // unit.
    const struct {
        const char* text;
        VxNumberStyle style;
    } failures[] = {
        {"3q", VxNumberStyle::SI},       {"abc", VxNumberStyle::Default},   {"", VxNumberStyle::Default},
        {"1만", VxNumberStyle::Default}, {"1.2.3", VxNumberStyle::Default}, {"1zz", VxNumberStyle::Default},
    };
    for (const auto& f : failures) {
        // The message is checked as well as the type, which EXPECT_THROW alone cannot do.
        // ADD_FAILURE is reached only when the call returns normally.
        try {
            VxNumberFormat::ParseUnitText(f.text, f.style);
            ADD_FAILURE() << "no error for \"" << f.text << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Failed currency string") << f.text;
        }
    }
}

// ---- VxParse -----------------------------------------------------------------------------------

TEST(Parse, CultureNeutralNumbers) {
    struct Row {
        const char* text;
        double expected;
    } rows[] = {
        {"1.5", 1.5},        {"-2", -2},    {"+3.25", 3.25},  {"  7  ", 7},
        {"1,234.5", 1234.5}, {"1e3", 1000}, {"2.5E-1", 0.25},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(VxParse::DoubleParse(r.text), r.expected) << r.text;
        EXPECT_FLOAT_EQ(VxParse::FloatParse(r.text), static_cast<float>(r.expected)) << r.text;
    }
    EXPECT_EQ(VxParse::FloatParse("0.1"), 0.1f) << "floats are read directly";

    // The whole text has to be one number: trailing letters, a second number after a space and hex
    // notation are refused, although spaces around a number are accepted above. The Try form
    // reports the same inputs with an empty optional.
    for (const char* bad : {"", "abc", "1..5", "1.5x", "1 2", "0x10"}) {
        EXPECT_THROW(VxParse::DoubleParse(bad), std::invalid_argument) << bad;
        EXPECT_THROW(VxParse::FloatParse(bad), std::invalid_argument) << bad;
        EXPECT_FALSE(VxParse::TryDoubleParse(bad).has_value()) << bad;
    }
    // This value fits a double, so only the float reader has to refuse it.
    EXPECT_THROW(VxParse::FloatParse("1e300"), std::invalid_argument) << "out of float range";
}

}  // namespace
