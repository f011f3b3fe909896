/*
 * Exercises conversion between UTF-8, UTF-16 units and UTF-16LE bytes, where ill-formed input
 * turns into U+FFFD and is never rejected. The first tests compare results with tables written by
 * hand; later sweeps over lengths, offsets and alignments take the unit-by-unit functions, checked
 * earlier, as the reference for the block-wise ones. Small helpers build the bytes, size the
 * buffers exactly and prefill outputs, so a stray read, a stray write or stale contents shows up.
 * The last tests lower and lift the caps that choose a conversion path. Those caps and the chosen
 * functions outlive a test, so a test that lowers one has to lift it again before it ends.
 */
#include "engine/utf8.h"
#include "engine/test/utf8_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace engine::text {
namespace {

// Short so that the tables can spell expected text as {R, R}. Such a list initializes the string
// with exactly those characters, not with a count and a fill character.
constexpr char32_t R = kReplacementChar;

struct DecodeCase {
    const char* name;
    // Built from a literal, this stops at the first NUL, so a case with a NUL inside has to pass
    // its length, as "nul kept" does with 3.
    std::string bytes;
    std::u32string expected;
};

// Each maximal ill-formed subpart is one U+FFFD: a lead byte with the continuations that could
// still complete it, or any single byte that can start nothing.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U""},
    {"ascii", "abc", U"abc"},
    {"two bytes", "\xC3\xA9", U"\u00E9"},
    {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
    {"hangul", "\xED\x95\x9C", U"\uD55C"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"real replacement", "\xEF\xBF\xBD", U"\uFFFD"},
    {"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    // Overlong forms.
    {"overlong slash C0", "\xC0\xAF", {R, R}},
    {"overlong C1", "\xC1\xBF", {R, R}},
    {"overlong E0", "\xE0\x80\xAF", {R, R, R}},
    {"overlong E0 9F", "\xE0\x9F\xBF", {R, R, R}},
    {"overlong F0", "\xF0\x80\x80\xAF", {R, R, R, R}},
    {"overlong F0 8F", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
    // Surrogates encoded directly.
    {"high surrogate", "\xED\xA0\x80", {R, R, R}},
    {"low surrogate", "\xED\xBF\xBF", {R, R, R}},
    {"surrogate pair as two", "\xED\xA0\xBD\xED\xB8\x80", {R, R, R, R, R, R}},
    // Beyond U+10FFFF.
    {"F4 90", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"F5 lead", "\xF5\x80\x80\x80", {R, R, R, R}},
    {"five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
    {"FE FF", "\xFE\xFF", {R, R}},
    // Truncated sequences: the started part is one replacement.
    {"truncated 2", "\xC3", {R}},
    {"truncated 3 of 2", "\xE2\x82", {R}},
    {"truncated 4 of 3", "\xF0\x9F\x98", {R}},
    {"truncated then ascii",
     "\xE2\x82"
     "A",
     {R, U'A'}},
    {"truncated then valid", "\xF0\x9F\xE2\x82\xAC", {R, U'\u20AC'}},
    {"lead then lead", "\xC3\xC3\xA9", {R, U'\u00E9'}},
    // Stray continuation bytes, each on its own.
    {"stray", "\x80", {R}},
    {"strays", "\x80\xBF\x80", {R, R, R}},
    {"stray in text",
     "a\xBF"
     "b",
     {U'a', R, U'b'}},
    // The example of the Unicode standard's chapter on conversion.
    {"standard example",
     "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
};

// Three functions are held to one table: the decoded text, the count of code points, and validity.
// The count has to include replacements, so C0 AF counts as 2.
TEST(Utf8, DecodeReplacesEachMaximalIllFormedSubpart) {
    for (const DecodeCase& c : kDecodeCases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
        EXPECT_EQ(CodePointCount(c.bytes), c.expected.size()) << c.name;
        // U+FFFD in the expected text normally means that something was replaced. The exception is
        // the case whose input really encodes U+FFFD as EF BF BD: it decodes to the same character
        // but is valid, so it is told apart by its name. Renaming that case breaks this test.
        const bool wellFormed =
            c.expected.find(R) == std::u32string::npos || std::string_view(c.name) == "real replacement";
        EXPECT_EQ(IsValidUtf8(c.bytes), wellFormed) << c.name;
    }
}

TEST(Utf8, RepairKeepsWellFormedTextAndReplacesEachIllFormedSubpart) {
    // The literal is split before the b because a hex escape takes in every hex digit after it:
    // "\x80b" would be read as one escape too large for a char. The same split appears throughout
    // these tests wherever a letter from a to f, or A to F, follows an escape.
    EXPECT_EQ(engine::text::RepairUtf8("a\xEA\xB0\x80"
                                       "b"),
              "a\xEA\xB0\x80"
              "b");  // "a가b" as it is
    // A stray FF and a cut 가 each become one U+FFFD.
    EXPECT_EQ(engine::text::RepairUtf8("a\xFF"
                                       "b\xEA\xB0"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(engine::text::RepairUtf8(""), "");
}

TEST(Utf8, DecodeNextStepsOverOneSubpart) {
    // Seven bytes in all: a three-byte letter cut after two, then A, then a four-byte letter.
    const std::string s =
        "\xE2\x82"
        "A\xF0\x9F\x98\x80";
    // The position is advanced by the call itself: 0 to 2 over the cut letter, to 3 over the A, to
    // 7 over the last letter. Stopping at 2 matters, since a step of three bytes, the length the
    // lead announces, would swallow the A.
    size_t pos = 0;
    EXPECT_EQ(DecodeNextUtf8(s, pos), R);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(DecodeNextUtf8(s, pos), U'A');
    EXPECT_EQ(DecodeNextUtf8(s, pos), U'\U0001F600');
    EXPECT_EQ(pos, s.size());
}

// The values sit on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and 10000.
// Surrogates and values above 10FFFF cannot be encoded, so they come out as EF BF BD.
TEST(Utf8, EncodeWritesShortestFormAndReplacesInvalidValues) {
    struct Case {
        char32_t cp;
        std::string bytes;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeUtf8(c.cp), c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    EXPECT_EQ(EncodeUtf8(U"a\u20AC\U0001F600"), "a\xE2\x82\xAC\xF0\x9F\x98\x80");

    // Every scalar value survives encode then decode.
    for (char32_t cp = 0; cp <= 0x10FFFF; cp += (cp < 0x1000 ? 1 : 61)) {
        // Surrogates are skipped because encoding replaces them, so they could not come back as
        // themselves. The loop takes each value below 0x1000 and from there on one in 61, so the
        // upper range is sampled.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        // An assertion that ends the test at the first mismatch, since one broken range would
        // otherwise report thousands of values.
        ASSERT_EQ(DecodeUtf8(EncodeUtf8(cp)), std::u32string(1, cp)) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(Utf8, Utf16ConversionsAndLength) {
    // Four code points of one, three, four and three bytes. Only the four-byte one needs two
    // UTF-16 units, so the length is 1 + 1 + 2 + 1 = 5.
    const std::string s = "a\xE2\x82\xAC\xF0\x9F\x98\x80\xED\x95\x9C";
    const std::u16string u = ToUtf16(s);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces, which the preprocessor does not treat as grouping.
    EXPECT_EQ(u, (std::u16string{u'a', 0x20AC, 0xD83D, 0xDE00, 0xD55C}));
    EXPECT_EQ(Utf16Length(s), 5u);
    EXPECT_EQ(FromUtf16(u), s);
    // Ill-formed UTF-8 counts one unit per replacement.
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98"), 1u);
    EXPECT_EQ(ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));

    struct Lone {
        std::u16string units;
        std::string utf8;
    } lone[] = {
        {{0xD800}, "\xEF\xBF\xBD"},
        {{0xD800, u'x'}, "\xEF\xBF\xBDx"},
        {{0xDC00, 0xD800}, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // reversed pair
        {{u'a', 0xDE00}, "a\xEF\xBF\xBD"},
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    // A high surrogate without its partner must not consume the unit after it. In D83D D83D DE00
    // the first unit is replaced, and the second still pairs with DE00 to give one four-byte
    // letter.
    for (const Lone& c : lone) EXPECT_EQ(FromUtf16(c.units), c.utf8);
}

TEST(Utf8, Utf16LittleEndianBytesAreLossless) {
    // These functions only split and join bytes, so values that are no valid text must pass
    // unchanged: DBFF has no partner here, and 0000 must not end the string.
    const std::u16string units{u'A', 0x20AC, 0xD800, 0xDC00, 0xDBFF, 0x0000, 0xFFFF};
    const std::string bytes = ToUtf16LE(units);
    // Seven units make 14 bytes. The length is given because the literal contains NUL bytes.
    EXPECT_EQ(bytes, std::string("A\0\xAC\x20\x00\xD8\x00\xDC\xFF\xDB\x00\x00\xFF\xFF", 14));
    EXPECT_EQ(FromUtf16LE(bytes), units);  // lone surrogates kept as they were
    // An odd last byte becomes the low half of a unit whose high half is zero, so B reads as
    // 0x0042. Utf16LEToUtf8 treats the same input differently and gives U+FFFD, so the two are
    // comparable only on an even number of bytes.
    EXPECT_EQ(FromUtf16LE(std::string("A\0B", 3)), (std::u16string{u'A', u'B'}));
    EXPECT_EQ(FromUtf16LE(""), u"");
}

// Writes each unit low byte first, so 0xAC00 becomes 00 AC. Units must fit in 16 bits, because
// higher bits are lost in the cast. Surrogates are written as given, which lets the tests build
// broken text.
std::string Le(std::initializer_list<unsigned> units) {
    std::string bytes;
    for (unsigned u : units) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

std::string FromLe(const std::string& bytes) {
    // The output starts out filled, so a conversion that appended, or left a longer old text in
    // place, would fail the comparison.
    std::string out = "previous contents that must go";
    Utf16LEToUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    return out;
}

// Utf8ToUtf16LE is given no room size, so the buffer rests wholly on Utf16Length being right for
// the same text, replacements included. The returned byte count is compared with that length,
// which ties the two functions together: a cut letter E2 82 must count as one unit and write two
// bytes.
std::string ToLe(std::string_view utf8) {
    std::string out(Utf16Length(utf8) * 2, '\x55');
    const size_t n = Utf8ToUtf16LE(utf8, reinterpret_cast<unsigned char*>(out.data()));
    EXPECT_EQ(n, out.size()) << "bytes written against Utf16Length";
    return out;
}

// UTF-16LE bytes and the UTF-8 they read as.
struct Utf16LECase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

TEST(Utf8, Utf16LittleEndianBytesToUtf8) {
    // Nine units are one more than a block of eight, so the text needs both a whole block and a
    // remainder.
    const std::string ascii9 = Le({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'});
    const Utf16LECase cases[] = {
        {"empty", "", ""},
        {"one unit", Le({'A'}), "A"},
        {"nine ascii units", ascii9, "abcdefghi"},
        {"two-byte edges", Le({0x80, 0x7FF}), "\xC2\x80\xDF\xBF"},
        {"three-byte edges", Le({0x800, 0xFFFF}), "\xE0\xA0\x80\xEF\xBF\xBF"},
        {"hangul between ascii", Le({'a', 0xAC00, ' ', 0xB098, 'b'}),
         "a\xEA\xB0\x80 \xEB\x82\x98"
         "b"},
        {"surrogate pair", Le({'x', 0xD83D, 0xDE00}), "x\xF0\x9F\x98\x80"},
        {"lone high surrogate", Le({0xD800, 'x'}), "\xEF\xBF\xBDx"},
        {"lone low surrogate", Le({'a', 0xDE00}), "a\xEF\xBF\xBD"},
        {"reversed pair", Le({0xDC00, 0xD800}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"odd final byte", Le({'A'}) + "B", "A\xEF\xBF\xBD"},
        {"odd byte after a high surrogate", Le({0xD83D}) + std::string(1, '\0'), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"odd byte after ascii run", ascii9 + "z", "abcdefghi\xEF\xBF\xBD"},
        {"one odd byte alone", "z", "\xEF\xBF\xBD"},
    };
    // An odd final byte gives a U+FFFD of its own and never completes what came before it. After a
    // lone high surrogate that makes two replacements, one for the surrogate and one for the byte.
    for (const Utf16LECase& c : cases) EXPECT_EQ(FromLe(c.bytes), c.utf8) << c.name;

    // Longer texts of every mix agree with the unit-by-unit conversion.
    for (const std::string& text : std::vector<std::string>{
             std::string(37, 'q'),
             "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 text with a long ascii tail, then \xEA\xB0\x80",
             "\xF0\x9F\x98\x80 emoji, then 12345678 and \xC3\xA9t\xC3\xA9"}) {
        // The texts are well formed, so going to UTF-16 loses nothing and the original is the
        // expected result.
        const std::string bytes = ToUtf16LE(ToUtf16(text));
        EXPECT_EQ(FromLe(bytes), text);
        // The same bytes by two routes: directly, and by joining them into units first. The byte
        // count is even here, so the different handling of an odd last byte does not come into
        // play.
        EXPECT_EQ(FromLe(bytes), FromUtf16(FromUtf16LE(bytes)));
    }
}

// Each call through ToLe also checks the written size against Utf16Length, so a case passes only
// if the counting and the writing agree on how many units a broken sequence takes.
TEST(Utf8, Utf8ToUtf16LittleEndianBytes) {
    EXPECT_EQ(ToLe(""), "");
    EXPECT_EQ(ToLe("abcdefghi"), Le({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}));
    EXPECT_EQ(ToLe("a\xEA\xB0\x80 \xEB\x82\x98"
                   "b"),
              Le({'a', 0xAC00, ' ', 0xB098, 'b'}));
    EXPECT_EQ(ToLe("x\xF0\x9F\x98\x80"), Le({'x', 0xD83D, 0xDE00}));
    EXPECT_EQ(ToLe("\xC3\xA9\xEF\xBF\xBD"), Le({0xE9, 0xFFFD}));
    // Ill-formed input: one U+FFFD per maximal subpart, at the end of the text too.
    EXPECT_EQ(ToLe("\xC0\xAF"), Le({0xFFFD, 0xFFFD}));
    // The cut letter is the end of the text, so its missing byte must not be looked for past the
    // end.
    EXPECT_EQ(ToLe("a\xE2\x82"), Le({'a', 0xFFFD}));
    // A0 cannot follow the lead ED, so the lead stands alone and the two continuation bytes are
    // strays: three replacements in place of one.
    EXPECT_EQ(ToLe("\xED\xA0\x80"
                   "a"),
              Le({0xFFFD, 0xFFFD, 0xFFFD, 'a'}));
    EXPECT_EQ(ToLe("\xE0\x80\xAF"
                   "abc"),
              Le({0xFFFD, 0xFFFD, 0xFFFD, 'a', 'b', 'c'}));
    // Every decoding case agrees with the unit-by-unit conversion.
    for (const DecodeCase& c : kDecodeCases) EXPECT_EQ(ToLe(c.bytes), ToUtf16LE(ToUtf16(c.bytes))) << c.name;
}

TEST(Utf8, ValidityAcrossTheAsciiFastPath) {
    // A bad byte at every position of texts of every length up to past two eight-byte steps.
    for (size_t length = 1; length <= 19; ++length) {
        // The same text is checked twice at each position, first with a stray continuation byte
        // and then with plain ASCII there. The second check shows that the refusal came from that
        // byte and not from the length.
        for (size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            text[at] = '\x80';
            EXPECT_FALSE(IsValidUtf8(text)) << length << " " << at;
            text[at] = 'b';
            EXPECT_TRUE(IsValidUtf8(text)) << length << " " << at;
        }
    }
    // The letters follow directly on eight ASCII bytes, so checking has to leave the fast path,
    // take a letter, and take up ASCII again.
    EXPECT_TRUE(IsValidUtf8("abcdefgh\xEA\xB0\x80ijklmnop\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("abcdefgh\xEA\xB0ijklmnop"));
    // The lead is the 16th byte, the last of the second eight-byte step, with nothing after it.
    EXPECT_FALSE(IsValidUtf8("abcdefghijklmno\xEA"));
    // Ten ASCII units, one for the three-byte letter, two for the four-byte one and three more
    // ASCII units: 16.
    EXPECT_EQ(Utf16Length("abcdefghij\xEA\xB0\x80\xF0\x9F\x98\x80xyz"), 16u);
}

// The sixteen-byte windows and eight-unit blocks: each piece at every offset against their edges, in
// buffers of exactly the text's size so a read or write past them is caught.
std::string FromLeExact(const std::string& bytes) {
    // A vector has no terminator. A std::string keeps a readable NUL after its last byte, so
    // reading one byte too far there would go unnoticed.
    const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
    std::string out = "previous contents that must go";
    Utf16LEToUtf8(exact.data(), exact.size(), out);
    return out;
}

// The text from an exact-size buffer, so a read past it is caught; guard bytes right after the room.
// Without `extra` the room is the two-argument form's (2 x the text); with it, that much more is given
// (a packet buffer's free bytes past the text).
std::string ToLeInRoom(std::string_view utf8, std::optional<size_t> extra = std::nullopt) {
    const std::vector<char> text(utf8.begin(), utf8.end());
    const std::string_view view(text.data(), text.size());
    // Twice the text is enough for any input: a UTF-8 byte yields at most one unit of two bytes,
    // reached by ASCII and by stray bytes. Longer letters need less, such as three bytes of Hangul
    // for one unit.
    const size_t room = 2 * utf8.size() + extra.value_or(0);
    std::vector<unsigned char> out(room + 4, 0x55);  // four guard bytes past the room
    // The presence of extra picks the overload, not its value, so passing 0 would still take the
    // three-argument form.
    const size_t n =
        extra ? Utf8ToUtf16LEInRoom(view, out.data(), room) : Utf8ToUtf16LEInRoom(view, out.data());
    EXPECT_LE(n, 2 * utf8.size());
    // Only bytes past the room are checked. Between the returned count and the end of the room the
    // conversion may leave anything, as whole-block stores do, so callers must rely on the count
    // alone.
    for (size_t k = room; k < out.size(); ++k) EXPECT_EQ(out[k], 0x55) << "stored past the room";
    return std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

// Each piece is pushed along by 0 to 20 ASCII letters, so it starts at every offset of a
// sixteen-byte window and a few beyond. Both directions and the validity check are run on the same
// text.
TEST(Utf8, PiecesAtEveryOffsetOfTheWindows) {
    struct Piece {
        const char* name;
        std::string utf8;
        std::string utf16le;  // written by hand
    } pieces[] = {
        {"hangul", "\xEA\xB0\x80", Le({0xAC00})},
        {"last before surrogates", "\xED\x9F\xBF", Le({0xD7FF})},
        {"first three-byte", "\xE0\xA0\x80", Le({0x800})},
        {"two-byte", "\xC3\xA9", Le({0xE9})},
        {"surrogate pair", "\xF0\x9F\x98\x80", Le({0xD83D, 0xDE00})},
        {"ascii", "q", Le({'q'})},
        {"ideographic space", "\xE3\x80\x80", Le({0x3000})},
    };
    for (const Piece& piece : pieces) {
        for (size_t before = 0; before <= 20; ++before) {
            for (size_t after : {0u, 1u, 4u, 5u, 9u, 15u}) {
                const std::string text = std::string(before, 'a') + piece.utf8 + std::string(after, 'z');
                std::string expected;
                // The expected bytes are put together from hand-written units, not from the
                // converters, so an error shared by all conversions would still be seen.
                for (size_t k = 0; k < before; ++k) expected += Le({'a'});
                expected += piece.utf16le;
                for (size_t k = 0; k < after; ++k) expected += Le({'z'});
                EXPECT_TRUE(IsValidUtf8(text)) << piece.name << " after " << before;
                // A cut letter at the end must be refused wherever the text's end falls in a
                // window, even though everything before it is valid.
                EXPECT_FALSE(IsValidUtf8(text + "\xEA\xB0")) << piece.name << " after " << before;
                EXPECT_EQ(ToLeInRoom(text), expected) << piece.name << " after " << before;
                // With room past the text: a short text and the last bytes in one window, in place.
                for (size_t extra : {1u, 31u, 32u, 64u})
                    EXPECT_EQ(ToLeInRoom(text, extra), expected)
                        << piece.name << " after " << before << ", " << after << " behind, room +" << extra;
                EXPECT_EQ(ToLe(text), expected) << piece.name << " after " << before;
                EXPECT_EQ(FromLeExact(expected), text) << piece.name << " after " << before;
                // An odd final byte: one more U+FFFD.
                EXPECT_EQ(FromLeExact(expected + "q"), text + "\xEF\xBF\xBD")
                    << piece.name << " after " << before;
            }
        }
    }
}

TEST(Utf8, IllFormedBytesInsideTheWindows) {
    struct Case {
        const char* name;
        std::string bad;
        std::string utf16le;
    } cases[] = {
        {"overlong three-byte", "\xE0\x9F\xBF", Le({0xFFFD, 0xFFFD, 0xFFFD})},
        {"encoded surrogate", "\xED\xA0\x80", Le({0xFFFD, 0xFFFD, 0xFFFD})},
        {"cut letter", "\xEA\xB0", Le({0xFFFD})},
        {"stray continuation", "\x80", Le({0xFFFD})},
        {"letter missing its last byte before ascii", "\xEA\xB0z", Le({0xFFFD, 'z'})},
    };
    for (const Case& c : cases) {
        for (size_t before = 0; before <= 17; ++before) {
            // Sixteen ASCII letters follow the bad bytes, so there is more text to convert after
            // the replacement. The expected units then show that conversion resumes at the right
            // byte.
            const std::string text = std::string(before, 'a') + c.bad + std::string(16, 'b');
            std::string expected;
            for (size_t k = 0; k < before; ++k) expected += Le({'a'});
            expected += c.utf16le;
            for (size_t k = 0; k < 16; ++k) expected += Le({'b'});
            EXPECT_EQ(ToLeInRoom(text), expected) << c.name << " after " << before;
            EXPECT_EQ(ToLe(text), expected) << c.name << " after " << before;
            EXPECT_FALSE(IsValidUtf8(text)) << c.name << " after " << before;
            // Ending there, with room past it (short texts among them).
            std::string expectedEnd;
            for (size_t k = 0; k < before; ++k) expectedEnd += Le({'a'});
            expectedEnd += c.utf16le;
            // Now nothing follows the bad bytes, and 32 spare output bytes allow wide stores. The
            // spare bytes must not let the input be read past its end, and the cut letter still
            // counts once.
            EXPECT_EQ(ToLeInRoom(std::string(before, 'a') + c.bad, 32), expectedEnd)
                << c.name << " after " << before;
        }
    }
}

TEST(Utf8, EveryMixOfAsciiAndThreeByteLettersInABlock) {
    // Eight units, each ASCII or a three-byte letter by the bits of mask, behind 0 to 8 units and before
    // 0 to 9 more, so each mix lands in whole blocks and in the last one of a text.
    struct Letter {
        unsigned unit;
        const char* utf8;  // written by hand
    };
    const Letter letters[] = {{0xAC00, "\xEA\xB0\x80"},
                              {0xD7A3, "\xED\x9E\xA3"},
                              {0x3000, "\xE3\x80\x80"},
                              {0x0800, "\xE0\xA0\x80"},
                              {0xFFFD, "\xEF\xBF\xBD"}};
    // Covers all 256 arrangements of one-byte and three-byte output in a block. With mask 5, for
    // example, units 0 and 2 are the ASCII letters a and c, and the other six are three-byte
    // letters.
    for (unsigned mask = 0; mask < 256; ++mask) {
        for (size_t before : {0u, 1u, 3u, 8u}) {
            for (size_t after : {0u, 2u, 7u, 9u}) {
                std::string units(2 * before, '\0');
                std::string expected(before, 'b');
                // The string was filled with NULs, so setting the even bytes alone gives whole
                // units with a zero high byte.
                for (size_t k = 0; k < before; ++k) units[2 * k] = 'b';
                for (unsigned k = 0; k < 8; ++k) {
                    if (mask & (1u << k)) {
                        units += Le({'a' + k});
                        expected += static_cast<char>('a' + k);
                    } else {
                        // Adding the mask shifts the choice, so a given place in the block sees
                        // different letters from one mask to the next. For mask 5 and k = 1 the
                        // index is 6 % 5 = 1, the letter D7A3.
                        const Letter& letter = letters[(k + mask) % 5];
                        units += Le({letter.unit});
                        expected += letter.utf8;
                    }
                }
                for (size_t k = 0; k < after; ++k) units += Le({'c'});
                expected += std::string(after, 'c');
                ASSERT_EQ(FromLeExact(units), expected)
                    << "mask " << mask << " after " << before << ", " << after;
            }
        }
    }
}

TEST(Utf8, RoomBelowTwiceTheTextIsReadAsTwiceTheText) {
    EXPECT_EQ(ToLeInRoom("", 64), "");
    std::vector<unsigned char> out(2 * 3, 0);
    // The room is no limit on what gets written: with a room of 1, all 6 bytes of "abc" are
    // stored. A caller must therefore own at least twice the text in every case; the argument can
    // only announce space beyond that.
    EXPECT_EQ(Utf8ToUtf16LEInRoom("abc", out.data(), 1), 6u);
    EXPECT_EQ(std::string(out.begin(), out.end()), Le({'a', 'b', 'c'}));
}

TEST(Utf8, SurrogatesAcrossTheBlocks) {
    // A pair that straddles an eight-unit block, a lone half at a block's end and at the text's end.
    for (size_t before = 0; before <= 17; ++before) {
        std::string ascii(before, 'a');
        std::string units;
        for (size_t k = 0; k < before; ++k) units += Le({'a'});
        // With seven units in front, the high half is the last unit of the first block and the low
        // half begins the next. The two must still become one four-byte letter.
        EXPECT_EQ(FromLeExact(units + Le({0xD83D, 0xDE00, 'b'})), ascii +
                                                                      "\xF0\x9F\x98\x80"
                                                                      "b")
            << before;
        EXPECT_EQ(FromLeExact(units + Le({0xD83D})), ascii + "\xEF\xBF\xBD") << before;
        // A low surrogate that comes first is replaced on its own, and the letter after it is
        // kept.
        EXPECT_EQ(FromLeExact(units + Le({0xDE00, 0xAC00})), ascii + "\xEF\xBF\xBD\xEA\xB0\x80") << before;
        EXPECT_EQ(FromLeExact(units + Le({0xD83D}) + "x"), ascii + "\xEF\xBF\xBD\xEF\xBF\xBD") << before;
    }
}

// ---- UTF-16LE bytes to UTF-8 into a kept string, by each path ------------------------------------

// The bytes `offset` bytes into a buffer that ends right after them (a read past them is caught).
void ConvertAt(const std::string& bytes, size_t offset, std::string& out) {
    // The size is the offset plus the text, so the last input byte is also the last byte of the
    // allocation.
    std::vector<unsigned char> buffer(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
    Utf16LEToUtf8(buffer.data() + offset, bytes.size(), out);
}

// The bytes converted at each of `offsets` alignments into each kind of kept string: nothing, more,
// less, or as much as the result. The path is the caller's.
::testing::AssertionResult ConvertsEveryWay(const std::string& bytes, const std::string& expected,
                                            size_t offsets) {
    const size_t size = expected.size();
    for (size_t offset = 0; offset < offsets; ++offset) {
        // Each string is a fresh copy, so one conversion cannot affect the next. The sizes make
        // the output shrink by nine bytes, grow from nothing or from half, or stay as it is;
        // leftover # characters would show a wrong final length.
        for (std::string out : {std::string(), std::string(size + 9, '#'), std::string(size / 2, '#'),
                                std::string(size, '#')}) {
            // Taken before the conversion, which changes the size, so that a failure names the
            // string it started from.
            const size_t before = out.size();
            ConvertAt(bytes, offset, out);
            if (out != expected)
                return ::testing::AssertionFailure() << "offset " << offset << ", kept string of " << before
                                                     << " bytes: got " << ::testing::PrintToString(out);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Utf8, ShortUtf16TextsIntoKeptStrings) {
    // No text has more than seven units, so none fills a block of eight, and some add an odd byte
    // to that.
    const Utf16LECase cases[] = {
        {"empty", "", ""},
        {"a three-letter hangul name", Le({0xC6B4, 0xC601, 0xD300}), "\xEC\x9A\xB4\xEC\x98\x81\xED\x8C\x80"},
        {"seven units of every width", Le({0xAC00, ' ', 0xAC01, 'a', 0x3B1, 0xD7A3, 'z'}),
         "\xEA\xB0\x80 \xEA\xB0\x81"
         "a\xCE\xB1\xED\x9E\xA3z"},
        {"two-byte edges", Le({0x80, 0x7FF, 0x100}), "\xC2\x80\xDF\xBF\xC4\x80"},
        {"seven ascii units", Le({'a', 'b', 'c', 'd', 'e', 'f', 'g'}), "abcdefg"},
        {"a zero unit kept among the letters", Le({0x800, 0, 0xFFFF}),
         std::string("\xE0\xA0\x80\0\xEF\xBF\xBF", 7)},
        {"a zero unit last", Le({'a', 0}), std::string("a\0", 2)},
        {"a two-byte letter and an odd byte", Le({0xE9}) + "x", "\xC3\xA9\xEF\xBF\xBD"},
        {"an odd byte after seven hangul", Le({0xAC00, 0xAC00, 0xAC00, 0xAC00, 0xAC00, 0xAC00, 0xAC00}) + "x",
         "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEF\xBF\xBD"},
        {"a surrogate pair", Le({'a', 0xD83D, 0xDE00}), "a\xF0\x9F\x98\x80"},
        {"a lone low surrogate", Le({0xDC00, 'b'}),
         "\xEF\xBF\xBD"
         "b"},
        {"a lone high surrogate last", Le({0xAC00, 0xD800}), "\xEA\xB0\x80\xEF\xBF\xBD"},
    };
    test::ForEachUtf16ToUtf8Path([&](Utf16ToUtf8Path path) {
        for (const Utf16LECase& c : cases)
            EXPECT_TRUE(ConvertsEveryWay(c.bytes, c.utf8, 4))
                << c.name << ", path " << static_cast<int>(path);
    });
}

TEST(Utf8, Utf16TextsOfEveryLengthAndAlignmentIntoKeptStrings) {
    // The k-th unit of each kind of text.
    struct Kind {
        const char* name;
        char16_t (*unit)(size_t k);
    } kinds[] = {
        {"ascii", [](size_t k) { return static_cast<char16_t>('a' + k % 26); }},
        {"hangul", [](size_t k) { return static_cast<char16_t>(0xAC00 + 37 * k); }},
        {"two-byte letters", [](size_t k) { return static_cast<char16_t>(0x391 + k % 40); }},
        {"mixed widths",
         [](size_t k) {
             // One, three and two bytes of UTF-8 in turn, so the output position moves unevenly
             // within each block.
             return static_cast<char16_t>(k % 3 == 0 ? 'x' : k % 3 == 1 ? 0xB098 : 0x4E2);
         }},
        {"surrogate pairs", [](size_t k) { return static_cast<char16_t>(k % 2 == 0 ? 0xD83D : 0xDE00 + k); }},
        {"lone surrogates",
         [](size_t k) {
             // The low surrogate is tested first, so unit 17, which meets both conditions, is
             // DC11. Units 31 and 32 are D800 and DC20, which do form a pair, so longer texts of
             // this kind mix lone halves with a real pair.
             return static_cast<char16_t>(k % 5 == 2 ? 0xDC00 + k : k % 7 == 3 ? 0xD800 : 'q');
         }},
    };
    test::ForEachUtf16ToUtf8Path([&](Utf16ToUtf8Path path) {
        for (const Kind& kind : kinds) {
            // Up to 40 units, five blocks of eight, with every remainder between. For the
            // surrogate pairs an odd count cuts the last pair and leaves a lone high half at the
            // end.
            for (size_t n = 0; n <= 40; ++n) {
                std::u16string units;
                for (size_t k = 0; k < n; ++k) units.push_back(kind.unit(k));
                for (bool odd : {false, true}) {
                    const std::string bytes = ToUtf16LE(units) + (odd ? "z" : "");
                    // The odd byte is left out of the reference conversion and added as one
                    // U+FFFD, since FromUtf16LE would turn it into a unit.
                    const std::string expected = FromUtf16(units) + (odd ? "\xEF\xBF\xBD" : "");
                    ASSERT_TRUE(ConvertsEveryWay(bytes, expected, 16))
                        << kind.name << ", " << n << " units, odd " << odd << ", path "
                        << static_cast<int>(path);
                }
            }
        }
    });
}

// Capped, each direction takes the way asked for (or a slower one) and the other keeps its own; the
// caps returned are the ones set before; uncapped, each takes the fastest this CPU has.
TEST(Utf16ToUtf8Paths, EachDirectionHasItsOwnCap) {
    // Read before any cap is set, so these are the uncapped ways. The test needs both caps lifted
    // when it starts, or the first returned cap below would differ.
    const Utf8ToUtf16Path writeWay = Utf8ToUtf16PathInUse();
    const Utf16ToUtf8Path readWay = Utf16ToUtf8PathInUse();
    // What comes back is the former cap, not the way in use: it is kShuffle even on a CPU where
    // the way in use is kPortable.
    EXPECT_EQ(CapUtf16ToUtf8Path(Utf16ToUtf8Path::kPortable), Utf16ToUtf8Path::kShuffle);
    EXPECT_EQ(Utf16ToUtf8PathInUse(), Utf16ToUtf8Path::kPortable);
    EXPECT_EQ(Utf8ToUtf16PathInUse(), writeWay);
    EXPECT_EQ(CapUtf8ToUtf16Path(Utf8ToUtf16Path::kPortable), Utf8ToUtf16Path::kWide);
    EXPECT_EQ(Utf8ToUtf16PathInUse(), Utf8ToUtf16Path::kPortable);
    EXPECT_EQ(CapUtf16ToUtf8Path(Utf16ToUtf8Path::kShuffle), Utf16ToUtf8Path::kPortable);
    EXPECT_EQ(Utf16ToUtf8PathInUse(), readWay);
    EXPECT_EQ(Utf8ToUtf16PathInUse(), Utf8ToUtf16Path::kPortable);
    // Lifts the second cap as well, so that later tests start with both directions uncapped.
    EXPECT_EQ(CapUtf8ToUtf16Path(Utf8ToUtf16Path::kWide), Utf8ToUtf16Path::kPortable);
    EXPECT_EQ(Utf8ToUtf16PathInUse(), writeWay);
#if defined(__x86_64__) && !defined(__clang__)
    __builtin_cpu_init();
    EXPECT_EQ(readWay,
              __builtin_cpu_supports("ssse3") ? Utf16ToUtf8Path::kShuffle : Utf16ToUtf8Path::kPortable);
#elif defined(__aarch64__) && !defined(__clang__)
    EXPECT_EQ(readWay, Utf16ToUtf8Path::kShuffle);
#else
    // With Clang, or on other processors, the portable way is the only one expected for this
    // direction.
    EXPECT_EQ(readWay, Utf16ToUtf8Path::kPortable);
#endif
}

// The cap reaches the texts, not only the way reported: the function each direction's texts go through
// changes when its way does (after a first text chose it), and comes back uncapped.
TEST(Utf16ToUtf8Paths, TheCapReachesTheTexts) {
    std::string utf8;
    // One text is converted in each direction before the pointers are read, so they hold the
    // functions really chosen for this CPU.
    Utf16LEToUtf8(reinterpret_cast<const unsigned char*>("a\0"), 2, utf8);
    // Two bytes, twice the one-byte text, the least the call may be given.
    unsigned char units[2];
    Utf8ToUtf16LEInRoom("a", units);
    ASSERT_EQ(utf8, "a");
    const auto read = detail::g_utf16LEToUtf8.load();
    const auto write = detail::g_utf8ToUtf16LEInRoom.load();
    // Where the portable way is already the fastest, lowering the cap must change nothing. The
    // comparisons below therefore expect a new function only if a faster way was in use.
    const bool readFaster = Utf16ToUtf8PathInUse() != Utf16ToUtf8Path::kPortable;
    const bool writeFaster = Utf8ToUtf16PathInUse() != Utf8ToUtf16Path::kPortable;
    CapUtf16ToUtf8Path(Utf16ToUtf8Path::kPortable);
    // No text is converted between the cap and this check, so the cap itself has to replace the
    // function.
    EXPECT_EQ(detail::g_utf16LEToUtf8.load() != read, readFaster);
    EXPECT_EQ(detail::g_utf8ToUtf16LEInRoom.load(), write);
    CapUtf8ToUtf16Path(Utf8ToUtf16Path::kPortable);
    EXPECT_EQ(detail::g_utf8ToUtf16LEInRoom.load() != write, writeFaster);
    CapUtf16ToUtf8Path(Utf16ToUtf8Path::kShuffle);
    CapUtf8ToUtf16Path(Utf8ToUtf16Path::kWide);
    EXPECT_EQ(detail::g_utf16LEToUtf8.load(), read);
    EXPECT_EQ(detail::g_utf8ToUtf16LEInRoom.load(), write);
}

// ---- UTF-8 -> UTF-16LE on each of its ways ----------------------------------------------------------
TEST(Utf8ToUtf16Paths, TheCapChoosesTheWay) {
    CapUtf8ToUtf16Path(Utf8ToUtf16Path::kPortable);
    EXPECT_EQ(Utf8ToUtf16PathInUse(), Utf8ToUtf16Path::kPortable);
    // Returns the cap set above and lifts it in the same call, which the check of the uncapped way
    // below relies on.
    EXPECT_EQ(CapUtf8ToUtf16Path(Utf8ToUtf16Path::kWide), Utf8ToUtf16Path::kPortable);
    // Uncapped, the fastest way the CPU has.
#if defined(__x86_64__) && !defined(__clang__)
    __builtin_cpu_init();
    // The wide way needs both CPU features; with only one of them the choice falls to kShuffle or
    // kPortable.
    const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    const bool shuffle = __builtin_cpu_supports("ssse3");
    EXPECT_EQ(Utf8ToUtf16PathInUse(), wide      ? Utf8ToUtf16Path::kWide
                                      : shuffle ? Utf8ToUtf16Path::kShuffle
                                                : Utf8ToUtf16Path::kPortable);
#endif
}

// Letters (and the bytes around the windows' edges) with their units written by hand, on every way,
// in the exact room and with more.
TEST(Utf8ToUtf16Paths, WindowEdgesByHand) {
    // Prefixes that place what follows around the edge of a 32-byte window. After 30 letters a
    // three-byte letter has two bytes inside and one beyond, after 31 one inside and two beyond,
    // and after 32 it starts the next window.
    const std::string a30(30, 'a'), a31(31, 'a'), a32(32, 'a');
    std::string ua30, ua31, ua32;
    for (int k = 0; k < 30; ++k) ua30 += Le({'a'});
    ua31 = ua30 + Le({'a'});
    ua32 = ua31 + Le({'a'});
    struct Case {
        const char* name;
        std::string utf8;
        std::string utf16le;
    } cases[] = {
        {"empty", "", ""},
        {"one ascii", "a", Le({'a'})},
        {"hangul alone", "\xEA\xB0\x80", Le({0xAC00})},
        {"hangul and space", "\xED\x95\x9C \xEA\xB8\x80", Le({0xD55C, ' ', 0xAE00})},
        {"letter from the window's last two bytes on",
         a30 + "\xEA\xB0\x80"
               "b",
         ua30 + Le({0xAC00, 'b'})},
        {"letter from the window's last byte on",
         a31 + "\xEA\xB0\x80"
               "b",
         ua31 + Le({0xAC00, 'b'})},
        {"letter right after the window",
         a32 + "\xEA\xB0\x80"
               "b",
         ua32 + Le({0xAC00, 'b'})},
        {"last before surrogates across the edge", a31 + "\xED\x9F\xBF", ua31 + Le({0xD7FF})},
        {"first three-byte across the edge",
         a30 + "\xE0\xA0\x80"
               "cd",
         ua30 + Le({0x0800, 'c', 'd'})},
        {"surrogate across the edge",
         a31 + "\xED\xA0\x80"
               "b",
         ua31 + Le({0xFFFD, 0xFFFD, 0xFFFD, 'b'})},
        {"overlong across the edge",
         a30 + "\xE0\x9F\xBF"
               "b",
         ua30 + Le({0xFFFD, 0xFFFD, 0xFFFD, 'b'})},
        {"letter cut at the window's end",
         a31 + "\xEA\xB0"
               "b",
         ua31 + Le({0xFFFD, 'b'})},
        {"letter cut at the text's end", a31 + "\xEA\xB0", ua31 + Le({0xFFFD})},
        {"lead at the text's last byte", a32 + "\xEA", ua32 + Le({0xFFFD})},
        {"two-byte after a window", a32 + "\xC3\xA9", ua32 + Le({0xE9})},
        {"four-byte in a window",
         "a\xF0\x9F\x98\x80"
         "b",
         Le({'a', 0xD83D, 0xDE00, 'b'})},
        {"byte above F4",
         a30 + "\xF5"
               "b",
         ua30 + Le({0xFFFD, 'b'})},
        {"stray continuation at a window's start",
         a32 + "\x80"
               "b",
         ua32 + Le({0xFFFD, 'b'})},
        {"three continuations after a lead", "\xEA\xB0\x80\x80", Le({0xAC00, 0xFFFD})},
    };
    test::ForEachUtf8ToUtf16Path([&](Utf8ToUtf16Path) {
        for (const Case& c : cases) {
            EXPECT_EQ(ToLeInRoom(c.utf8), c.utf16le) << c.name;
            // The room decides how far wide stores may go, so small and large amounts are tried;
            // the result must not depend on it.
            for (size_t extra : {1u, 63u, 64u, 200u})
                EXPECT_EQ(ToLeInRoom(c.utf8, extra), c.utf16le) << c.name << " +" << extra;
        }
    });
}

// Runs of each kind of letter, 0 to 80 bytes behind 0 to 31 ASCII bytes, and each kind of ill-formed
// input at every position of them: every way gives the scalar decoding's units, in the exact room and
// with more.
TEST(Utf8ToUtf16Paths, EveryLengthAtEveryOffset) {
    const char* const letters[] = {"q", "\xEA\xB0\x80", "\xC3\xA9", "\xF0\x9F\x98\x80"};
    const char* const bad[] = {"\x80", "\xEA\xB0", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF5"};
    // The reference goes through code points and single units, apart from the functions under
    // test. It is computed because inserted bytes can recombine with a cut letter: 80 put after
    // the first byte of EA B0 80 gives EA 80 B0, the letter A030, and then a stray 80.
    const auto expected = [](const std::string& text) { return ToUtf16LE(ToUtf16(text)); };
    test::ForEachUtf8ToUtf16Path([&](Utf8ToUtf16Path) {
        for (const char* letter : letters) {
            for (size_t offset = 0; offset < 32; ++offset) {
                for (size_t length = 0; length <= 80; ++length) {
                    // When the length is below the offset, the text is ASCII only and just as long
                    // as asked.
                    std::string text(std::min(offset, length), 'x');
                    while (text.size() + std::strlen(letter) <= length) text += letter;
                    // Fills what a whole letter no longer fits into; nothing is cut, as the loop
                    // stops at the length. With offset 2, length 10 and a three-byte letter, the
                    // text is two x, two letters and two y.
                    text.resize(length, 'y');
                    ASSERT_EQ(ToLeInRoom(text), expected(text)) << letter << " " << offset << " " << length;
                    ASSERT_EQ(ToLeInRoom(text, 64), expected(text))
                        << letter << " " << offset << " " << length;
                    // The bad bytes are tried on one text in 32, since each of them is inserted at
                    // every position of the text.
                    if (length % 8 != 0 || offset % 4 != 0) continue;
                    for (const char* b : bad) {
                        for (size_t at = 0; at <= text.size(); ++at) {
                            // Inside the run (cutting a letter too), and as the text's end.
                            const std::string inside = text.substr(0, at) + b + text.substr(at);
                            ASSERT_EQ(ToLeInRoom(inside), expected(inside))
                                << letter << " " << offset << " at " << at;
                            ASSERT_EQ(ToLeInRoom(inside, 64), expected(inside))
                                << letter << " " << offset << " at " << at;
                        }
                        const std::string end = text + b;
                        // One spare byte makes the room odd, so it ends in the middle of a unit.
                        ASSERT_EQ(ToLeInRoom(end, 1), expected(end))
                            << letter << " " << offset << " " << length;
                    }
                }
            }
        }
    });
}

}  // namespace
}  // namespace engine::text
