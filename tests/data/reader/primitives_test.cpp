// The reader's primitives: position and index readers, the str rule, writers, marker and byte compare.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "engine/text/unicode.h"
#include "engine/utf8.h"
#include "table_test_util.h"

namespace {

using vxtest::ByteBuilder;
using vxtest::Bytes;

// Tests hand bytes straight to a manager, with no files or routine. Position readers work on an
// int owned by the caller, while the VxRowReads functions use the manager's own read position.
// Loading new bytes puts that position back to 0, which the loops below rely on when they load the
// same cell twice.
class TableReaderPrimitivesTest : public ::testing::Test {
protected:
    void Load(const ByteBuilder& b) { m_dm.SetBytes(b.Shared()); }
    void Load(Bytes bytes) { m_dm.SetBytes(vxtest::Share(std::move(bytes))); }
    VxDataManager m_dm;
};

TEST_F(TableReaderPrimitivesTest, PositionReadersReadLittleEndianAndAdvanceByTheirWidth) {
    // The widths add up to 1 + 2 + 4 + 4 + 8 + 4 + 4 = 27, the last position checked. The four
    // bytes of 0x12345678 all differ, so a wrong byte order can't pass unnoticed.
    Load(ByteBuilder()
             .U8(0xFF)
             .I16(-32768)
             .I32(0x12345678)
             .I32(-2)
             .I64(std::numeric_limits<std::int64_t>::min())
             .F32(1.5f)
             .F32(-0.0f));
    int pos = 0;
    EXPECT_EQ(m_dm.ByteAtOffset(pos), 255);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(m_dm.ShortAtOffset(pos), -32768);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(m_dm.IntAtOffset(pos), 0x12345678);
    EXPECT_EQ(m_dm.IntAtOffset(pos), -2);
    EXPECT_EQ(pos, 11);
    EXPECT_EQ(m_dm.Int64AtOffset(pos), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(pos, 19);
    EXPECT_EQ(m_dm.FloatAtOffset(pos), 1.5f);
    // Negative zero compares equal to zero, so the sign bit is tested too. It shows that the bits
    // of the float arrive unchanged.
    const float negativeZero = m_dm.FloatAtOffset(pos);
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_EQ(pos, 27);
}

TEST_F(TableReaderPrimitivesTest, EveryReaderRefusesAReadOutsideTheFileAndKeepsThePosition) {
    Load(Bytes{1, 2, 3});
    struct Case {
        const char* name;
        int start;
        std::function<void(int&)> read;
    };
    // The file has 3 bytes, so valid offsets are 0 to 2. An i16 at 2 would need byte 3, and an i16
    // at -1 would touch bytes -1 and 0. The start of a read has to be checked as well as its end.
    const Case cases[] = {
        {"u8 at the end", 3, [&](int& p) { m_dm.ByteAtOffset(p); }},
        {"i16 one short", 2, [&](int& p) { m_dm.ShortAtOffset(p); }},
        {"i32 one short", 0, [&](int& p) { m_dm.IntAtOffset(p); }},
        {"i64", 0, [&](int& p) { m_dm.Int64AtOffset(p); }},
        {"f32 with 3 bytes left", 0, [&](int& p) { m_dm.FloatAtOffset(p); }},
        {"str count past the end", 2, [&](int& p) { m_dm.StringAtOffset(p); }},
        {"u8 at a negative position", -1, [&](int& p) { m_dm.ByteAtOffset(p); }},
        {"i16 straddling offset 0", -1, [&](int& p) { m_dm.ShortAtOffset(p); }},
        {"str at a negative position", -3, [&](int& p) { m_dm.StringAtOffset(p); }},
    };
    for (const auto& c : cases) {
        int pos = c.start;
        EXPECT_THROW(c.read(pos), VxTableParseError) << c.name;
        // The position must not move when a read throws, so that the caller still knows where the
        // failing field began.
        EXPECT_EQ(pos, c.start) << c.name;
    }
}

TEST_F(TableReaderPrimitivesTest, StrTrimsTrailingWhiteSpaceOnlyAndHandlesItsCountEdges) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string text;
        int posAfter;
    };
    auto str = [](std::string_view s) { return ByteBuilder().Str(s).bytes(); };
    // Builds a cell whose stored count needn't match the bytes behind it, which Str can't produce.
    auto withCount = [](std::int16_t n, std::string_view tail) {
        return ByteBuilder().I16(n).Raw(tail).bytes();
    };
    // The position moves by 2 plus the stored count, whatever is trimmed or refused: "abc" with
    // two spaces ends at 2 + 5 = 7. A count that runs past the end gives empty text but still
    // moves, so a count of 4 over 3 bytes ends at 6 in a 5-byte file. A negative count moves back:
    // 2 - 5 = -3. None of these cases throws.
    const Case cases[] = {
        {"count 0", str(""), "", 2},
        {"trailing spaces", str("abc  "), "abc", 7},
        {"leading spaces stay", str("  abc"), "  abc", 7},
        {"inner spaces stay", str("a b\tc"), "a b\tc", 7},
        {"tabs and line breaks", str("abc\t\r\n"), "abc", 8},
        {"unicode white space (U+3000, U+00A0)", str("가나\xE3\x80\x80\xC2\xA0"), "가나", 13},
        {"only white space", str(" \n "), "", 5},
        {"count exactly to the end", withCount(3, "xyz"), "xyz", 5},
        {"count one past the end", withCount(4, "xyz"), "", 6},
        {"count -1", withCount(-1, "xyz"), "", 1},
        {"count -2 stays", withCount(-2, "xyz"), "", 0},
        {"count -5 moves before the start", withCount(-5, "xyz"), "", -3},
        {"malformed utf-8 becomes U+FFFD", str("a\xC0\xAF"), "a\xEF\xBF\xBD\xEF\xBF\xBD", 5},
        {"truncated sequence", str("\xE2\x82"), "\xEF\xBF\xBD", 4},
        // Only the code point that ends the text decides, however it is spelt.
        {"korean cell ending in an ideographic space", str("확인\xE3\x80\x80"), "확인", 11},
        {"white space of every width, mixed", str("가 \xE3\x80\x80\t\xE2\x80\xA8\xC2\x85"), "가", 15},
        {"ends in a hangul syllable", str("공간"), "공간", 8},
        {"ends in U+4000, spelt like U+3000 but for its lead", str("a\xE4\x80\x80"), "a\xE4\x80\x80", 6},
        {"ends in U+0145, whose last byte is U+0085's", str("a\xC5\x85"), "a\xC5\x85", 5},
        {"ends in an emoji", str("a\xF0\x9F\x98\x80"), "a\xF0\x9F\x98\x80", 7},
        {"ideographic space before a letter stays", str("\xE3\x80\x80가"), "\xE3\x80\x80가", 8},
        {"malformed tail then white space", str("a\xE3\x80 "), "a\xEF\xBF\xBD", 6},
        {"long ascii run then a stray byte", str("abcdefghijklmnop\x80  "), "abcdefghijklmnop\xEF\xBF\xBD",
         21},
    };
    for (const auto& c : cases) {
        Load(c.bytes);
        int pos = 0;
        EXPECT_EQ(m_dm.StringAtOffset(pos), c.text) << c.name;
        EXPECT_EQ(pos, c.posAfter) << c.name;
        // The row readers' own str read gives the same text and the same position.
        Load(c.bytes);
        EXPECT_EQ(VxRowReads::Str(m_dm), c.text) << c.name;
        EXPECT_EQ(m_dm.ReadPosition(), c.posAfter) << c.name;
    }
}

