// UTF-8 and UTF-16 conversions. Thread-safe: the only state is the way each of the two packet
// conversions takes, chosen once for this CPU (atomically) and changed only by tests.
//
// Decoding never fails: each maximal ill-formed subpart (the Unicode standard's recommended
// practice) becomes one U+FFFD, so "\xE2\x82" gives one replacement and "\xC0\xAF" gives two.
// Encoding a surrogate or a value above U+10FFFF writes U+FFFD.
// ToUtf16LE/FromUtf16LE move raw code units to and from little-endian bytes without checking them,
// so lone surrogates survive a round trip.
// The conversions and checks step over runs of ASCII eight bytes (four UTF-16 units) at a time;
// Utf16LEToUtf8 converts eight units at a time in the compiler's vector types where it has them. On
// x86-64 (with SSSE3, checked once) texts convert in one pass each way (a text under eight units in
// registers, stored straight into the string), and UTF-8 of ASCII and three-byte letters is checked and
// converted sixteen bytes at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view utf8);
// Decodes the code point at `pos` and moves `pos` past it (past the ill-formed subpart for
// U+FFFD). `pos` must be < utf8.size().
char32_t DecodeNextUtf8(std::string_view utf8, size_t& pos);
bool IsValidUtf8(std::string_view utf8);
// The text as it is when it is well-formed UTF-8; otherwise each ill-formed subpart becomes U+FFFD.
std::string RepairUtf8(std::string_view utf8);
// Code points after decoding (each U+FFFD counts one).
size_t CodePointCount(std::string_view utf8);

std::string EncodeUtf8(char32_t cp);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

// UTF-8 -> UTF-16 code units (ill-formed input as U+FFFD).
std::u16string ToUtf16(std::string_view utf8);
// UTF-16 -> UTF-8; unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view utf16);
// Number of UTF-16 code units ToUtf16 would give.
size_t Utf16Length(std::string_view utf8);

// UTF-8 -> UTF-16LE bytes at `out`, which has room for Utf16Length(utf8) * 2 bytes (ill-formed input
// as U+FFFD, as ToUtf16 gives). Returns the number of bytes written.
size_t Utf8ToUtf16LE(std::string_view utf8, unsigned char* out);

// The ways each packet conversion takes, fastest first. Utf8ToUtf16LEInRoom: 32 bytes of UTF-8 at a
// time (AVX2), 16 at a time (SSSE3), or the portable loop; Utf16LEToUtf8: byte shuffles (SSSE3 on
// x86-64), or the portable loop. Each takes the fastest this CPU has, no faster than a cap tests set
// to reach each way (Cap... returns the cap before; the first way caps nothing). Not to be capped
// while another thread converts.
enum class Utf8ToUtf16Path { kWide, kShuffle, kPortable };
Utf8ToUtf16Path CapUtf8ToUtf16Path(Utf8ToUtf16Path cap);
Utf8ToUtf16Path Utf8ToUtf16PathInUse();
enum class Utf16ToUtf8Path { kShuffle, kPortable };
Utf16ToUtf8Path CapUtf16ToUtf8Path(Utf16ToUtf8Path cap);
Utf16ToUtf8Path Utf16ToUtf8PathInUse();

namespace detail {
// Each direction's way in use, called inline: one indirect call per text (the first call chooses it).
using Utf8ToUtf16LEInRoomFunction = size_t (*)(std::string_view, unsigned char*, size_t);
extern std::atomic<Utf8ToUtf16LEInRoomFunction> g_utf8ToUtf16LEInRoom;
using Utf16LEToUtf8Function = void (*)(const unsigned char*, size_t, std::string&);
extern std::atomic<Utf16LEToUtf8Function> g_utf16LEToUtf8;
}  // namespace detail

// UTF-16LE bytes -> UTF-8, as FromUtf16 over their code units with an odd final byte read as one
// U+FFFD; replaces the contents of `out` (its storage is reused).
inline void Utf16LEToUtf8(const unsigned char* bytes, size_t count, std::string& out) {
    detail::g_utf16LEToUtf8.load(std::memory_order_relaxed)(bytes, count, out);
}

// As Utf8ToUtf16LE, for `out` with room for `room` bytes (read as 2 x utf8.size() when fewer): it
// converts sixteen or thirty-two bytes at a time and may store past its result, inside that room; the
// last bytes of a text go through the portable loop unless some room (64 bytes) is left past them.
inline size_t Utf8ToUtf16LEInRoom(std::string_view utf8, unsigned char* out, size_t room) {
    const size_t least = 2 * utf8.size();
    return detail::g_utf8ToUtf16LEInRoom.load(std::memory_order_relaxed)(utf8, out,
                                                                         room < least ? least : room);
}
inline size_t Utf8ToUtf16LEInRoom(std::string_view utf8, unsigned char* out) {
    return Utf8ToUtf16LEInRoom(utf8, out, 0);
}

// Code units <-> little-endian bytes. An odd final byte is read as the low half of one more unit.
std::string ToUtf16LE(std::u16string_view units);
std::u16string FromUtf16LE(std::string_view bytes);

}  // namespace engine::text
