// VxUtil without objects: arithmetic, geometry, colours, texts, time and date texts, lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/general_text.h"
#include "core/util/util.h"

using engine::Vector3;
using ::testing::ElementsAre;

namespace {

// ---- percentages and series ----------------------------------------------------------------------

TEST(UtilPercent, DoubleConstantIsExactAndTheFloatConstantIsNot) {
    EXPECT_EQ(VxUtil::ApplyPercent(50, 10), 5.0);
    EXPECT_NE(VxUtil::ApplyPercentF(50, 10), 5.0);
    // The float constant widened to double is slightly below 0.01. With 50 x 10 = 500 the result
    // is about 4.99999989, close enough for the tolerance below but not equal to 5.
    EXPECT_EQ(VxUtil::ApplyPercentF(50, 10), 500 * 0.009999999776482582);
    EXPECT_NEAR(VxUtil::ApplyPercentF(50, 10), 5.0, 1e-6);

    EXPECT_EQ(VxUtil::ReducePercent(200, 15), 170.0);
    EXPECT_EQ(VxUtil::ReducePercentF(200.0f, 15.0f), 170.0f);
    EXPECT_EQ(VxUtil::ReducePercent(100, 100), 0.0);

    // Rounding goes up, not away from zero: 15.1 becomes 16 and -15.1 becomes -15. A result beyond
    // the int range is held at INT_MAX.
    struct Row {
        float value, percent;
        int expected;
    } ceilRows[] = {{150, 10, 15}, {151, 10, 16}, {0, 50, 0}, {-151, 10, -15}, {3e38f, 1e30f, INT_MAX}};
    for (const Row& r : ceilRows) EXPECT_EQ(VxUtil::CeilPercent(r.value, r.percent), r.expected) << r.value;

    EXPECT_EQ(VxUtil::GetGrowthRate(200, 300), 50.0);
    EXPECT_EQ(VxUtil::GetGrowthRate(200, 100), -50.0);
    EXPECT_EQ(VxUtil::CeilTo2Decimals(1.231), 1.24);
    EXPECT_EQ(VxUtil::CeilTo2Decimals(2.0), 2.0);
    EXPECT_EQ(VxUtil::ToHundredths(1.5f), 150);
    // -25.7 is cut towards zero to -25. NaN gives 0 and values that are too large stop at INT_MAX,
    // because a direct cast to int would be undefined for both.
    EXPECT_EQ(VxUtil::ToHundredths(-0.257f), -25);
    EXPECT_EQ(VxUtil::ToHundredths(std::nanf("")), 0);
    EXPECT_EQ(VxUtil::ToHundredths(1e30f), INT_MAX);
}

TEST(UtilPercent, LerpLimitsTAndLerpUnclampedDoesNot) {
    EXPECT_EQ(VxUtil::Lerp(0, 10, 1.5f), 10.0);
    EXPECT_EQ(VxUtil::Lerp(0, 10, -1.0f), 0.0);
    EXPECT_EQ(VxUtil::Lerp(0, 10, 0.25f), 2.5);
    EXPECT_EQ(VxUtil::LerpUnclamped(0, 10, 1.5), 15.0);
    EXPECT_EQ(VxUtil::LerpUnclamped(0, 10, -1), -10.0);
}

TEST(UtilPercent, WrapIndexCycles) {
    // For positive m the index counts from 1 to m, so a multiple of m gives m and not 0: 10 with 5
    // gives 5, 11 gives 1. Negative input keeps the sign of the C++ remainder, so -1 stays -1.
    // INT_MIN with -1 needs its own care, since that division overflows int.
    struct Row {
        int n, m, expected;
    } rows[] = {{10, 5, 5},  {11, 5, 1}, {1, 5, 1}, {0, 5, 5},         {5, 5, 5},
                {-1, 5, -1}, {-5, 5, 5}, {7, 1, 1}, {INT_MIN, -1, -1}, {INT_MAX, 2, 1}};
    for (const Row& r : rows) EXPECT_EQ(VxUtil::WrapIndex(r.n, r.m), r.expected) << r.n << " " << r.m;
    EXPECT_THROW(VxUtil::WrapIndex(3, 0), std::invalid_argument);
}

TEST(UtilPercent, SeriesClosedFormsMatchTheirSums) {
    const double base = 7.5, step = 3.0;
    EXPECT_EQ(VxUtil::SumQuadraticSeries(base, 0, 1, step), base);
    EXPECT_EQ(VxUtil::SumSeriesRange(base, 1, 2, step), base);
    EXPECT_EQ(VxUtil::SeriesTerm(base, 1, step), base);
    // Term n is base + step x n(n-1)/2. For n = 4 that adds 3 x (1 + 2 + 3) = 18.
    EXPECT_EQ(VxUtil::SeriesTerm(base, 4, step), base + 18.0);
    struct Range {
        int from, to;
    } ranges[] = {{1, 1}, {1, 10}, {3, 8}, {5, 50}};
    // The two sums take different ends of the range: SumSeriesRange includes from and leaves out
    // to, while SumQuadraticSeries leaves out from and includes to. With {1, 1} both are therefore
    // 0.
    for (const Range& r : ranges) {
        double below = 0, upTo = 0;
        for (int k = r.from; k < r.to; ++k) below += VxUtil::SeriesTerm(base, k, step);
        for (int k = r.from + 1; k <= r.to; ++k) upTo += VxUtil::SeriesTerm(base, k, step);
        EXPECT_NEAR(VxUtil::SumSeriesRange(base, r.from, r.to, step), below, 1e-6) << r.from << ".." << r.to;
        EXPECT_NEAR(VxUtil::SumQuadraticSeries(base, r.from, r.to, step), upTo, 1e-6)
            << r.from << ".." << r.to;
    }
}

// ---- geometry ----------------------------------------------------------------------------------

TEST(UtilGeometry, OverlapAndRangeTestsIncludeTheirBoundary) {
    // The distance 3 equals the two radii 1 + 2 and still counts as overlap.
    EXPECT_TRUE(VxUtil::IsOverlapSphere({0, 0, 0}, {3, 0, 0}, 1, 2));
    EXPECT_FALSE(VxUtil::IsOverlapSphere({0, 0, 0}, {3.01f, 0, 0}, 1, 2));
    EXPECT_TRUE(VxUtil::IsInRange({0, 0, 0}, {0, 2, 0}, 2));
    EXPECT_FALSE(VxUtil::IsInRange({0, 0, 0}, {0, 2.5f, 0}, 2));
    EXPECT_TRUE(VxUtil::IsInRangeFlat({0, 0, 0}, {0, 100, 2}, 2)) << "height does not count";
    // The flat distance is the square root of 4.5, about 2.12, so it lies outside although each
    // axis alone is within 2.
    EXPECT_FALSE(VxUtil::IsInRangeFlat({0, 0, 0}, {1.5f, 0, 1.5f}, 2));

    const engine::Rect a(0, 0, 10, 10);
    EXPECT_TRUE(VxUtil::IsOverlapRect(a, engine::Rect(5, 5, 10, 10)));
    // Rectangles differ from the spheres above: this one starts exactly at the right edge of a,
    // and a shared edge is not enough.
    EXPECT_FALSE(VxUtil::IsOverlapRect(a, engine::Rect(10, 0, 5, 5))) << "touching edges do not overlap";
    EXPECT_FALSE(VxUtil::IsOverlapRect(a, engine::Rect(0, 10, 5, 5)));
    EXPECT_TRUE(VxUtil::IsOverlapRect(a, engine::Rect(2, 2, 1, 1)));
}

TEST(UtilGeometry, FlatDirectionAndAngles) {
    // The direction runs from the second point to the first with height ignored: (3, 4) over its
    // length 5 gives 0.6 and 0.8.
    const Vector3 d = VxUtil::GetFlatDirection({3, 5, 4}, {0, -2, 0});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_FLOAT_EQ(d.z, 0.8f);
    // Points almost on top of each other give a zero vector rather than a direction made of
    // rounding noise. The look rotation below falls back to identity when there is no flat
    // direction.
    EXPECT_TRUE(VxUtil::IsZeroVector(VxUtil::GetFlatDirection({1, 9, 1}, {1, 0, 1.000001f})));
    EXPECT_TRUE(VxUtil::GetFlatLookRotation({1, 9, 1}, {1, 0, 1}) == engine::Quaternion::identity);
    const Vector3 forward = VxUtil::GetFlatLookRotation({0, 3, 5}, {0, 0, 0}) * Vector3::forward;
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);