TEST_F(TableReaderPrimitivesTest, AStrayByteAnywhereInACellOfAnyShortLengthIsRepaired) {
    // Cells of up to 17 bytes are checked a word, a part word and a tail at a time: a stray byte in
    // any position must be seen, and ASCII white space after it trimmed.
    for (std::size_t length = 1; length <= 17; ++length) {
        // Every position in every length is tried, 1 + 2 + ... + 17 = 153 cells, so each boundary
        // between a word, a part word and the tail has a stray byte on both sides of it.
        for (std::size_t at = 0; at < length; ++at) {
            std::string cell(length, 'a');
            cell[at] = '\x80';
            std::string expected(length, 'a');
            // One bad byte becomes the three bytes of U+FFFD, so the repaired text is longer than
            // the cell. With length 3 and the stray byte at 1, the result is "a", U+FFFD, "a",
            // which is 5 bytes.
            expected.replace(at, 1, "\xEF\xBF\xBD");
            Load(ByteBuilder().Str(cell + " \t").bytes());
            EXPECT_EQ(VxRowReads::Str(m_dm), expected) << "length " << length << ", stray byte at " << at;
        }
        // The well-formed cell of the same length is the control: nothing is repaired and only the
        // white space at its end goes.
        Load(ByteBuilder().Str(std::string(length, 'b') + "\r\n ").bytes());
        EXPECT_EQ(VxRowReads::Str(m_dm), std::string(length, 'b')) << "length " << length;
    }
}

