// Texts of wire records kept as the wire's bytes when read and converted on their first use: what the
// code sees is exactly what a converting read gives, and equality, copies, reading again and writing
// behave as they do for UTF-8 strings.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "wire/messages/wire_io.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"
#include "wire/transport/wire_text.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

VxWireText Read(const Bytes& bytes) {
    VxPacketReader r(bytes);
    VxWireText text;
    r.ReadString(text);
    EXPECT_EQ(r.Remaining(), 0);
    return text;
}

TEST(WireText, AReadTextIsWhatAConvertingReadGives) {
    struct Case {
        const char* what;
        Bytes wire;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", {0x00, 0x00}, ""},
        {"ASCII", {0x04, 0x00, 'H', 0x00, 'i', 0x00}, "Hi"},
        {"Hangul", {0x04, 0x00, 0xB4, 0xC6, 0x01, 0xC6}, "\xEC\x9A\xB4\xEC\x98\x81"},
        {"a pair", {0x04, 0x00, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {"a lone high surrogate",
         {0x04, 0x00, 0x00, 0xD8, 'a', 0x00},
         "\xEF\xBF\xBD"
         "a"},
        {"an odd last byte", {0x03, 0x00, 'a', 0x00, 'b'}, "a\xEF\xBF\xBD"},
        {"one byte only", {0x01, 0x00, 'z'}, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VxWireText text = Read(c.wire);
        EXPECT_EQ(text.empty(), c.utf8.empty()) << "before the first use";
        EXPECT_EQ(text.size(), c.utf8.size());
        EXPECT_EQ(text.str(), c.utf8);
        EXPECT_EQ(std::string_view(text), c.utf8);
        EXPECT_EQ(text.empty(), c.utf8.empty()) << "after it";
    }
}

TEST(WireText, AStringCutShortFailsAndKeepsThePositionAndTheText) {
    const Bytes bytes{0x0A, 0x00, 'a', 0x00, 'b', 0x00};
    VxPacketReader r(bytes);
    VxWireText text = "unchanged";
    try {
        r.ReadString(text);
        ADD_FAILURE() << "no failure";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), "Read Packet: Out Of Bounds");
    }
    EXPECT_EQ(r.Position(), 0);
    EXPECT_EQ(text, "unchanged");
}

TEST(WireText, ATextReadOverHoldsOnlyTheNewTextWhetherOrNotTheOldWasUsed) {
    const Bytes korean{0x04, 0x00, 0xB4, 0xC6, 0x01, 0xC6};
    const Bytes ascii{0x02, 0x00, 'Q', 0x00};
    VxWireText text;
    VxPacketReader r1(korean);
    r1.ReadString(text);
    EXPECT_EQ(text, "\xEC\x9A\xB4\xEC\x98\x81");
    VxPacketReader r2(ascii);
    r2.ReadString(text);  // over a used text
    EXPECT_EQ(text, "Q");
    VxPacketReader r3(korean);
    r3.ReadString(text);
    VxPacketReader r4(ascii);
    r4.ReadString(text);  // over an unused one
    EXPECT_EQ(text, "Q");
    text = std::string("set by the game");  // after a read, the assigned text holds
    EXPECT_EQ(text, "set by the game");
    VxPacketReader r5(korean);
    r5.ReadString(text);
    text.clear();
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text, "");
}

TEST(WireText, EqualityIsThatOfTheUtf8) {
    const VxWireText high = Read({0x02, 0x00, 0x00, 0xD8});  // both lone surrogates: U+FFFD
    const VxWireText low = Read({0x02, 0x00, 0x00, 0xDC});
    EXPECT_EQ(high, low);
    EXPECT_EQ(Read({0x02, 0x00, 'a', 0x00}), Read({0x02, 0x00, 'a', 0x00}));
    EXPECT_NE(Read({0x02, 0x00, 'a', 0x00}), Read({0x02, 0x00, 'b', 0x00}));
    const VxWireText hangul = Read({0x02, 0x00, 0xB4, 0xC6});
    EXPECT_EQ(hangul, VxWireText("\xEC\x9A\xB4"));
    EXPECT_EQ(hangul, std::string("\xEC\x9A\xB4"));
    EXPECT_EQ(hangul, std::string_view("\xEC\x9A\xB4"));
    EXPECT_TRUE("\xEC\x9A\xB4" == hangul);
    EXPECT_NE(hangul, "\xEC\x9A\xB5");
    EXPECT_LT(VxWireText("a"), Read({0x02, 0x00, 'b', 0x00}));
}

TEST(WireText, ACopyConvertsAsTheOriginalAndCopiesOfUsedTextsHoldTheirUtf8) {
    const VxWireText read = Read({0x04, 0x00, 'o', 0x00, 'k', 0x00});
    VxWireText unused = read;  // copied before either is used
    EXPECT_EQ(unused.str(), "ok");
    EXPECT_EQ(read.str(), "ok");
    VxWireText assigned = "other";
    assigned = read;
    EXPECT_EQ(assigned.str(), "ok");
    const VxWireText used = read;  // copied after the original's use
    EXPECT_EQ(used.str(), "ok");
    VxWireText moved = std::move(unused);
    EXPECT_EQ(moved.str(), "ok");
}

TEST(WireText, AReadTextIsWrittenAsItsUtf8Is) {
    // A lone surrogate read is U+FFFD to the code, and so it goes out again.
    const VxWireText text = Read({0x04, 0x00, 0x00, 0xD8, 'a', 0x00});
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>());
    VxWireWrite(writer, text);
    const auto written = writer.Written();
    EXPECT_EQ(Bytes(written.begin(), written.end()), (Bytes{0x04, 0x00, 0xFD, 0xFF, 'a', 0x00}));
}

}  // namespace