    // The angle is measured from the first point towards the second, the opposite argument order
    // to GetFlatDirection. From (1, 1) to (0, 1) points along negative x, hence 180.
    EXPECT_FLOAT_EQ(VxUtil::GetAngle2D({0, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(VxUtil::GetAngle2D({1, 1, 0}, {0, 1, 0}), 180.0f);
    // Swapping the first two vectors flips the sign, and three vectors in one plane give 0.
    EXPECT_EQ(VxUtil::GetTripleProductSign({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
    EXPECT_EQ(VxUtil::GetTripleProductSign({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
    EXPECT_EQ(VxUtil::GetTripleProductSign({1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 0);
    // The zero test has no tolerance. A check on the squared length would fail here, because 1e-30
    // squared underflows to 0 in f32.
    EXPECT_FALSE(VxUtil::IsZeroVector({0, 0, 1e-30f}));
}

// ---- lists -------------------------------------------------------------------------------------

TEST(UtilLists, CopyListIfChangedReplacesTheListAndEmptiesTheOldOne) {
    auto a = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // This second holder keeps the old list alive, so the test can see what happens to it after
    // the replacement.
    const auto before = a;
    EXPECT_FALSE(VxUtil::CopyListIfChanged(a, {1, 2}));
    // Equal contents keep the very same list object, so its other holders stay connected.
    EXPECT_EQ(a, before);

    const std::vector<int> b{1, 3, 4};
    EXPECT_TRUE(VxUtil::CopyListIfChanged(a, b));
    EXPECT_NE(a, before);
    EXPECT_THAT(*a, ElementsAre(1, 3, 4));
    EXPECT_TRUE(before->empty()) << "another holder of the old list sees it emptied";

    // An empty pointer counts as changed and receives a new list.
    std::shared_ptr<std::vector<int>> none;
    EXPECT_TRUE(VxUtil::CopyListIfChanged(none, b));
    EXPECT_THAT(*none, ElementsAre(1, 3, 4));
}

// ---- colours -----------------------------------------------------------------------------------

TEST(UtilColour, HexAndLevelTags) {
    // The order is red, green, blue, alpha. 0.5 x 255 is 127.5, and its even neighbour 128 is
    // written as 80.
    EXPECT_EQ(VxUtil::ColorToHex(engine::Color(1, 0.5f, 0, 1)), "FF8000FF");
    EXPECT_EQ(VxUtil::ColorToHex(engine::Color(2, -1, 0, 0.2f)), "FF000033")
        << "channels are limited to 0..1";
    // 0.00196078443 x 255 is exactly 0.5 in f32: a half goes to the even neighbour.
    EXPECT_EQ(VxUtil::ColorToHex(engine::Color(0.00196078443f, 0, 0, 1)), "000000FF");
    EXPECT_EQ(VxUtil::ColorToHex(VxUtil::ColorFrom255(84, 213, 105)), "54D569FF");
    EXPECT_EQ(VxUtil::ColorToHex(VxUtil::ColorFrom255A(255, 215, 0, 128)), "FFD70080");

    struct Row {
        int level;
        const char* tag;
    } rows[] = {{1, "[54d569]"},    {10, "[54d569]"},  {11, "[FF0000]"},  {100, "[FF0000]"},
                {101, "[FF00FF]"},  {500, "[FF00FF]"}, {501, "[FFD700]"}, {1000, "[FFD700]"},
                {1001, "[E3D3B4]"}, {0, "[E3D3B4]"},   {-3, "[E3D3B4]"}};
    // The upper bounds belong to their band: 10, 100, 500 and 1000 still get the lower tag. Levels
    // above 1000 share the last tag with 0 and negative levels. Tags are compared as text, so the
    // case of the hex letters matters.
    for (const Row& r : rows) EXPECT_EQ(VxUtil::GetLevelColorTag(r.level), r.tag) << r.level;
}

// ---- texts -------------------------------------------------------------------------------------

TEST(UtilText, DigitsLettersAndBytes) {
    EXPECT_EQ(VxUtil::KeepDigits("a1b2 c3-"), "123");
    // Korean letters count as letters. The space, the punctuation and the byte that is not valid
    // UTF-8 are dropped.
    EXPECT_EQ(VxUtil::KeepLettersAndDigits("가-나 1!Ab\xFF"), "가나1Ab");
    EXPECT_TRUE(VxUtil::HasDigit("Lv5"));
    EXPECT_FALSE(VxUtil::HasDigit("Lv"));

    // Digits are gathered from the whole text and joined, so "Lv.12a3" gives 123. The minus sign
    // is dropped like any other character, and a text without digits gives 0.
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"Lv.12a3", 123}, {"abc", 0}, {"", 0}, {"-5", 5}, {"2147483647", INT_MAX}};
    for (const Row& r : rows) EXPECT_EQ(VxUtil::ParseDigits(r.text), r.expected) << r.text;
    // One above INT_MAX throws instead of wrapping or stopping at the limit.
    EXPECT_THROW(VxUtil::ParseDigits("x2147483648"), std::out_of_range);

    const std::vector<std::uint8_t> bytes{0x41, 0xFF, 0x42};
    // The invalid byte becomes the replacement character U+FFFD, three bytes in UTF-8. The literal
    // is split in two because a "B" directly after \xBD would be read as another hex digit of the
    // escape.
    EXPECT_EQ(VxUtil::BytesToText(bytes),
              "A\xEF\xBF\xBD"
              "B");
    EXPECT_THAT(VxUtil::TextToUtf8("가"), ElementsAre(0xEA, 0xB0, 0x80));
    // A lead byte with nothing after it is replaced in the same way.
    EXPECT_THAT(VxUtil::TextToUtf8("a\xC0"), ElementsAre('a', 0xEF, 0xBF, 0xBD));
}

// ---- time and date texts -----------------------------------------------------------------------

class UtilTimeText : public ::testing::Test {
protected:
    void SetUp() override {
        // This stands in for the language table: an id gives a format, and an unknown id gives an
        // empty text. The source is shared by the whole program, so TearDown has to remove it.
        VxGeneralText::SetSource([](int id) -> std::string {
            switch (id) {
                case 399:
                    return "{0}.{1:00}.{2:00} {3:00}:{4:00}";
                case 400:
                    return "{0}d {1:00}:{2:00}:{3:00}";
                case 401:
                    return "{0} min";
                default:
                    return {};
            }
        });
    }
    void TearDown() override { VxGeneralText::SetSource(nullptr); }
};

TEST_F(UtilTimeText, Boundaries) {
    struct Row {
        const char* op;
        double seconds;
        const char* expected;
    } rows[] = {
        {"remain", 86399, "23:59:59"},
        {"remain", 86400, "1d 00:00:00"},
        {"remain", 3725, "01:02:05"},
        {"remain", 0, "00:00:00"},
        {"remain", 59.9996, "00:01:00"},  // rounded to the millisecond first
        {"remain", 86399.9996, "1d 00:00:00"},
        {"remain", 90061, "1d 01:01:01"},
        {"clock", 3725, "01:02:05"},
        {"clock", 59.9, "00:59"},
        {"clock", 3600, "01:00:00"},
        {"clock", 3599.99, "59:59"},
        {"clock", 0, "00:00"},
        {"minsec", 125.9, "02:05"},
        {"minsec", 7200, "120:00"},
        {"mincount", 59.9, "1 min"},
        {"mincount", 60, "2 min"},
        {"mincount", 0, "1 min"},
    };
    // The four texts treat fractions and hours differently. "remain" rounds to milliseconds and
    // switches to the day format at 86400. "clock" cuts the fraction and shows hours only from
    // 3600. "minsec" never shows hours, so 7200 is "120:00". "mincount" is the whole minutes plus
    // one: 59.9 gives 1 and exactly 60 already gives 2.
    for (const Row& r : rows) {
        const std::string op = r.op;
        std::string got;
        if (op == "remain") got = VxUtil::GetRemainTimeText(r.seconds);
        if (op == "clock") got = VxUtil::GetClockText(static_cast<float>(r.seconds));
        if (op == "minsec") got = VxUtil::GetMinuteSecondText(static_cast<float>(r.seconds));
        if (op == "mincount") got = VxUtil::GetMinuteCountText(static_cast<float>(r.seconds));
        EXPECT_EQ(got, r.expected) << r.op << " " << r.seconds;
    }
}

TEST_F(UtilTimeText, SplitSecondsAndItsErrors) {
    // Starting from -1 makes an output that was never written stand out in the first comparison.
    int d = -1, h = -1, m = -1, s = -1;
    VxUtil::SplitSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.4, d, h, m, s);
    EXPECT_EQ(std::vector<int>({d, h, m, s}), std::vector<int>({2, 3, 4, 5}));
    // Every part carries the sign: -3725 is -1 hour, -2 minutes and -5 seconds.
    VxUtil::SplitSeconds(-3725, d, h, m, s);
    EXPECT_EQ(std::vector<int>({d, h, m, s}), std::vector<int>({0, -1, -2, -5}));
    // NaN and a number too large to split are reported with different exception types.
    EXPECT_THROW(VxUtil::SplitSeconds(std::nan(""), d, h, m, s), std::invalid_argument);
    EXPECT_THROW(VxUtil::SplitSeconds(1e300, d, h, m, s), std::out_of_range);
}

TEST_F(UtilTimeText, WithoutALanguageSourceTheTextsAreEmpty) {
    VxGeneralText::SetSource(nullptr);
    // One day or more needs the format from the source, and an empty format gives an empty text.
    // Below a day the layout does not depend on the source, so the next check still gets its text.
    EXPECT_EQ(VxUtil::GetRemainTimeText(86400), "");
    EXPECT_EQ(VxUtil::GetRemainTimeText(60), "00:01:00");
}

TEST_F(UtilTimeText, ServerDatesAreShownAtUtcPlusNine) {
    EXPECT_EQ(VxUtil::DateFromServerSeconds(0).ToString(), "1970-01-01 09:00:00");
    EXPECT_EQ(VxUtil::DateFromServerSeconds(86400 + 61).ToString(), "1970-01-02 09:01:01");
    // 32400 seconds are the nine hours of the shift, so this lands exactly on midnight.
    EXPECT_EQ(VxUtil::DateFromServerSeconds(-32400).ToString(), "1970-01-01 00:00:00");
    EXPECT_EQ(VxUtil::DateFromServerMillis(0).ToString(), "1970-01-01 09:00:00");
    EXPECT_EQ(VxUtil::DateFromServerMillis(1'700'000'000'123).Millisecond(), 123);
    // The nine hours become part of the date itself, so converting back does not return the
    // server's number but one that is 9 hours larger.
    EXPECT_EQ(VxUtil::ToUnixMillis(VxUtil::DateFromServerMillis(1000)), 1000 + 9 * 3600 * 1000LL);
    EXPECT_EQ(
        VxUtil::ToUnixMillis(engine::text::DateTime(1970, 1, 1, 0, 0, 1, engine::text::DateTimeKind::Utc)),
        1000);

    // Day 0 falls on 30 December 1899, which makes 1 January 1900 day 2. The time of day is
    // ignored: 23:59:59 still belongs to the same serial day.
    EXPECT_EQ(VxUtil::ToSerialDay(engine::text::DateTime(1900, 1, 1)), 2);
    EXPECT_EQ(VxUtil::ToSerialDay(engine::text::DateTime(1970, 1, 1, 23, 59, 59)), 25569);

    // The layout comes from format 399 of the source set up above and leaves the seconds out. A
    // date without a time reads as midnight.
    EXPECT_EQ(VxUtil::GetDateText("2024-03-05 07:08:09"), "2024.03.05 07:08");
    EXPECT_EQ(VxUtil::GetDateText("2024/11/08"), "2024.11.08 00:00");
    EXPECT_THROW(VxUtil::GetDateText("not a date"), std::invalid_argument);
}

TEST(UtilMail, LinkEscapesSpacesAsPercent20) {
    VxUtil::SetSupportMailAddress("help@example.com");
    // A space becomes %20 and a real plus %2B, so the two cannot be confused in the mail body. A
    // character outside ASCII is escaped byte by byte from its UTF-8 form.
    EXPECT_EQ(VxUtil::SupportMailLink("a b+c\n가"),
              "mailto:help@example.com?subject=Debug&body=a%20b%2Bc%0A%EA%B0%80");
    // The address outlives the test, so it is cleared for whatever runs next.
    VxUtil::SetSupportMailAddress("");
}

}  // namespace
