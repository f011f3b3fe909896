// The body encoding: golden bytes of every type, the fixed failure texts, and that a failed read or
// write changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "net/client/packet_handler.h"
#include "wire/transport/byte_list.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::function<void(VxPacketWriter&)>& write) {
    VxPacketWriter w;
    write(w);
    auto span = w.Written();
    return {span.begin(), span.end()};
}

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VxPacketError& e) {
        return e.what();
    }
    return "(no error)";
}

struct GoldenCase {
    const char* name;
    std::function<void(VxPacketWriter&)> write;
    Bytes bytes;
    std::function<void(VxPacketReader&)> readBack;  // reads one value and checks it
};

class GoldenBytes : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBytes, WritesExactBytesAndReadsThemBack) {
    const GoldenCase& c = GetParam();
    EXPECT_EQ(Written(c.write), c.bytes);
    VxPacketReader reader(c.bytes);
    c.readBack(reader);
    EXPECT_EQ(reader.Position(), static_cast<std::int32_t>(c.bytes.size()));
}

// "가" is U+AC00; U+1F600 is the surrogate pair D83D DE00.
const std::string kKoreanWithEmoji = "\xEA\xB0\x80\xF0\x9F\x98\x80";

INSTANTIATE_TEST_SUITE_P(
    EveryType, GoldenBytes,
    ::testing::Values(GoldenCase{"BoolTrue",
                                 [](VxPacketWriter& w) { w.WriteBool(true); },
                                 {0x01},
                                 [](VxPacketReader& r) {
                                     bool v = false;
                                     r.ReadBool(v);
                                     EXPECT_TRUE(v);
                                 }},
                      GoldenCase{"BoolFalse",
                                 [](VxPacketWriter& w) { w.WriteBool(false); },
                                 {0x00},
                                 [](VxPacketReader& r) {
                                     bool v = true;
                                     r.ReadBool(v);
                                     EXPECT_FALSE(v);
                                 }},
                      GoldenCase{"Char",
                                 [](VxPacketWriter& w) { w.WriteChar(u'\uAC00'); },
                                 {0x00, 0xAC},
                                 [](VxPacketReader& r) {
                                     char16_t v = 0;
                                     r.ReadChar(v);
                                     EXPECT_EQ(v, u'\uAC00');
                                 }},
                      GoldenCase{"Byte",
                                 [](VxPacketWriter& w) { w.WriteByte(0xFE); },
                                 {0xFE},
                                 [](VxPacketReader& r) {
                                     std::uint8_t v = 0;
                                     r.ReadByte(v);
                                     EXPECT_EQ(v, 0xFE);
                                 }},
                      GoldenCase{"SByte",
                                 [](VxPacketWriter& w) { w.WriteSByte(-2); },
                                 {0xFE},
                                 [](VxPacketReader& r) {
                                     std::int8_t v = 0;
                                     r.ReadSByte(v);
                                     EXPECT_EQ(v, -2);
                                 }},
                      GoldenCase{"Int16",
                                 [](VxPacketWriter& w) { w.WriteInt16(-2); },
                                 {0xFE, 0xFF},
                                 [](VxPacketReader& r) {
                                     std::int16_t v = 0;
                                     r.ReadInt16(v);
                                     EXPECT_EQ(v, -2);
                                 }},
                      GoldenCase{"UInt16",
                                 [](VxPacketWriter& w) { w.WriteUInt16(0x1234); },
                                 {0x34, 0x12},
                                 [](VxPacketReader& r) {
                                     std::uint16_t v = 0;
                                     r.ReadUInt16(v);
                                     EXPECT_EQ(v, 0x1234);
                                 }},
                      GoldenCase{"Int32",
                                 [](VxPacketWriter& w) { w.WriteInt32(-2); },
                                 {0xFE, 0xFF, 0xFF, 0xFF},
                                 [](VxPacketReader& r) {
                                     std::int32_t v = 0;
                                     r.ReadInt32(v);
                                     EXPECT_EQ(v, -2);
                                 }},
                      GoldenCase{"UInt32",
                                 [](VxPacketWriter& w) { w.WriteUInt32(0x89ABCDEF); },
                                 {0xEF, 0xCD, 0xAB, 0x89},
                                 [](VxPacketReader& r) {
                                     std::uint32_t v = 0;
                                     r.ReadUInt32(v);
                                     EXPECT_EQ(v, 0x89ABCDEFu);
                                 }},
                      GoldenCase{"Int64",
                                 [](VxPacketWriter& w) { w.WriteInt64(-2); },
                                 {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                 [](VxPacketReader& r) {
                                     std::int64_t v = 0;
                                     r.ReadInt64(v);
                                     EXPECT_EQ(v, -2);
                                 }},
                      GoldenCase{"UInt64",
                                 [](VxPacketWriter& w) { w.WriteUInt64(0x0102030405060708ull); },
                                 {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01},
                                 [](VxPacketReader& r) {
                                     std::uint64_t v = 0;
                                     r.ReadUInt64(v);
                                     EXPECT_EQ(v, 0x0102030405060708ull);
                                 }},
                      GoldenCase{"Single",
                                 [](VxPacketWriter& w) { w.WriteSingle(1.5f); },
                                 {0x00, 0x00, 0xC0, 0x3F},
                                 [](VxPacketReader& r) {
                                     float v = 0;
                                     r.ReadSingle(v);
                                     EXPECT_EQ(v, 1.5f);
                                 }},
                      GoldenCase{"Double",
                                 [](VxPacketWriter& w) { w.WriteDouble(-0.5); },
                                 {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xBF},
                                 [](VxPacketReader& r) {
                                     double v = 0;
                                     r.ReadDouble(v);
                                     EXPECT_EQ(v, -0.5);
                                 }},
                      GoldenCase{"EmptyString",
                                 [](VxPacketWriter& w) { w.WriteString(std::string_view("")); },
                                 {0x00, 0x00},
                                 [](VxPacketReader& r) {
                                     std::string v = "x";
                                     r.ReadString(v);
                                     EXPECT_EQ(v, "");
                                 }},
                      GoldenCase{"AsciiString",
                                 [](VxPacketWriter& w) { w.WriteString(std::string_view("abc")); },
                                 {0x06, 0x00, 'a', 0x00, 'b', 0x00, 'c', 0x00},
                                 [](VxPacketReader& r) {
                                     std::string v;
                                     r.ReadString(v);
                                     EXPECT_EQ(v, "abc");
                                 }},
                      GoldenCase{"NonAsciiWithSurrogatePair",
                                 [](VxPacketWriter& w) { w.WriteString(std::string_view(kKoreanWithEmoji)); },
                                 {0x06, 0x00, 0x00, 0xAC, 0x3D, 0xD8, 0x00, 0xDE},
                                 [](VxPacketReader& r) {
                                     std::string v;
                                     r.ReadString(v);
                                     EXPECT_EQ(v, kKoreanWithEmoji);
                                 }},
                      GoldenCase{"ByteList",
                                 [](VxPacketWriter& w) {
                                     VxWriteByteList(w, {9, 8, 7});
                                 },
                                 {0x03, 0x00, 9, 8, 7},
                                 [](VxPacketReader& r) {
                                     Bytes v;
                                     VxReadByteList(r, v);
                                     EXPECT_EQ(v, (Bytes{9, 8, 7}));
                                 }},
                      GoldenCase{"EmptyByteList",
                                 [](VxPacketWriter& w) { VxWriteByteList(w, {}); },
                                 {0x00, 0x00},
                                 [](VxPacketReader& r) {
                                     Bytes v{1};
                                     VxReadByteList(r, v);
                                     EXPECT_TRUE(v.empty());
                                 }}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(PacketReader, BoolIsTrueForAnyNonZeroByte) {
    const Bytes bytes{0x02, 0xFF, 0x00};
    VxPacketReader r(bytes);
    bool a = false, b = false, c = true;
    r.ReadBool(a);
    r.ReadBool(b);
    r.ReadBool(c);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(c);
}

TEST(PacketReader, ReadsOnlyItsRegionFromTheBaseOffset) {
    const Bytes bytes{0xAA, 0xBB, 0x34, 0x12, 0xCC};
    VxPacketReader r(bytes, 2, 2);
    std::uint16_t v = 0;
    r.ReadUInt16(v);
    EXPECT_EQ(v, 0x1234);
    EXPECT_EQ(r.Position(), 2);
    std::uint8_t next = 0;
    EXPECT_EQ(ErrorOf([&] { r.ReadByte(next); }), "Read Packet: Out Of Bounds");
}

TEST(PacketReader, FailuresCarryTheFixedTextsAndLeaveThePosition) {
    const Bytes three{1, 2, 3};
    struct Case {
        const char* what;
        std::function<void(VxPacketReader&)> read;
        std::string text;
    };
    const std::vector<Case> cases{
        {"i32 with 3 bytes left",
         [](VxPacketReader& r) {
             std::int32_t v;
             r.ReadInt32(v);
         },
         "Read Packet: Out Of Bounds"},
        {"u64 with 3 bytes left",
         [](VxPacketReader& r) {
             std::uint64_t v;
             r.ReadUInt64(v);
         },
         "Read Packet: Out Of Bounds"},
        {"zero bytes",
         [](VxPacketReader& r) {
             Bytes d(4);
             r.ReadBytes(d, 0);
         },
         "Read Packet: Zero Byte To Read"},
        {"bytes past the end",
         [](VxPacketReader& r) {
             Bytes d(8);
             r.ReadBytes(d, 4);
         },
         "Read Packet: Out Of Bounds"},
        {"destination too small",
         [](VxPacketReader& r) {
             Bytes d(1);
             r.ReadBytes(d, 2);
         },
         "Read Packet: Out Of Bounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxPacketReader r(three);
        std::uint8_t first = 0;
        r.ReadByte(first);  // position 1
        EXPECT_EQ(ErrorOf([&] { c.read(r); }), c.text);
        EXPECT_EQ(r.Position(), 1);
    }
}

TEST(PacketReader, StringLongerThanTheFrameFailsBeforeDecodingAndKeepsThePosition) {
    // Announces 10 bytes, holds 4.
    const Bytes bytes{0x0A, 0x00, 'a', 0x00, 'b', 0x00};
    VxPacketReader r(bytes);
    std::string s = "unchanged";
    EXPECT_EQ(ErrorOf([&] { r.ReadString(s); }), "Read Packet: Out Of Bounds");
    EXPECT_EQ(r.Position(), 0);
    EXPECT_EQ(s, "unchanged");
}

TEST(PacketReader, StringWithAnOddByteCountEndsInAReplacementCharacter) {
    const Bytes bytes{0x03, 0x00, 'a', 0x00, 'b'};
    VxPacketReader r(bytes);
    std::string s;
    r.ReadString(s);
    EXPECT_EQ(s, "a\xEF\xBF\xBD");
    EXPECT_EQ(r.Position(), 5);
}

TEST(PacketReader, MissingArrayAndARegionOutsideTheBytesFailAtConstruction) {
    EXPECT_EQ(ErrorOf([] { VxPacketReader r(nullptr, 0, 0, 0); }), "Read Packet: Buffer is null");
    const Bytes bytes(8);
    EXPECT_EQ(ErrorOf([&] { VxPacketReader r(bytes, 4, 5); }), "Read Packet: Out Of Bounds");
    EXPECT_EQ(ErrorOf([&] { VxPacketReader r(bytes, 4, -1); }), "Read Packet: Out Of Bounds");
}

TEST(PacketWriter, FailuresCarryTheFixedTextsAndLeaveIndexAndBuffer) {
    EXPECT_EQ(ErrorOf([] { VxPacketWriter w(std::unique_ptr<VxPacketBuffer>{}); }),
              "Write Packet: Buffer is null");

    VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(8, 0xEE), 0, 8));
    w.WriteUInt32(0x01020304);
    const Bytes zero;
    EXPECT_EQ(ErrorOf([&] { w.WriteBytes(zero, 0); }), "Write Packet: Zero Byte To Write");
    EXPECT_EQ(ErrorOf([&] { w.WriteUInt64(7); }),
              "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(4), src length(8)");
    // The count would fit, the text would not: nothing of the string stays.
    EXPECT_EQ(ErrorOf([&] { w.WriteString(std::string_view("abc")); }),
              "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(6), src length(6)");
    EXPECT_EQ(w.Index(), 4);
    EXPECT_EQ(w.Buffer()->Length(), 4);
    EXPECT_EQ(Bytes(w.Buffer()->Data().begin(), w.Buffer()->Data().end()),
              (Bytes{4, 3, 2, 1, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(PacketWriter, PooledBufferHolds4096BytesAndNamesItsCapacityWhenCrossed) {
    VxPacketWriter w;
    EXPECT_EQ(w.Buffer()->Capacity(), 4096);
    const Bytes chunk(4000, 1);
    w.WriteBytes(chunk);
    const Bytes more(100, 2);
    EXPECT_EQ(ErrorOf([&] { w.WriteBytes(more); }),
              "Write Packet: Out Of Bounds. m_buffer.Size(4096), m_index(4000), src length(100)");
    EXPECT_EQ(w.Index(), 4000);
}

TEST(PacketWriter, HeaderIsReservedThenPatchedWithTheTotalLength) {
    VxPacketWriter w;
    w.ReserveHeader();
    EXPECT_EQ(w.Index(), 4);
    w.Header().m_encryptFlag = 1;
    const Bytes body(10, 0x55);
    w.WriteBytes(body);
    w.FinishHeader();
    EXPECT_EQ(w.Index(), 14);
    const auto written = w.Written();
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), (Bytes{0x0E, 0x00, 0x01, 0x00}));

    VxPacketReader r(written);
    const VxPacketHeader header(r);
    EXPECT_EQ(header.m_totalLength, 14);
    EXPECT_EQ(header.m_encryptFlag, 1);
    EXPECT_EQ(VxPacketHeader(Bytes(written.begin(), written.end()), 0).m_totalLength, 14);
    EXPECT_EQ(ErrorOf([] { VxPacketHeader h(Bytes{1, 2, 3}, 0); }), "Read Packet: Out Of Bounds");
}

TEST(PacketWriter, StringCountIsTakenModulo65536) {
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(70000), 0, 70000));
    const std::u16string units(32770, u'a');  // 65,540 bytes
    w.WriteString(std::u16string_view(units));
    const auto written = w.Written();
    EXPECT_EQ(written[0], 4);
    EXPECT_EQ(written[1], 0);
    EXPECT_EQ(w.Index(), 2 + 65540);
}

TEST(PacketStrings, RoundTripStraightThroughTheBuffer) {
    std::string korean2047;
    for (int i = 0; i < 2047; ++i) korean2047 += "\xED\x95\x9C";  // U+D55C
    struct Case {
        const char* name;
        std::string text;
        std::size_t units;
    };
    const std::vector<Case> cases{
        {"empty", "", 0},
        {"short ascii", "abc", 3},
        {"ascii across eight-byte steps", "Thank you for playing, hunter 42!", 33},
        {"hangul and spaces", "\xEC\xB6\x9C\xEC\x84\x9D \xEB\xB3\xB4\xEC\x83\x81 7\xEC\x9D\xBC", 8},
        {"two-byte letters", "\xC3\xA9t\xC3\xA9 Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", 14},
        {"surrogate pairs", "\xF0\x9F\x98\x80x\xF0\x9F\x8E\x81", 5},
        // The most a 4096-byte frame holds after the count: 4094 bytes.
        {"longest ascii", std::string(2047, 'a'), 2047},
        {"longest hangul", korean2047, 2047},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxPacketWriter w;
        w.WriteString(std::string_view(c.text));
        ASSERT_EQ(w.Index(), static_cast<std::int32_t>(2 + 2 * c.units));
        const auto written = w.Written();
        EXPECT_EQ(written[0] | (written[1] << 8), static_cast<int>(2 * c.units));
        VxPacketReader r(written);
        std::string back = "a longer text that was there before the read";
        r.ReadString(back);
        EXPECT_EQ(back, c.text);
        EXPECT_EQ(r.Position(), w.Index());
    }
    // One unit more than a frame holds fails as a whole, whichever path the text takes.
    for (const std::string& text : {std::string(2048, 'a'), korean2047 + "a"}) {
        VxPacketWriter w;
        EXPECT_EQ(ErrorOf([&] { w.WriteString(std::string_view(text)); }),
                  "Write Packet: Out Of Bounds. m_buffer.Size(4096), m_index(2), src length(4096)");
        EXPECT_EQ(w.Index(), 0);
        EXPECT_EQ(w.Buffer()->Length(), 0);
    }
}

TEST(PacketStrings, MalformedUnitsReadAsReplacementCharacters) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string text;
    };
    const std::vector<Case> cases{
        {"lone high surrogate",
         {0x04, 0x00, 0x00, 0xD8, 'a', 0x00},
         "\xEF\xBF\xBD"
         "a"},
        {"lone low surrogate", {0x02, 0x00, 0x00, 0xDC}, "\xEF\xBF\xBD"},
        {"reversed pair", {0x04, 0x00, 0x00, 0xDC, 0x00, 0xD8}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"pair cut by an odd byte", {0x03, 0x00, 0x3D, 0xD8, 0x00}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a single byte", {0x01, 0x00, 'a'}, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        VxPacketReader r(c.bytes);
        std::string s;
        r.ReadString(s);
        EXPECT_EQ(s, c.text) << c.name;
        EXPECT_EQ(r.Position(), static_cast<std::int32_t>(c.bytes.size())) << c.name;
    }
}

TEST(PacketStrings, AFailedStringWriteLeavesIndexAndBytes) {
    struct Case {
        const char* name;
        std::int32_t index;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases{
        {"hangul whose count fits", 4, "\xEA\xB0\x80\xEB\x82\x98",
         "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(6), src length(4)"},
        {"a count that does not fit", 7, "a",
         "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(7), src length(2)"},
        {"an empty text at the end", 8, "",
         "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(8), src length(2)"},
        {"an index before the buffer", -2, "a",
         "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(-2), src length(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(8, 0xEE), 0, 8));
        w.SetIndex(c.index);
        EXPECT_EQ(ErrorOf([&] { w.WriteString(std::string_view(c.text)); }), c.error);
        EXPECT_EQ(w.Index(), c.index);
        EXPECT_EQ(Bytes(w.Buffer()->Data().begin(), w.Buffer()->Data().end()), Bytes(8, 0xEE));
    }
    // A scalar at an index before the buffer is refused too, not written outside it.
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(8, 0xEE), 0, 8));
    w.SetIndex(-1);
    EXPECT_EQ(ErrorOf([&] { w.WriteInt32(1); }),
              "Write Packet: Out Of Bounds. m_buffer.Size(8), m_index(-1), src length(4)");
    EXPECT_EQ(Bytes(w.Buffer()->Data().begin(), w.Buffer()->Data().end()), Bytes(8, 0xEE));
}

// The conversions go eight units at a time; these cases sit on the edges of that: every length from
// one to twenty letters of one, two and three bytes in turn, so each kind falls on every lane and the
// last block overlaps the one before it by every amount.
TEST(PacketStrings, EveryLengthAndLaneRoundTrips) {
    struct Letter {
        const char* utf8;
        std::uint16_t unit;
    };
    const Letter letters[] = {{"a", 0x0061},           {"\xC3\xA9", 0x00E9},     {"\xEA\xB0\x80", 0xAC00},
                              {" ", 0x0020},           {"\xED\x9E\xA3", 0xD7A3}, {"\xDF\xBF", 0x07FF},
                              {"\xE0\xA0\x80", 0x0800}};
    for (std::size_t start = 0; start < std::size(letters); ++start) {
        for (std::size_t length = 1; length <= 20; ++length) {
            std::string text;
            Bytes wire{static_cast<std::uint8_t>(2 * length), 0};
            for (std::size_t k = 0; k < length; ++k) {
                const Letter& l = letters[(start + k) % std::size(letters)];
                text += l.utf8;
                wire.push_back(static_cast<std::uint8_t>(l.unit & 0xFF));
                wire.push_back(static_cast<std::uint8_t>(l.unit >> 8));
            }
            SCOPED_TRACE(text);
            EXPECT_EQ(Written([&](VxPacketWriter& w) { w.WriteString(std::string_view(text)); }), wire);
            VxPacketReader r(wire);
            std::string back = "previous";
            r.ReadString(back);
            EXPECT_EQ(back, text);
            EXPECT_EQ(r.Remaining(), 0);
        }
    }
}

TEST(PacketStrings, EdgesOfTheText) {
    struct Case {
        const char* name;
        Bytes bytes;  // the string, then the next field's bytes, the last 0x7F
        std::string text;
        std::int32_t left = 1;  // the bytes after the string
    };
    const std::vector<Case> cases{
        // A high surrogate last, its low half the next field's bytes.
        {"a pair split at the end",
         {0x10, 0x00, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 0x3D, 0xD8, 0x00, 0xDE, 0x7F},
         "abcdefg\xEF\xBF\xBD",
         3},
        {"a pair across the eighth unit",
         {0x12, 0x00, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 0x3D, 0xD8, 0x00, 0xDE, 0x7F},
         "abcdefg\xF0\x9F\x98\x80"},
        {"an odd byte after eight hangul",
         {0x11, 0x00, 0x00, 0xAC, 0x00, 0xAC, 0x00, 0xAC, 0x00, 0xAC,
          0x00, 0xAC, 0x00, 0xAC, 0x00, 0xAC, 0x00, 0xAC, 0x41, 0x7F},
         "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0"
         "\x80\xEF\xBF\xBD"},
        // The last eight units all ASCII, the block before them not: the overlap is rewritten as it was.
        {"hangul, then nine ascii",
         {0x14, 0x00, 0x00, 0xAC, 'a', 0, 'b', 0, 'c', 0, 'd', 0,
          'e',  0,    'f',  0,    'g', 0, 'h', 0, 'i', 0, 0x7F},
         "\xEA\xB0\x80"
         "abcdefghi"},
        {"an odd byte after nine ascii",
         {0x13, 0x00, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 'h', 0, 'i', 0, 'j', 0x7F},
         "abcdefghi\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxPacketReader r(c.bytes);
        std::string s;
        r.ReadString(s);
        EXPECT_EQ(s, c.text);
        EXPECT_EQ(r.Remaining(), c.left);
    }
}

TEST(PacketStrings, AStringThatFillsTheBufferExactly) {
    struct Case {
        const char* name;
        std::string text;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"nine ascii", "abcdefghi", {0x12, 0x00, 'a', 0, 'b', 0, 'c', 0, 'd', 0,
                                     'e',  0,    'f', 0, 'g', 0, 'h', 0, 'i', 0}},
        // Three bytes of UTF-8 become two: the bound of twice the UTF-8 does not fit, the text does.
        {"nine hangul",
         "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88\xEB\xB0\x94\xEC\x82\xAC\xEC\x95\x84"
         "\xEC\x9E\x90",
         {0x12, 0x00, 0x00, 0xAC, 0x98, 0xB0, 0xE4, 0xB2, 0x7C, 0xB7,
          0xC8, 0xB9, 0x14, 0xBC, 0xAC, 0xC0, 0x44, 0xC5, 0x90, 0xC7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.size(), 20u);
        VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(24, 0xEE), 2, 20));
        w.WriteString(std::string_view(c.text));
        EXPECT_EQ(w.Index(), 20);
        EXPECT_EQ(w.Buffer()->Length(), 20);
        EXPECT_EQ(Bytes(w.Written().begin(), w.Written().end()), c.bytes);
        const Bytes& data = w.Buffer()->Data();
        EXPECT_EQ(Bytes(data.begin() + 22, data.end()), Bytes(2, 0xEE)) << "written past the capacity";
        // One byte less fails as a whole.
        VxPacketWriter shorter(std::make_unique<VxPacketBuffer>(Bytes(24, 0xEE), 2, 19));
        EXPECT_EQ(ErrorOf([&] { shorter.WriteString(std::string_view(c.text)); }),
                  "Write Packet: Out Of Bounds. m_buffer.Size(19), m_index(2), src length(18)");
        EXPECT_EQ(shorter.Index(), 0);
        // Read back from a region that ends where the string does.
        Bytes framed(30, 0xEE);
        std::copy(c.bytes.begin(), c.bytes.end(), framed.begin() + 5);
        VxPacketReader r(framed, 5, 20);
        std::string s;
        r.ReadString(s);
        EXPECT_EQ(s, c.text);
        EXPECT_EQ(r.Remaining(), 0);
        VxPacketReader cut(framed, 5, 19);
        EXPECT_EQ(ErrorOf([&] { cut.ReadString(s); }), "Read Packet: Out Of Bounds");
        EXPECT_EQ(cut.Position(), 0);
    }
}