TEST_F(TableReaderPrimitivesTest, ThreeByteSequencesAtTheEdgesOfTheirRangesReadAsWellFormedOrNot) {
    // Korean cells are checked by a quick test of plain three-byte sequences; every sequence at the
    // edge of what it takes must still be kept or repaired as the full rule says.
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The number of replacements depends on how far a sequence was valid. EA B0 at the end is a
    // good start cut short and becomes one U+FFFD. ED A0 80 breaks at its second byte, so each of
    // its three bytes is replaced separately. In EA 41 80 the lead and the last byte are replaced
    // and the "A" between them survives.
    const std::pair<std::string, std::string> cases[] = {
        {"한글 텍스트", "한글 텍스트"},
        {"\xE1\x80\x80", "\xE1\x80\x80"},              // U+1000, the lowest plain lead
        {"\xED\x9F\xBF", "\xED\x9F\xBF"},              // U+D7FF, just below the surrogates
        {"\xED\xA0\x80", r + r + r},                   // a surrogate: ED, then two stray bytes
        {"\xEF\xBF\xBF", "\xEF\xBF\xBF"},              // U+FFFF
        {"\xE0\xA0\x80", "\xE0\xA0\x80"},              // U+0800, lead E0 (full rule)
        {"\xE0\x9F\xBF", r + r + r},                   // overlong
        {"가\xC3\xA9", "가\xC3\xA9"},                  // a two-byte sequence after a syllable
        {"가\xF0\x9F\x98\x80", "가\xF0\x9F\x98\x80"},  // a four-byte one
        {"가\xEA\xB0", "가" + r},                      // cut short at the end
        {"가\xEA\x41\x80", "가" + r + "A" + r},        // a second byte that continues nothing
        {"가\xEA\xB0\x41", "가" + r + "A"},            // a third byte that continues nothing
    };
    for (const auto& [cell, text] : cases) {
        Load(ByteBuilder().Str(cell).bytes());
        EXPECT_EQ(VxRowReads::Str(m_dm), text) << cell;
    }
}

TEST_F(TableReaderPrimitivesTest, EveryWhiteSpaceCodePointEndingACellIsTrimmed) {
    int spaces = 0;
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        // Surrogates have no UTF-8 form, so the loop jumps from U+D7FF to U+E000.
        if (cp == 0xD800) cp = 0xE000;  // no surrogates
        if (!engine::text::IsWhiteSpace(cp)) continue;
        ++spaces;
        // The syllable in front shows that trimming stops at the first code point that isn't white
        // space and doesn't cut into its bytes.
        const std::string cell = "\xEA\xB0\x80" + engine::text::EncodeUtf8(cp);  // U+AC00, then the space
        Load(ByteBuilder().Str(cell).bytes());
        EXPECT_EQ(VxRowReads::Str(m_dm), "\xEA\xB0\x80") << std::hex << static_cast<unsigned>(cp);
    }
    // The loop only tests what IsWhiteSpace accepts. If that function lost a code point the loop
    // would skip it without a failure, and this count is what would show it.
    EXPECT_EQ(spaces, 25);  // the White_Space property
}

