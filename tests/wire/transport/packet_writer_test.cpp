// Strings encoded straight into the send buffer on each way of the UTF-8 conversion: the bytes
// by hand, a string that ends exactly at the buffer's capacity, and nothing stored past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/test/utf8_paths.h"
#include "engine/utf8.h"
#include "wire/transport/packet_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::text::Utf8ToUtf16Path;

constexpr std::uint8_t kGuard = 0x55;
constexpr std::size_t kGuardBytes = 64;

// The count and units of a string as the wire has them, from units written by hand.
Bytes Wire(const std::vector<unsigned>& units) {
    Bytes bytes{static_cast<std::uint8_t>(2 * units.size()),
                static_cast<std::uint8_t>((2 * units.size()) >> 8)};
    for (unsigned u : units) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return bytes;
}

TEST(PacketWriterStrings, EndingAtTheCapacityOnEveryWay) {
    std::vector<unsigned> fortyAsciiThenHangul(40, 'a');
    fortyAsciiThenHangul.push_back(0xD55C);
    fortyAsciiThenHangul.push_back(0xAE00);
    struct Case {
        const char* name;
        std::string text;
        Bytes wire;  // written by hand
    } cases[] = {
        {"empty", "", {0x00, 0x00}},
        {"ascii", "abc", Wire({'a', 'b', 'c'})},
        {"hangul and space", "\xED\x95\x9C \xEA\xB8\x80", Wire({0xD55C, ' ', 0xAE00})},
        {"cut letter", "a\xEA\xB0", Wire({'a', 0xFFFD})},
        {"surrogate pair", "\xF0\x9F\x98\x80", Wire({0xD83D, 0xDE00})},
        {"hangul after forty ascii", std::string(40, 'a') + "\xED\x95\x9C\xEA\xB8\x80",
         Wire(fortyAsciiThenHangul)},
    };
    engine::test::ForEachUtf8ToUtf16Path([&](Utf8ToUtf16Path) {
        for (const Case& c : cases) {
            // The string at 4 (after a header), in a buffer whose capacity ends with it (the fewest bytes
            // its encoding may take: twice the text) or 100 bytes later; guard bytes past the capacity.
            for (std::size_t spare : {0u, 100u}) {
                const std::size_t capacity = 4 + 2 + 2 * c.text.size() + spare;
                std::vector<std::uint8_t> data(capacity + kGuardBytes, kGuard);
                VxPacketWriter w(std::make_unique<VxPacketBuffer>(std::move(data), 0,
                                                                  static_cast<std::int32_t>(capacity)));
                w.SetIndex(4);
                w.WriteString(std::string_view(c.text));
                ASSERT_EQ(w.Index(), static_cast<std::int32_t>(4 + c.wire.size())) << c.name << " +" << spare;
                const auto written = w.Written();
                EXPECT_EQ(Bytes(written.begin() + 4, written.end()), c.wire) << c.name << " +" << spare;
                const auto& all = w.Buffer()->Data();
                for (std::size_t k = capacity; k < all.size(); ++k)
                    ASSERT_EQ(all[k], kGuard)
                        << c.name << " +" << spare << ": stored past the capacity at " << k;
            }
        }
    });
}

}  // namespace