TEST(PacketStrings, Utf8CountIsTakenModulo65536Too) {
    VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(70000), 0, 70000));
    w.WriteString(std::string_view(std::string(32770, 'a')));  // 65,540 bytes
    const auto written = w.Written();
    EXPECT_EQ(written[0], 4);
    EXPECT_EQ(written[1], 0);
    EXPECT_EQ(written[2], 'a');
    EXPECT_EQ(written[3], 0);
    EXPECT_EQ(w.Index(), 2 + 65540);
}

TEST(PacketBufferPool, ReusesReturnedBuffersZeroed) {
    auto buffer = VxPacketBufferPool::Get();
    buffer->Data()[0] = 0x77;
    buffer->SetLength(9);
    VxPacketBuffer* raw = buffer.get();
    VxPacketBufferPool::Put(std::move(buffer));
    std::vector<std::unique_ptr<VxPacketBuffer>> taken;
    bool found = false;
    for (std::size_t i = 0; i < VxPacketBufferPool::Instance().Count() + 1 && !found; ++i) {
        taken.push_back(VxPacketBufferPool::Get());
        if (taken.back().get() == raw) {
            found = true;
            EXPECT_EQ(taken.back()->Data()[0], 0);
            EXPECT_EQ(taken.back()->Length(), 0);
        }
    }
    EXPECT_TRUE(found);
    for (auto& b : taken) VxPacketBufferPool::Put(std::move(b));
    VxPacketBufferPool::Put(nullptr);  // ignored
}