TEST_F(TableReaderPrimitivesTest, RowReadsFailWhereThePositionReadersFailWithTheirErrors) {
    // Returns the message so that two failures can be compared as text, and a fixed phrase when
    // nothing was thrown. Any other exception type passes through and fails the test.
    auto errorOf = [](const std::function<void()>& read) -> std::string {
        try {
            read();
        } catch (const VxTableParseError& e) {
            return e.what();
        }
        return "(no error)";
    };
    struct Case {
        const char* name;
        std::function<void(int&)> position;
        std::function<void()> row;
    };
    const Case cases[] = {
        {"u8", [&](int& p) { m_dm.ByteAtOffset(p); }, [&] { VxRowReads::U8(m_dm); }},
        {"i16", [&](int& p) { m_dm.ShortAtOffset(p); }, [&] { VxRowReads::I16(m_dm); }},
        {"i32", [&](int& p) { m_dm.IntAtOffset(p); }, [&] { VxRowReads::I32(m_dm); }},
        {"i64", [&](int& p) { m_dm.Int64AtOffset(p); }, [&] { VxRowReads::I64(m_dm); }},
        {"f32", [&](int& p) { m_dm.FloatAtOffset(p); }, [&] { VxRowReads::F32(m_dm); }},
        {"str", [&](int& p) { m_dm.StringAtOffset(p); }, [&] { VxRowReads::Str(m_dm); }},
    };
    // At the end of a 3-byte file, and at -3, where a str with the count -5 leaves the position.
    const Bytes atEnd{1, 2, 3};
    // This file is 3 bytes long as well. Its str reads the count -5 and leaves the position at 2 -
    // 5 = -3, a place the row reads can only reach by a read like this one.
    const Bytes before = ByteBuilder().I16(-5).U8(1).bytes();
    for (const auto& c : cases) {
        for (const bool negative : {false, true}) {
            Load(negative ? before : atEnd);
            // The row reads take no position argument, so the manager's own position has to be
            // brought there by real reads: one str for -3, or three single bytes for the end of
            // the file.
            if (negative)
                VxRowReads::Str(m_dm);
            else
                for (int i = 0; i < 3; ++i) VxRowReads::U8(m_dm);
            const int pos = m_dm.ReadPosition();
            ASSERT_EQ(pos, negative ? -3 : 3);
            // The position reader gets a copy, so pos keeps the starting value for the last check.
            // The manager's position must still be there after both failures.
            int positionPos = pos;
            const std::string expected = errorOf([&] { c.position(positionPos); });
            EXPECT_NE(expected, "(no error)") << c.name;
            EXPECT_EQ(errorOf(c.row), expected) << c.name << (negative ? " before the start" : " at the end");
            EXPECT_EQ(m_dm.ReadPosition(), pos) << c.name;
        }
    }
    // Without a file, the same.
    VxDataManager empty;
    EXPECT_EQ(errorOf([&] { VxRowReads::I32(empty); }), "no file is loaded");
}

TEST_F(TableReaderPrimitivesTest, AStrMovedBeforeTheStartMakesTheNextReadFail) {
    Load(ByteBuilder().I16(-5).I32(7).bytes());
    // The negative count is not an error in itself: the str returns empty text. The failure only
    // comes with the next read, although the four bytes of the 7 are present in the file.
    int pos = 0;
    EXPECT_EQ(m_dm.StringAtOffset(pos), "");
    EXPECT_EQ(pos, -3);
    EXPECT_THROW(m_dm.IntAtOffset(pos), VxTableParseError);
}