TEST(PacketBufferPool, ABufferWrappingOtherBytesNeverJoinsThePool) {
    const std::size_t before = VxPacketBufferPool::Instance().Count();
    VxPacketBufferPool::Put(std::make_unique<VxPacketBuffer>(Bytes(8), 0, 8));
    { VxPacketWriter w(std::make_unique<VxPacketBuffer>(Bytes(16), 4, 8)); }  // dropped with the writer
    EXPECT_EQ(VxPacketBufferPool::Instance().Count(), before);
}

TEST(PacketHandlerTable, RegistersByIdWithinItsRangeOnly) {
    PacketHandler table(500, 526);
    EXPECT_FALSE(table.Has(509));
    int calls = 0;
    table.Register(509, [&calls](VxPacketReader&) { return ++calls > 0; });
    EXPECT_TRUE(table.Has(509));
    EXPECT_FALSE(table.Has(510));
    EXPECT_FALSE(table.Has(499));
    EXPECT_FALSE(table.Has(527));
    const Bytes none;
    VxPacketReader r(none);
    EXPECT_TRUE(table.Get(509)(r));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ErrorOf([&] { table.Register(527, {}); }), "PacketHandler: Out Of Bounds");
    EXPECT_EQ(ErrorOf([&] { table.Register(499, {}); }), "PacketHandler: Out Of Bounds");
}

}  // namespace