TEST_F(TableReaderPrimitivesTest, IndexReadersLeaveNoTraceAndBytesToStrDoesNotTrim) {
    // The fields start at 0, 2, 6 and 14, and the file ends at 18.
    Load(ByteBuilder().I16(-2).I32(-3).I64(1234567890123).Raw("ab  ").bytes());
    EXPECT_EQ(m_dm.ByteToInt16(0), -2);
    EXPECT_EQ(m_dm.ByteToInt32(2), -3);
    EXPECT_EQ(m_dm.ByteToInt64(6), 1234567890123);
    EXPECT_EQ(m_dm.BytesToStr(14, 4), "ab  ");
    EXPECT_EQ(m_dm.BytesToStr(14, 0), "");
    EXPECT_EQ(m_dm.BytesToStr(14, -1), "");
    // Five bytes from 14 would need byte 18, one past the end. BytesToStr answers a bad range with
    // empty text, while the integer index readers throw: an i64 at 11 would also need byte 18.
    EXPECT_EQ(m_dm.BytesToStr(14, 5), "");
    EXPECT_EQ(m_dm.BytesToStr(-1, 2), "");
    EXPECT_THROW(m_dm.ByteToInt64(11), VxTableParseError);
    EXPECT_EQ(m_dm.ReadPosition(), 0);
}

TEST(TableByteWritersTest, WriteLittleEndianInPlaceAndRefuseIndicesOutside) {
    // The 0xAA fill makes untouched bytes visible. The writes cover 0 to 1, 2 to 5 and 8 to 15, so
    // bytes 6 and 7 must keep the fill.
    Bytes bytes(16, 0xAA);
    VxDataManager::Int16ToByte(-2, bytes, 0);
    VxDataManager::Int32ToByte(0x01020304, bytes, 2);
    VxDataManager::Int64ToByte(-1, bytes, 8);
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFF}));
    // Each refused index misses by the smallest step: an i16 at 15 and an i64 at 9 would both need
    // byte 16 of a 16-byte array. Writers throw std::out_of_range, not the parse error that the
    // readers use.
    EXPECT_THROW(VxDataManager::Int16ToByte(1, bytes, 15), std::out_of_range);
    EXPECT_THROW(VxDataManager::Int32ToByte(1, bytes, -1), std::out_of_range);
    EXPECT_THROW(VxDataManager::Int64ToByte(1, bytes, 9), std::out_of_range);
}

TEST(TableMarkerTest, MarkerTestAndByteCompare) {
    EXPECT_TRUE(VxDataManager::HasTableMarker(Bytes{0xEF, 0xBB, 0xBF}));
    EXPECT_TRUE(VxDataManager::HasTableMarker(Bytes{0xEF, 0xBB, 0xBF, 0, 0}));
    // An array shorter than the marker gives a plain false here, without a throw. The marker also
    // counts only at the very start, so the same three bytes one place later don't match.
    EXPECT_FALSE(VxDataManager::HasTableMarker(Bytes{0xEF, 0xBB}));
    EXPECT_FALSE(VxDataManager::HasTableMarker(Bytes{0xEF, 0xBB, 0xBE}));
    EXPECT_FALSE(VxDataManager::HasTableMarker(Bytes{0, 0xEF, 0xBB, 0xBF}));

    struct Case {
        Bytes a, b;
        bool equal;
    };
    // Two empty arrays count as not equal, unlike with the vector's own ==. Code that calls
    // BytesEqual can't use it to recognise two empty contents as the same.
    const Case cases[] = {
        {{}, {}, false},        {{1}, {}, false},        {{1, 2}, {1}, false},
        {{1, 2}, {1, 2}, true}, {{1, 2}, {1, 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(VxDataManager::BytesEqual(c.a, c.b), c.equal);
}

}  // namespace
