#include "engine/utf8.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::text {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
// Set in four UTF-16LE units as Load8 reads them from memory, unless all four are ASCII.
constexpr std::uint64_t kNonAsciiUnits =
    std::endian::native == std::endian::little ? 0xFF80FF80FF80FF80ull : 0x80FF80FF80FF80FFull;

std::uint64_t Load8(const void* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint32_t Load4(const void* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// Past the run of ASCII bytes starting at pos, eight at a time; fewer than eight left are tested at
// once where overlapping loads reach them.
size_t SkipAscii(const char* s, size_t pos, size_t n) {
    while (pos + 8 <= n && (Load8(s + pos) & kHighBits) == 0) pos += 8;
    if (pos < n && pos + 8 > n) {
        if (n >= 8 && (Load8(s + n - 8) & kHighBits) == 0) return n;
        if (n - pos >= 4 && ((Load4(s + pos) | Load4(s + n - 4)) & 0x80808080u) == 0) return n;
    }
    while (pos < n && static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
    return pos;
}

// Eight ASCII bytes (as loaded from memory) to their sixteen UTF-16LE bytes at out.
void WidenAscii(std::uint64_t word, unsigned char* out) {
    if constexpr (std::endian::native == std::endian::little) {
        auto widen = [](std::uint64_t v) {
            v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
            return (v | (v << 8)) & 0x00FF00FF00FF00FFull;
        };
        const std::uint64_t lo = widen(word & 0xFFFFFFFFull), hi = widen(word >> 32);
        std::memcpy(out, &lo, 8);
        std::memcpy(out + 8, &hi, 8);
    } else {
        unsigned char bytes[8];
        std::memcpy(bytes, &word, 8);
        for (int k = 0; k < 8; ++k) {
            out[2 * k] = bytes[k];
            out[2 * k + 1] = 0;
        }
    }
}

// Eight ASCII units (two words of four little-endian units, as loaded) to their eight bytes at out.
void NarrowAscii(std::uint64_t first, std::uint64_t second, char* out) {
    if constexpr (std::endian::native == std::endian::little) {
        auto narrow = [](std::uint64_t v) {
            v = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
            return (v | (v >> 16)) & 0xFFFFFFFFull;
        };
        const std::uint64_t both = narrow(first) | (narrow(second) << 32);
        std::memcpy(out, &both, 8);
    } else {
        unsigned char units[16];
        std::memcpy(units, &first, 8);
        std::memcpy(units + 8, &second, 8);
        for (int k = 0; k < 8; ++k) out[k] = static_cast<char>(units[2 * k]);
    }
}

void PutUnit(unsigned char*& out, char32_t unit) {
    out[0] = static_cast<unsigned char>(unit & 0xFF);
    out[1] = static_cast<unsigned char>(unit >> 8);
    out += 2;
}

// The code point of the units at i (a pair counts two, a lone surrogate is U+FFFD); i moves past them.
char32_t NextUtf16LE(const unsigned char* p, size_t units, size_t& i) {
    const char32_t c = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
    ++i;
    if (c < 0xD800 || c > 0xDFFF) return c;
    if (c <= 0xDBFF && i < units) {
        const char32_t d = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
        if (d >= 0xDC00 && d <= 0xDFFF) {
            ++i;
            return 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
        }
    }
    return kReplacementChar;
}

size_t Utf8Size(char32_t cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

bool IsCont(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// The length of the well-formed 1-, 2- or 3-byte sequence at p (left bytes remain) with its code point
// in cp; 0 for anything else (a 4-byte form or ill-formed bytes: DecodeNextUtf8 decides those).
size_t DecodeShort(const unsigned char* p, size_t left, char32_t& cp) {
    const unsigned b0 = p[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (left < 2 || !IsCont(p[1])) return 0;
        cp = ((b0 & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if ((b0 & 0xF0) != 0xE0 || left < 3 || !IsCont(p[1]) || !IsCont(p[2])) return 0;
    cp = ((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return cp >= 0x800 && !IsSurrogate(cp) ? 3 : 0;  // no overlongs, no surrogates
}

unsigned UnitAt(const unsigned char* p, size_t i) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint16_t u;
        std::memcpy(&u, p + 2 * i, 2);
        return u;
    } else {
        return static_cast<unsigned>(p[2 * i] | (p[2 * i + 1] << 8));
    }
}

#if defined(__GNUC__)
// Eight UTF-16 units at a time in the compiler's portable vector types (SSE2, NEON).
#define ENGINE_UTF8_LANES 1
using U8x8 = std::uint8_t __attribute__((vector_size(8)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using I16x8 = std::int16_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));

U16x8 LoadUnits8(const unsigned char* p) {
    U16x8 v;
    std::memcpy(&v, p, 16);
    return v;
}

bool AnyLane(U16x8 v) {
    const auto w = reinterpret_cast<U64x2>(v);
    return (w[0] | w[1]) != 0;
}

// The UTF-8 bytes of four units, none a surrogate, as one little-endian word each (one to three of its
// bytes used), and how many bytes each takes.
void Utf8Words(U32x4 u, U32x4& word, U32x4& length) {
    const U32x4 two = 0x80C0u | (u >> 6) | ((u & 0x3Fu) << 8);
    const U32x4 three = 0x8080E0u | (u >> 12) | (((u >> 6) & 0x3Fu) << 8) | ((u & 0x3Fu) << 16);
    const auto isOne = reinterpret_cast<U32x4>(u < 0x80u);
    const auto belowThree = reinterpret_cast<U32x4>(u < 0x800u);
    word = (isOne & u) | (belowThree & ~isOne & two) | (~belowThree & three);
    length = 3u + isOne + belowThree;  // the masks are all ones: 3 - 1 - 1
}

// Lanes first..7 of eight units, none a surrogate and not all ASCII, to UTF-8 at out; returns the
// bytes of UTF-8. Each unit stores a whole word, so out needs room for 25 bytes.
[[gnu::always_inline]] inline size_t PutUtf8x8(U16x8 v, char* out, unsigned first) {
    U32x4 words[2], lengths[2];
    Utf8Words(__builtin_convertvector(__builtin_shufflevector(v, v, 0, 1, 2, 3), U32x4), words[0],
              lengths[0]);
    Utf8Words(__builtin_convertvector(__builtin_shufflevector(v, v, 4, 5, 6, 7), U32x4), words[1],
              lengths[1]);
    // The lengths as bytes, the skipped lanes' zero; their running sums (at most 24) by one multiply.
    const U8x8 bytes = __builtin_convertvector(
        __builtin_shufflevector(lengths[0], lengths[1], 0, 1, 2, 3, 4, 5, 6, 7), U8x8);
    std::uint64_t each;
    std::memcpy(&each, &bytes, 8);
    each &= ~0ull << (8 * first);
    const std::uint64_t sums = each * 0x0101010101010101ull;
    std::uint32_t w[8];
    std::memcpy(w, words, sizeof w);
    for (unsigned k = first; k < 8; ++k) {
        const size_t at = k == 0 ? 0 : static_cast<size_t>((sums >> (8 * k - 8)) & 0xFF);
        std::memcpy(out + at, &w[k], 4);
    }
    return static_cast<size_t>(sums >> 56);
}

// Lanes first..7 of the units at p to UTF-8 at o, never storing at or past end; returns o past them.
// An ASCII block rewrites the skipped lanes' bytes in front of o: they are the UTF-8 of the same units.
[[gnu::always_inline]] inline char* PutUtf8x8Within(const unsigned char* p, char* o, const char* end,
                                                    unsigned first) {
    const U16x8 v = LoadUnits8(p);
    if (!AnyLane(v & 0xFF80u)) {
        const U8x8 narrow = __builtin_convertvector(v, U8x8);
        std::memcpy(o - first, &narrow, 8);
        return o + 8 - first;
    }
    if (end - o >= 25) return o + PutUtf8x8(v, o, first);
    for (unsigned k = first; k < 8; ++k) o = PutUtf8(o, UnitAt(p, k));  // the last bytes, exactly
    return o;
}

#if !defined(__clang__) && (defined(__x86_64__) || defined(__aarch64__))
// Byte shuffles (SSSE3 on x86-64, checked when the program starts; always on AArch64) turn eight units
// into their UTF-8 in a few steps: the lead, second and third bytes of each unit side by side, then
// gathered in order by a table chosen by the four lengths of each half (3^4 patterns).
#define ENGINE_UTF8_SHUFFLE 1
#if defined(__x86_64__)
#define ENGINE_UTF8_SHUFFLE_TARGET __attribute__((target("ssse3")))
bool HasShuffle() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#else
#define ENGINE_UTF8_SHUFFLE_TARGET
bool HasShuffle() {
    return true;
}
#endif

struct ShuffleTables {
    // Per half and pattern: where each output byte comes from, 0-7 lead bytes, 8-15 second bytes,
    // 16-23 third bytes (of lanes 0-7).
    std::uint8_t from[2][81][16];
    std::uint8_t length[81];
    // The pattern of four lanes by their bits (bit k: lane k takes two bytes or more; bit 4 + k: three).
    std::uint8_t pattern[256];
};

constexpr ShuffleTables MakeShuffleTables() {
    ShuffleTables t{};
    for (int pattern = 0; pattern < 81; ++pattern) {
        int lengths[4];
        for (int k = 0, rest = pattern; k < 4; ++k, rest /= 3) lengths[k] = rest % 3 + 1;
        for (int half = 0; half < 2; ++half) {
            int o = 0;
            for (int k = 0; k < 4; ++k) {
                const int lane = 4 * half + k;
                t.from[half][pattern][o++] = static_cast<std::uint8_t>(lane);
                if (lengths[k] >= 2) t.from[half][pattern][o++] = static_cast<std::uint8_t>(8 + lane);
                if (lengths[k] == 3) t.from[half][pattern][o++] = static_cast<std::uint8_t>(16 + lane);
            }
            t.length[pattern] = static_cast<std::uint8_t>(o);
        }
    }
    for (int bits = 0; bits < 256; ++bits) {
        int pattern = 0;
        for (int k = 3; k >= 0; --k) pattern = 3 * pattern + ((bits >> k) & 1) + ((bits >> (4 + k)) & 1);
        t.pattern[bits] = static_cast<std::uint8_t>(pattern);
    }
    return t;
}

constexpr ShuffleTables kShuffleTables = MakeShuffleTables();

// Eight units, none a surrogate and not all ASCII, to UTF-8 at o; returns o past them. Stores 16 bytes
// past each half's start, so o needs 28 bytes of room.
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline char* PutUtf8Block(U16x8 v, char* o) {
    const auto one = reinterpret_cast<U16x8>(v < 0x80u);
    const auto belowThree = reinterpret_cast<U16x8>(v < 0x800u);
    const U16x8 lead =
        (one & v) | (belowThree & ~one & (0xC0u | (v >> 6))) | (~belowThree & (0xE0u | (v >> 12)));
    const U16x8 second = 0x80u | (belowThree & (v & 0x3Fu)) | (~belowThree & ((v >> 6) & 0x3Fu));
    const U16x8 third = 0x80u | (v & 0x3Fu);
    using U8x16 = std::uint8_t __attribute__((vector_size(16)));
    const U8x16 leadSecond = __builtin_convertvector(
        __builtin_shufflevector(lead, second, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), U8x16);
    const U8x16 thirds = __builtin_convertvector(
        __builtin_shufflevector(third, third, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), U8x16);
#if defined(__x86_64__)
    // Each half's pattern from the lanes' length bits: the lanes of two bytes or more, then of three.
    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_packs_epi16(reinterpret_cast<__m128i>(~one), reinterpret_cast<__m128i>(~belowThree))));
    for (int half = 0; half < 2; ++half) {
        const unsigned index =
            kShuffleTables.pattern[((bits >> (4 * half)) & 0xF) | (((bits >> (8 + 4 * half)) & 0xF) << 4)];
#else
    // Each half's pattern: the sum of (length - 1) x 3^k over its four lanes.
    I16x8 pattern = -(reinterpret_cast<I16x8>(~one) + reinterpret_cast<I16x8>(~belowThree));
    pattern = pattern * I16x8{1, 3, 9, 27, 1, 3, 9, 27};
    pattern += __builtin_shufflevector(pattern, pattern, 1, 0, 3, 2, 5, 4, 7, 6);
    pattern += __builtin_shufflevector(pattern, pattern, 2, 3, 0, 1, 6, 7, 4, 5);
    for (int half = 0; half < 2; ++half) {
        const auto index = static_cast<unsigned>(pattern[4 * half]);
#endif
        U8x16 from;
        std::memcpy(&from, kShuffleTables.from[half][index], 16);
        const U8x16 bytes = __builtin_shuffle(leadSecond, thirds, from);
        std::memcpy(o, &bytes, 16);
        o += kShuffleTables.length[index];
    }
    return o;
}

#if defined(__x86_64__)
// Per pattern of four lanes of one or three bytes (bit k: lane k is ASCII): where each output byte
// comes from in a half's source of lead bytes 0-3, third bytes 4-7 and second bytes 8-11; and the
// half's length.
struct ShortShuffleTables {
    std::uint8_t from[16][16];
    std::uint8_t length[16];
};

constexpr ShortShuffleTables MakeShortShuffleTables() {
    ShortShuffleTables t{};
    for (int ascii = 0; ascii < 16; ++ascii) {
        int o = 0;
        for (int k = 0; k < 4; ++k) {
            t.from[ascii][o++] = static_cast<std::uint8_t>(k);
            if (ascii & (1 << k)) continue;
            t.from[ascii][o++] = static_cast<std::uint8_t>(8 + k);
            t.from[ascii][o++] = static_cast<std::uint8_t>(4 + k);
        }
        t.length[ascii] = static_cast<std::uint8_t>(o);
        while (o < 16) t.from[ascii][o++] = 0x80;
    }
    return t;
}

constexpr ShortShuffleTables kShortShuffleTables = MakeShortShuffleTables();

// The bytes of v picked by the sixteen indices at `from` (an index with its top bit set picks zero).
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline __m128i Shuffle(__m128i v,
                                                                         const std::uint8_t* from) {
    return _mm_shuffle_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
}

// Each half's source for the byte shuffles, from the lead, second and third bytes of eight lanes: of its
// four lanes, lead bytes 0-3, third bytes 4-7 and second bytes 8-11.
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline void HalfSources(U16x8 lead, U16x8 second,
                                                                          U16x8 third, __m128i& low,
                                                                          __m128i& high) {
    const __m128i ls = _mm_packus_epi16(reinterpret_cast<__m128i>(lead), reinterpret_cast<__m128i>(second));
    const __m128i tt = _mm_packus_epi16(reinterpret_cast<__m128i>(third), reinterpret_cast<__m128i>(third));
    const __m128i a = _mm_unpacklo_epi32(ls, tt);  // lead 0-3, third 0-3, lead 4-7, third 4-7
    const __m128i b = _mm_unpackhi_epi32(ls, tt);  // second 0-3, third 0-3, second 4-7, third 4-7
    low = _mm_unpacklo_epi64(a, b);
    high = _mm_unpackhi_epi64(a, b);
}

// Eight units as PutUtf8Block takes them. Blocks of ASCII and three-byte letters only (Hangul, kana,
// CJK and their spaces and stops) take one byte shuffle per half; a block with a two-byte unit goes
// through PutUtf8Block.
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline char* PutUtf8BlockOf(U16x8 v, char* o) {
    const auto one = reinterpret_cast<U16x8>(v < 0x80u);
    const auto belowThree = reinterpret_cast<U16x8>(v < 0x800u);
    if (AnyLane(belowThree & ~one)) return PutUtf8Block(v, o);
    const U16x8 lead = (one & v) | (~one & (0xE0u | (v >> 12)));
    const U16x8 second = 0x80u | ((v >> 6) & 0x3Fu);
    const U16x8 third = 0x80u | (v & 0x3Fu);
    __m128i low, high;
    HalfSources(lead, second, third, low, high);
    const auto bits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_packs_epi16(reinterpret_cast<__m128i>(one), reinterpret_cast<__m128i>(one))));
    const unsigned lowPattern = bits & 0xF, highPattern = (bits >> 4) & 0xF;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), Shuffle(low, kShortShuffleTables.from[lowPattern]));
    o += kShortShuffleTables.length[lowPattern];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), Shuffle(high, kShortShuffleTables.from[highPattern]));
    return o + kShortShuffleTables.length[highPattern];
}
#endif

// Whole blocks of eight units, none a surrogate, from p to UTF-8 at o while 32 bytes of room are left
// before end; returns the units done.
ENGINE_UTF8_SHUFFLE_TARGET size_t PutUtf8Shuffled(const unsigned char* p, size_t blocks, char*& o,
                                                  const char* end) {
    size_t done = 0;
    for (; done < blocks && end - o >= 32; ++done) {
        const U16x8 v = LoadUnits8(p + 16 * done);
        if (!AnyLane(v & 0xFF80u)) {
            const U8x8 narrow = __builtin_convertvector(v, U8x8);
            std::memcpy(o, &narrow, 8);
            o += 8;
            continue;
        }
        o = PutUtf8Block(v, o);
    }
    return 8 * done;
}

#if defined(__x86_64__)
// Short texts convert in one pass each way with SSSE3, no measuring pass first: UTF-16 into a scratch
// buffer then copied to the string, UTF-8 straight into the packet bytes sixteen bytes at a time.
#define ENGINE_UTF8_ONE_PASS 1

// The sixteen bytes at p moved down by `by` (0-16) bytes, zeros shifted in at the top: the last bytes
// of a text read without a copy (a narrow copy read back wide would stall on the store).
constexpr std::uint8_t kShiftDown[32] = {0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,
                                         11,   12,   13,   14,   15,   0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                         0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
ENGINE_UTF8_SHUFFLE_TARGET inline __m128i ShiftDown(const unsigned char* p, size_t by) {
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShiftDown + by)));
}

// The n (< 16) bytes at p in the low lanes, zeros above: loaded whole words at a time, never past the
// text, and put together in registers (a copy through memory would be read back before it is stored).
inline __m128i LoadShort(const unsigned char* p, size_t n) {
    std::uint64_t lo = 0, hi = 0;
    if (n >= 8) {
        lo = Load8(p);
        if (n > 8) hi = Load8(p + n - 8) >> (8 * (16 - n));
    } else if (n >= 4) {
        lo = Load4(p) | (std::uint64_t{Load4(p + n - 4)} << (8 * (n - 4)));  // the overlap ORs equal bytes
    } else {
        for (size_t k = 0; k < n; ++k) lo |= std::uint64_t{p[k]} << (8 * k);
    }
    return _mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo));
}

// n bytes (n >= 8) from `from` to `to`, sixteen at a time, the last block overlapping the one before.
inline void CopyOverlapping(const char* from, size_t n, char* to) {
    if (n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
        return;
    }
    for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
}

// All units to UTF-8 at o, which has room for 3 x units + 32 bytes; returns o past them.
ENGINE_UTF8_SHUFFLE_TARGET char* PutUtf8OnePass(const unsigned char* p, size_t units, char* o) {
    size_t i = 0;
    while (i + 8 <= units) {
        const U16x8 v = LoadUnits8(p + 2 * i);
        if (!AnyLane(v & 0xFF80u)) {
            if (i + 16 <= units) {
                const U16x8 w = LoadUnits8(p + 2 * i + 16);
                if (!AnyLane(w & 0xFF80u)) {
                    const __m128i narrow =
                        _mm_packus_epi16(reinterpret_cast<__m128i>(v), reinterpret_cast<__m128i>(w));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), narrow);
                    o += 16;
                    i += 16;
                    continue;
                }
            }
            const U8x8 narrow = __builtin_convertvector(v, U8x8);
            std::memcpy(o, &narrow, 8);
            o += 8;
            i += 8;
        } else if (AnyLane((v & 0xF800u) == 0xD800u)) {
            for (const size_t stop = i + 8; i < stop;) o = PutUtf8(o, NextUtf16LE(p, units, i));
        } else {
            o = PutUtf8BlockOf(v, o);
            i += 8;
        }
    }
    if (i == units) return o;
    if (units < 8) {
        while (i < units) o = PutUtf8(o, NextUtf16LE(p, units, i));
        return o;
    }
    // The last one to seven units: the last sixteen bytes loaded and moved down, zero-padded. The
    // padding comes out as one zero byte each, at the end, and is dropped.
    const size_t left = units - i;
    const U16x8 v = reinterpret_cast<U16x8>(ShiftDown(p + 2 * units - 16, 16 - 2 * left));
    if (AnyLane((v & 0xF800u) == 0xD800u)) {
        while (i < units) o = PutUtf8(o, NextUtf16LE(p, units, i));
        return o;
    }
    if (!AnyLane(v & 0xFF80u)) {
        const U8x8 narrow = __builtin_convertvector(v, U8x8);
        std::memcpy(o, &narrow, 8);
        return o + left;
    }
    return PutUtf8BlockOf(v, o) - (8 - left);
}

// Per pattern of four lanes of one, two or three bytes (numbered as in kShuffleTables): where each
// output byte comes from in a half's source of lead bytes 0-3, third bytes 4-7 and second bytes 8-11,
// zero past the half's length.
struct HalfShuffleTables {
    std::uint8_t from[81][16];
};

constexpr HalfShuffleTables MakeHalfShuffleTables() {
    HalfShuffleTables t{};
    for (int pattern = 0; pattern < 81; ++pattern) {
        int o = 0;
        for (int k = 0, rest = pattern; k < 4; ++k, rest /= 3) {
            const int length = rest % 3 + 1;
            t.from[pattern][o++] = static_cast<std::uint8_t>(k);
            if (length >= 2) t.from[pattern][o++] = static_cast<std::uint8_t>(8 + k);
            if (length == 3) t.from[pattern][o++] = static_cast<std::uint8_t>(4 + k);
        }
        while (o < 16) t.from[pattern][o++] = 0x80;
    }
    return t;
}

constexpr HalfShuffleTables kHalfShuffleTables = MakeHalfShuffleTables();

// The UTF-8 of eight units, none a surrogate, as two halves of four units, each in the low bytes of
// its register with zeros above.
struct Utf8Halves {
    __m128i bytes[2];
    unsigned length[2];
};

ENGINE_UTF8_SHUFFLE_TARGET inline Utf8Halves ToUtf8Halves(__m128i units) {
    const auto v = reinterpret_cast<U16x8>(units);
    const auto one = reinterpret_cast<U16x8>(v < 0x80u);
    const auto belowThree = reinterpret_cast<U16x8>(v < 0x800u);
    U16x8 lead, second;
    if (AnyLane(belowThree & ~one)) {
        lead = (one & v) | (belowThree & ~one & (0xC0u | (v >> 6))) | (~belowThree & (0xE0u | (v >> 12)));
        second = 0x80u | (belowThree & (v & 0x3Fu)) | (~belowThree & ((v >> 6) & 0x3Fu));
    } else {  // ASCII and three-byte letters only (Hangul, kana, CJK): fewer steps
        lead = (one & v) | (~one & (0xE0u | (v >> 12)));
        second = 0x80u | ((v >> 6) & 0x3Fu);
    }
    const U16x8 third = 0x80u | (v & 0x3Fu);
    __m128i low, high;
    HalfSources(lead, second, third, low, high);
    // Bits 0-7: the lanes of two bytes or more; bits 8-15: those of three.
    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_packs_epi16(reinterpret_cast<__m128i>(~one), reinterpret_cast<__m128i>(~belowThree))));
    const unsigned lowPattern = kShuffleTables.pattern[(bits & 0xF) | ((bits >> 4) & 0xF0)];
    const unsigned highPattern = kShuffleTables.pattern[((bits >> 4) & 0xF) | ((bits >> 8) & 0xF0)];
    Utf8Halves h;
    h.bytes[0] = Shuffle(low, kHalfShuffleTables.from[lowPattern]);
    h.bytes[1] = Shuffle(high, kHalfShuffleTables.from[highPattern]);
    h.length[0] = kShuffleTables.length[lowPattern];
    h.length[1] = kShuffleTables.length[highPattern];
    return h;
}

// Loaded at 16 + s: the byte shuffle that takes bytes s..s+15 of a register, zeros outside it.
constexpr std::uint8_t kWindow[48] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                      0x80, 0x80, 0x80, 0x80, 0,    1,    2,    3,    4,    5,    6,    7,
                                      8,    9,    10,   11,   12,   13,   14,   15,   0x80, 0x80, 0x80, 0x80,
                                      0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

// Bytes s..s+15 (s <= 8) of the two halves one after the other, zeros past them.
ENGINE_UTF8_SHUFFLE_TARGET inline __m128i Utf8Window(const Utf8Halves& h, size_t s) {
    const std::uint8_t* at = kWindow + 16 + s;
    return _mm_or_si128(Shuffle(h.bytes[0], at), Shuffle(h.bytes[1], at - h.length[0]));
}

// The first n (at most the halves' length) bytes of the halves at o, nothing stored past them: two
// overlapping stores straight from registers, so nothing just stored is read back.
ENGINE_UTF8_SHUFFLE_TARGET inline void PutUtf8Exactly(const Utf8Halves& h, size_t n, char* o) {
    const __m128i first = Utf8Window(h, 0);
    if (n >= 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + n - 16), Utf8Window(h, n - 16));
    } else if (n >= 8) {
        const auto a = static_cast<std::uint64_t>(_mm_cvtsi128_si64(first));
        const auto b = static_cast<std::uint64_t>(_mm_cvtsi128_si64(Utf8Window(h, n - 8)));
        std::memcpy(o, &a, 8);
        std::memcpy(o + n - 8, &b, 8);
    } else if (n >= 4) {
        const auto a = static_cast<std::uint32_t>(_mm_cvtsi128_si32(first));
        const auto b = static_cast<std::uint32_t>(_mm_cvtsi128_si32(Utf8Window(h, n - 4)));
        std::memcpy(o, &a, 4);
        std::memcpy(o + n - 4, &b, 4);
    } else {
        const auto a = static_cast<std::uint32_t>(_mm_cvtsi128_si32(first));
        for (size_t k = 0; k < n; ++k) o[k] = static_cast<char>(a >> (8 * k));
    }
}

bool AnySurrogate(__m128i units) {
    return AnyLane(reinterpret_cast<U16x8>((reinterpret_cast<U16x8>(units) & 0xF800u) == 0xD800u));
}

// Fewer than eight units without a surrogate to UTF-8 straight into out (resized only when its length
// changes), the odd final byte as U+FFFD: one load (zeros past the text) both measures and converts,
// the padding lanes coming out as one zero byte each at the end, left off. False, out untouched, when
// a surrogate is met.
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline bool PutUtf8Short(const unsigned char* p,
                                                                           size_t units, bool odd,
                                                                           std::string& out) {
    const __m128i v = LoadShort(p, 2 * units);
    if (AnySurrogate(v)) return false;
    const Utf8Halves h = ToUtf8Halves(v);
    const size_t length = h.length[0] + h.length[1] - (8 - units);
    const size_t size = length + (odd ? 3 : 0);
    if (out.size() != size) out.resize(size);
    char* o = out.data();
    PutUtf8Exactly(h, length, o);
    if (odd) PutUtf8(o + length, kReplacementChar);
    return true;
}

// Eight units to a few kilobytes: one pass into a scratch buffer, then one copy into the string. Its
// own function, so that shorter texts do not pay for the scratch buffer's frame.
constexpr size_t kScratchUnits = 1024;

[[gnu::noinline]] ENGINE_UTF8_SHUFFLE_TARGET void PutUtf8ThroughScratch(const unsigned char* p, size_t units,
                                                                        bool odd, std::string& out) {
    char scratch[3 * kScratchUnits + 32];
    char* o = PutUtf8OnePass(p, units, scratch);
    if (odd) o = PutUtf8(o, kReplacementChar);
    // The size is set only when it changes (a string read again at its length keeps it), and the
    // bytes go over sixteen at a time, the last sixteen overlapping.
    const size_t length = static_cast<size_t>(o - scratch);
    if (out.size() != length) out.resize(length);
    CopyOverlapping(scratch, length, out.data());
}

void Utf16LEToUtf8Portable(const unsigned char* p, size_t count, std::string& out, bool shuffle);

// A text of fewer than eight units; by the portable path when it holds a surrogate.
ENGINE_UTF8_SHUFFLE_TARGET void PutUtf8ShortText(const unsigned char* p, size_t count, std::string& out) {
    if (!PutUtf8Short(p, count / 2, count % 2 != 0, out)) Utf16LEToUtf8Portable(p, count, out, true);
}

// For each mask of eight lanes, the byte shuffle that moves the marked 16-bit lanes to the front.
struct CompressTable {
    std::uint8_t from[256][16];
    std::uint8_t bytes[256];  // twice the lanes marked (the count without a popcount instruction)
};

constexpr CompressTable MakeCompressTable() {
    CompressTable t{};
    for (int mask = 0; mask < 256; ++mask) {
        int o = 0;
        for (int lane = 0; lane < 8; ++lane) {
            if (!(mask & (1 << lane))) continue;
            t.from[mask][o++] = static_cast<std::uint8_t>(2 * lane);
            t.from[mask][o++] = static_cast<std::uint8_t>(2 * lane + 1);
        }
        t.bytes[mask] = static_cast<std::uint8_t>(o);
        while (o < 16) t.from[mask][o++] = 0x80;  // zero
    }
    return t;
}

constexpr CompressTable kCompressTable = MakeCompressTable();

// Sixteen bytes of UTF-8 starting at a letter, some of them high (`high` their top bits), when they
// hold only ASCII and well-formed three-byte letters (Hangul, kana, CJK): returns the bytes whole
// letters take (a letter cut by the window's end is left for the next one), with the leads' bits and
// the letters' starts; 0 when anything else is among them. SSE2 only.
[[gnu::always_inline]] inline size_t CheckWindow(__m128i b, int high, int& leads, int& starts) {
    const __m128i cont = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xC0))),
                                        _mm_set1_epi8(static_cast<char>(0x80)));
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xF0))),
                                        _mm_set1_epi8(static_cast<char>(0xE0)));
    // Every high byte a lead or a continuation, and the continuations exactly the two after each lead.
    leads = _mm_movemask_epi8(lead);
    const int conts = _mm_movemask_epi8(cont);
    if ((leads | conts) != high || (((leads << 1) | (leads << 2)) & 0xFFFF) != conts) return 0;
    // No overlong forms (E0 then below A0) and no surrogates (ED then above 9F), for the letters inside.
    const __m128i flipped = _mm_xor_si128(_mm_srli_si128(b, 1), _mm_set1_epi8(static_cast<char>(0x80)));
    const __m128i overlong = _mm_and_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xE0))),
                                           _mm_cmplt_epi8(flipped, _mm_set1_epi8(0x20)));
    const __m128i surrogate = _mm_and_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xED))),
                                            _mm_cmpgt_epi8(flipped, _mm_set1_epi8(0x1F)));
    if (_mm_movemask_epi8(_mm_or_si128(overlong, surrogate)) & 0x3FFF) return 0;
    // A letter starting at 14 or 15 is left for the next window.
    starts = ~conts & 0xFFFF;
    if (leads & 0x8000) {
        starts &= 0x7FFF;
        return 15;
    }
    if (leads & 0x4000) {
        starts &= 0x3FFF;
        return 14;
    }
    return 16;
}

// Sixteen bytes of UTF-8, when they hold only ASCII and well-formed three-byte letters (Hangul,
// kana, CJK), to UTF-16LE at out; returns the bytes taken (a letter cut by the window's end is left for
// the next one), or 0 when anything else is among them. Stores 32 bytes at out.
[[gnu::always_inline]] ENGINE_UTF8_SHUFFLE_TARGET inline size_t PutUtf16Window(__m128i b,
                                                                               unsigned char*& out) {
    const int high = _mm_movemask_epi8(b);
    const __m128i zero = _mm_setzero_si128();
    if (high == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(b, zero));
        out += 32;
        return 16;
    }
    int leads = 0, starts = 0;
    const size_t taken = CheckWindow(b, high, leads, starts);
    if (taken == 0) return 0;
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xF0))),
                                        _mm_set1_epi8(static_cast<char>(0xE0)));
    const __m128i b1 = _mm_srli_si128(b, 1), b2 = _mm_srli_si128(b, 2);
    const __m128i low6 = _mm_set1_epi16(0x3F);
    const auto units = [&](__m128i v0, __m128i v1, __m128i v2, __m128i isLead) {
        const __m128i three =
            _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(v0, _mm_set1_epi16(0x0F)), 12),
                                      _mm_slli_epi16(_mm_and_si128(v1, low6), 6)),
                         _mm_and_si128(v2, low6));
        return _mm_or_si128(_mm_and_si128(isLead, three), _mm_andnot_si128(isLead, v0));
    };
    const __m128i lo = units(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(b1, zero),
                             _mm_unpacklo_epi8(b2, zero), _mm_unpacklo_epi8(lead, lead));
    const __m128i hi = units(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(b1, zero),
                             _mm_unpackhi_epi8(b2, zero), _mm_unpackhi_epi8(lead, lead));
    const int first = starts & 0xFF, second = starts >> 8;
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out),
        _mm_shuffle_epi8(lo, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCompressTable.from[first]))));
    out += kCompressTable.bytes[first];
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out),
        _mm_shuffle_epi8(hi, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCompressTable.from[second]))));
    out += kCompressTable.bytes[second];
    return taken;
}
#endif
#endif

// The UTF-8 bytes the units take beyond one each, as if none were a surrogate, and whether one is.
// Eight units or more: the last one to seven past the whole blocks are counted from the last eight
// loaded, the lanes already counted masked off.
void MeasureUtf16LE(const unsigned char* p, size_t units, size_t& extra, bool& surrogates) {
    extra = 0;
    I16x8 seen = {};
    size_t i = 0;
    while (i + 8 <= units) {
        // Each lane counts at most two a step: 16,383 steps cannot overflow it.
        const size_t end = i + 8 * std::min<size_t>((units - i) / 8, 16383);
        I16x8 more = {};
        for (; i < end; i += 8) {
            const U16x8 v = LoadUnits8(p + 2 * i);
            more -= reinterpret_cast<I16x8>(v >= 0x80u) + reinterpret_cast<I16x8>(v >= 0x800u);
            seen |= reinterpret_cast<I16x8>((v & 0xF800u) == 0xD800u);
        }
        if (i < units && i + 8 > units) {
            const auto lane = I16x8{0, 1, 2, 3, 4, 5, 6, 7};
            const auto fresh = reinterpret_cast<U16x8>(lane >= static_cast<std::int16_t>(8 - (units - i)));
            const U16x8 v = LoadUnits8(p + 2 * (units - 8)) & fresh;
            more -= reinterpret_cast<I16x8>(v >= 0x80u) + reinterpret_cast<I16x8>(v >= 0x800u);
            seen |= reinterpret_cast<I16x8>((v & 0xF800u) == 0xD800u);
            i = units;
        }
        for (int k = 0; k < 8; ++k) extra += static_cast<std::uint16_t>(more[k]);
    }
    surrogates = AnyLane(reinterpret_cast<U16x8>(seen));
}
#endif

// The code point at pos as UTF-16LE at out (ill-formed bytes as U+FFFD); pos and out move past it.
void PutNextUtf16LE(std::string_view s, size_t& pos, unsigned char*& out) {
    char32_t cp;
    if (const size_t len =
            DecodeShort(reinterpret_cast<const unsigned char*>(s.data()) + pos, s.size() - pos, cp)) {
        pos += len;
    } else {
        cp = DecodeNextUtf8(s, pos);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            PutUnit(out, 0xD800 + (v >> 10));
            cp = 0xDC00 + (v & 0x3FF);
        }
    }
    PutUnit(out, cp);
}

#if ENGINE_UTF8_ONE_PASS
// The code points from pos until stop (or past it, to the end of the last one) to out; returns where
// they end in the text and in out. Both live here, so the callers' stay in registers.
struct Utf16LEAt {
    size_t pos;
    unsigned char* out;
};
Utf16LEAt PutUtf16LEUpTo(std::string_view s, size_t pos, size_t stop, unsigned char* out) {
    while (pos < stop) PutNextUtf16LE(s, pos, out);
    return {pos, out};
}

// out has room for `room` bytes, at least 2 x s.size(): every window starts at most twice its offset
// into the text out, so its 32-byte stores stay inside; the last bytes (a short text's all of them) are
// loaded zero-padded and converted straight into the room when 32 bytes of it are left, else through a
// copy.
ENGINE_UTF8_SHUFFLE_TARGET size_t Utf8ToUtf16LEWindows(std::string_view s, unsigned char* out, size_t room) {
    unsigned char* const begin = out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    if (n < 16) {
        if (room >= 32 && n > 0) {
            unsigned char* u = out;
            // A window that takes them all gives one zero unit per padding byte, at the end.
            if (PutUtf16Window(LoadShort(p, n), u) == 16) return static_cast<size_t>(u - out) - 2 * (16 - n);
        }
        return Utf8ToUtf16LE(s, out);
    }
    size_t pos = 0;
    while (n - pos >= 16) {
        if (const size_t taken =
                PutUtf16Window(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + pos)), out)) {
            pos += taken;
            continue;
        }
        for (const size_t stop = pos + 16; pos < stop;) PutNextUtf16LE(s, pos, out);
    }
    if (pos < n) {
        // The last bytes, zero-padded (zeros are ASCII): a window that takes them all gives one zero
        // unit per padding byte, at the end.
        // Straight into the room when its 32-byte stores fit (letters of three bytes take two), else
        // through a copy.
        const size_t left = n - pos;
        const bool fits = begin + room - out >= 32;
        unsigned char units[32];
        unsigned char* u = fits ? out : units;
        if (PutUtf16Window(ShiftDown(p + n - 16, 16 - left), u) == 16) {
            const unsigned char* from = fits ? out : units;
            const size_t bytes = static_cast<size_t>(u - from) - 2 * (16 - left);
            if (!fits) std::memcpy(out, units, bytes);
            out += bytes;
        } else {
            out += Utf8ToUtf16LE(s.substr(pos), out);
        }
    }
    return static_cast<size_t>(out - begin);
}
#endif

#if ENGINE_UTF8_ONE_PASS
// UTF-8 of ASCII and three-byte letters thirty-two bytes at a time with AVX2 (checked once, beside the
// sixteen-byte windows above): one check over the window with the two bytes after it in view, so a
// letter cut by the window's end is taken whole, and the units of sixteen positions per step.
#define ENGINE_UTF8_WIDE_TARGET __attribute__((target("avx2,popcnt")))

bool HasWide() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}

ENGINE_UTF8_WIDE_TARGET inline __m256i Load32(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The 32 bytes moved down by one, a zero shifted in at the top.
ENGINE_UTF8_WIDE_TARGET inline __m256i ShiftDown1(__m256i b) {
    return _mm256_alignr_epi8(_mm256_permute2x128_si256(b, b, 0x81), b, 1);
}

// The n (< 32) bytes at p in the low lanes, zeros above, never read past the text.
ENGINE_UTF8_WIDE_TARGET inline __m256i LoadShort32(const unsigned char* p, size_t n) {
    if (n < 16) return _mm256_zextsi128_si256(LoadShort(p, n));
    const __m128i hi = n > 16 ? ShiftDown(p + n - 16, 32 - n) : _mm_setzero_si128();
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), hi, 1);
}

// Byte constants of the windows.
constexpr long long EachByte(std::uint64_t b) {
    return static_cast<long long>(0x0101010101010101ull * b);
}
struct WideBytes {
    __m256i f0, e0, c0, f8, d8, low6, low4;
};
constexpr WideBytes kWideBytes = {
    {EachByte(0xF0), EachByte(0xF0), EachByte(0xF0), EachByte(0xF0)},
    {EachByte(0xE0), EachByte(0xE0), EachByte(0xE0), EachByte(0xE0)},
    {EachByte(0xC0), EachByte(0xC0), EachByte(0xC0), EachByte(0xC0)},
    {EachByte(0xF8), EachByte(0xF8), EachByte(0xF8), EachByte(0xF8)},
    {EachByte(0xD8), EachByte(0xD8), EachByte(0xD8), EachByte(0xD8)},
    {EachByte(0x3F), EachByte(0x3F), EachByte(0x3F), EachByte(0x3F)},
    {EachByte(0x0F), EachByte(0x0F), EachByte(0x0F), EachByte(0x0F)},
};
// The constants through a pointer the compiler cannot see into, so they are read as operands instead
// of each being built from an immediate in every window.
[[gnu::always_inline]] inline const WideBytes& WideConstants() {
    const WideBytes* k = &kWideBytes;
    asm("" : "+r"(k));
    return *k;
}

// Thirty-two bytes of UTF-8 (b0) with the same moved down by one and two (b1, b2: the two bytes
// after the window in their top lanes, zero past the text), of which the positions in `keep` count,
// the first of them at a letter's start: when the kept bytes are ASCII and well-formed three-byte
// letters only, their units go to out (which moves past them) and the result is 32 plus the bytes of
// a letter cut by the window's end (taken whole); 0 when anything else is among them. Stores up to
// 64 bytes at out.
// Last: the window's end is the text's (nothing after it to look at).
template <bool Last = false>
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline size_t PutUtf16Window32(__m256i b0, __m256i b1,
                                                                              __m256i b2, std::uint32_t keep,
                                                                              unsigned char*& out) {
    const WideBytes& k = WideConstants();
    const __m256i lead = _mm256_cmpeq_epi8(_mm256_and_si256(b0, k.f0), k.e0);
    // Each position's unit as its two bytes, a lead giving its letter's (the byte shifts are of 16-bit
    // lanes, masked to stay inside each byte): high 0000xxxx from the lead, xxxx from the second byte's
    // top; low xx from the second byte's bottom, xxxxxx from the third.
    const __m256i unitHigh =
        _mm256_and_si256(lead, _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(b0, 4), k.f0),
                                               _mm256_and_si256(_mm256_srli_epi16(b1, 2), k.low4)));
    const __m256i threeLow =
        _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(b1, 6), k.c0), _mm256_and_si256(b2, k.low6));
    const __m256i unitLow = _mm256_blendv_epi8(b0, threeLow, lead);
    // Continuations are the bytes below C0 as signed bytes (80-BF).
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(b0)) & keep;
    const auto leads = static_cast<std::uint32_t>(_mm256_movemask_epi8(lead)) & keep;
    const auto conts = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(k.c0, b0))) & keep;
    // Every high byte a lead or a continuation, and the continuations exactly the two after each lead;
    // a lead at 30 needs the byte after the window to be one, a lead at 31 the two after (bits 30 and
    // 31 of b2's continuations).
    const auto after =
        Last ? 0u : static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(k.c0, b2)));
    const std::uint32_t needed = (leads & 0x80000000u) | ((leads | (leads >> 1)) & 0x40000000u);
    // No overlong forms (units below 0800) and no surrogates (D800-DFFF): the unit's high byte.
    const __m256i top5 = _mm256_and_si256(unitHigh, k.f8);
    const __m256i wrong =
        _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi8(top5, _mm256_setzero_si256()), lead),
                        _mm256_cmpeq_epi8(top5, k.d8));
    if ((leads | conts) != high || ((leads << 1) | (leads << 2)) != conts || (after & needed) != needed ||
        (static_cast<std::uint32_t>(_mm256_movemask_epi8(wrong)) & keep) != 0)
        return 0;
    // Units of positions 0-7 and 16-23, then 8-15 and 24-31; the starts of each eight compressed in turn.
    // Where they go is found from the counts of the rows; the total by counting bits, so that the next
    // window's stores (and the next string's, which follow in the packet) wait on nothing loaded.
    const __m256i firsts = _mm256_unpacklo_epi8(unitLow, unitHigh),
                  seconds = _mm256_unpackhi_epi8(unitLow, unitHigh);
    const std::uint32_t starts = ~conts & keep;
    const unsigned s0 = starts & 0xFF, s1 = (starts >> 8) & 0xFF, s2 = (starts >> 16) & 0xFF,
                   s3 = starts >> 24;
    const auto row = [](unsigned bits) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCompressTable.from[bits]));
    };
    const __m256i a =
        _mm256_shuffle_epi8(firsts, _mm256_inserti128_si256(_mm256_castsi128_si256(row(s0)), row(s2), 1));
    const __m256i b =
        _mm256_shuffle_epi8(seconds, _mm256_inserti128_si256(_mm256_castsi128_si256(row(s1)), row(s3), 1));
    const unsigned at1 = kCompressTable.bytes[s0], at2 = at1 + kCompressTable.bytes[s1];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(a));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at1), _mm256_castsi256_si128(b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at2), _mm256_extracti128_si256(a, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at2 + kCompressTable.bytes[s2]),
                     _mm256_extracti128_si256(b, 1));
    out += 2 * static_cast<unsigned>(std::popcount(starts));
    return 32 + (leads >> 30);  // one byte past the window for a lead at 30, two for one at 31
}

// The last sixteen bytes of a text (b0; the positions in `keep` count, the first of them at a letter's
// start) as PutUtf16Window32 takes thirty-two, nothing after them: their units to out (which moves past
// them) when the kept bytes are ASCII and well-formed three-byte letters only; false, nothing written,
// when anything else is among them or a letter is cut by the text's end. Stores up to 32 bytes at out.
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline bool PutUtf16Last16(__m128i b0, std::uint32_t keep,
                                                                          unsigned char*& out) {
    const WideBytes& k = WideConstants();
    const __m128i b1 = _mm_srli_si128(b0, 1), b2 = _mm_srli_si128(b0, 2);
    const __m128i lead =
        _mm_cmpeq_epi8(_mm_and_si128(b0, _mm256_castsi256_si128(k.f0)), _mm256_castsi256_si128(k.e0));
    const __m128i unitHigh = _mm_and_si128(
        lead, _mm_or_si128(_mm_and_si128(_mm_slli_epi16(b0, 4), _mm256_castsi256_si128(k.f0)),
                           _mm_and_si128(_mm_srli_epi16(b1, 2), _mm256_castsi256_si128(k.low4))));
    const __m128i threeLow = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(b1, 6), _mm256_castsi256_si128(k.c0)),
                                          _mm_and_si128(b2, _mm256_castsi256_si128(k.low6)));
    const __m128i unitLow = _mm_blendv_epi8(b0, threeLow, lead);
    const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(b0)) & keep;
    const auto leads = static_cast<std::uint32_t>(_mm_movemask_epi8(lead)) & keep;
    const auto conts =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(_mm256_castsi256_si128(k.c0), b0))) &
        keep;
    // As in the wider window; a lead at 14 or 15 wants continuations at 16 or 17, which are not there.
    const __m128i top5 = _mm_and_si128(unitHigh, _mm256_castsi256_si128(k.f8));
    const __m128i wrong = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(top5, _mm_setzero_si128()), lead),
                                       _mm_cmpeq_epi8(top5, _mm256_castsi256_si128(k.d8)));
    if ((leads | conts) != high || ((leads << 1) | (leads << 2)) != conts ||
        (static_cast<std::uint32_t>(_mm_movemask_epi8(wrong)) & keep) != 0)
        return false;
    const std::uint32_t starts = ~conts & keep;
    const auto row = [](std::uint32_t bits) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kCompressTable.from[bits & 0xFF]));
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm_unpacklo_epi8(unitLow, unitHigh), row(starts)));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out + 2 * static_cast<unsigned>(std::popcount(starts & 0xFFu))),
        _mm_shuffle_epi8(_mm_unpackhi_epi8(unitLow, unitHigh), row(starts >> 8)));
    out += 2 * static_cast<unsigned>(std::popcount(starts));
    return true;
}

// Thirty-two ASCII bytes to their 64 bytes of units at out.
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline void PutAscii32(__m256i b, unsigned char* out) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32),
                        _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)));
}

// The windows from pos while whole ones are left (32 bytes and the one after) and each takes its
// bytes; returns where they stop. Each starts at most twice its offset into the text out and ends 33
// bytes or more before the text's end, so its 64-byte stores stay inside a room of twice the text.
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline Utf16LEAt PutUtf16LEWindows32(const unsigned char* p,
                                                                                    size_t n, Utf16LEAt at) {
    while (n - at.pos > 32) {
        const __m256i b0 = Load32(p + at.pos);
        if (_mm256_movemask_epi8(b0) == 0) {
            PutAscii32(b0, at.out);
            at.out += 64;
            at.pos += 32;
            continue;
        }
        const __m256i b1 = Load32(p + at.pos + 1);
        const __m256i b2 = n - at.pos >= 34 ? Load32(p + at.pos + 2) : ShiftDown1(b1);
        const size_t taken = PutUtf16Window32(b0, b1, b2, ~0u, at.out);
        if (taken == 0) break;
        at.pos += taken;
    }
    return at;
}

// The rest of the text through the portable loop; returns the bytes written from begin.
[[gnu::noinline]] size_t FinishUtf16LE(std::string_view rest, const unsigned char* begin,
                                       unsigned char* out) {
    return static_cast<size_t>(out - begin) + Utf8ToUtf16LE(rest, out);
}

// The last 1-16 bytes from at.pos in one window (room for 64 bytes at at.out): the text's last sixteen
// with those already done left out, or a short text zero-padded. Returns the bytes written from begin.
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline size_t PutUtf16LELast16(std::string_view s,
                                                                              Utf16LEAt at,
                                                                              const unsigned char* begin) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size(), left = n - at.pos;
    const size_t skip = n >= 16 ? 16 - left : 0;  // the window's positions already done
    const __m128i b0 =
        n >= 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)) : LoadShort(p, n);
    if (_mm_movemask_epi8(b0) == 0) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at.out - 2 * skip), _mm256_cvtepu8_epi16(b0));
        return static_cast<size_t>(at.out - begin) + 2 * left;
    }
    unsigned char* out = at.out;
    if (PutUtf16Last16(b0, n >= 16 ? 0xFFFFu << skip & 0xFFFFu : (1u << n) - 1, out))
        return static_cast<size_t>(out - begin);
    return FinishUtf16LE(std::string_view(s.data() + at.pos, left), begin, at.out);
}

// The last 1-32 bytes from at.pos in one window, straight into the room when 64 bytes of it are left
// (else through the portable loop): the text's last 32 bytes with those already done left out (all
// ASCII: their units written again over the same units), or a short text zero-padded. Returns the
// bytes written from begin.
[[gnu::always_inline]] ENGINE_UTF8_WIDE_TARGET inline size_t PutUtf16LELast32(std::string_view s,
                                                                              Utf16LEAt at,
                                                                              const unsigned char* begin,
                                                                              size_t room) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size(), left = n - at.pos;
    if (left == 0) return static_cast<size_t>(at.out - begin);
    const std::string_view rest(s.data() + at.pos, left);
    if (begin + room - at.out < 64) return FinishUtf16LE(rest, begin, at.out);
    unsigned char* out = at.out;
    if (left <= 16) return PutUtf16LELast16(s, at, begin);
    const size_t skip = n >= 32 ? 32 - left : 0;  // the window's positions already done
    const __m256i b0 = n >= 32 ? Load32(p + n - 32) : LoadShort32(p, n);
    if (_mm256_movemask_epi8(b0) == 0) {
        PutAscii32(b0, at.out - 2 * skip);
        return static_cast<size_t>(at.out - begin) + 2 * left;
    }
    const std::uint32_t keep = n >= 32 ? ~0u << skip : (1u << n) - 1;
    const __m256i b1 = ShiftDown1(b0);
    if (PutUtf16Window32<true>(b0, b1, ShiftDown1(b1), keep, out)) return static_cast<size_t>(out - begin);
    return FinishUtf16LE(rest, begin, at.out);
}

// A text with other letters among its windows: sixteen bytes at a time through the portable loop where
// a window does not take them.
[[gnu::noinline]] ENGINE_UTF8_WIDE_TARGET size_t Utf8ToUtf16LEWideMixed(std::string_view s, Utf16LEAt at,
                                                                        const unsigned char* begin,
                                                                        size_t room) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    while (n - at.pos > 32) {
        at = PutUtf16LEUpTo(s, at.pos, at.pos + 16, at.out);
        at = PutUtf16LEWindows32(p, n, at);
    }
    return PutUtf16LELast32(s, at, begin, room);
}

// Texts of more than sixteen bytes.
[[gnu::noinline]] ENGINE_UTF8_WIDE_TARGET size_t Utf8ToUtf16LEWideLong(std::string_view s, unsigned char* out,
                                                                       size_t room) {
    const Utf16LEAt at =
        PutUtf16LEWindows32(reinterpret_cast<const unsigned char*>(s.data()), s.size(), {0, out});
    if (s.size() - at.pos > 32) return Utf8ToUtf16LEWideMixed(s, at, out, room);
    return PutUtf16LELast32(s, at, out, room);
}

// As Utf8ToUtf16LEWindows, 32 bytes at a time (room at least twice the text). A short text (names,
// titles) is one window here, the rest goes on in a function of its own, so this one saves few
// registers.
ENGINE_UTF8_WIDE_TARGET size_t Utf8ToUtf16LEWide(std::string_view s, unsigned char* out, size_t room) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    if (n <= 16) {
        if (n == 0) return 0;
        if (room < 64) return FinishUtf16LE(s, out, out);
        return PutUtf16LELast16(s, {0, out}, out);
    }
    // ASCII of 17 to 64 bytes: its first and last 16 (or 32) bytes, their units stored overlapping (the
    // same units twice), the last ones ending at the text's: no room past it is needed.
    if (n <= 32) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        if ((_mm_movemask_epi8(first) | _mm_movemask_epi8(last)) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_cvtepu8_epi16(first));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * (n - 16)), _mm256_cvtepu8_epi16(last));
            return 2 * n;
        }
        if (room < 64) return FinishUtf16LE(s, out, out);
        return PutUtf16LELast32(s, {0, out}, out, room);
    }
    if (n <= 64) {
        const __m256i first = Load32(p), last = Load32(p + n - 32);
        if ((_mm256_movemask_epi8(first) | _mm256_movemask_epi8(last)) == 0) {
            PutAscii32(first, out);
            PutAscii32(last, out + 2 * (n - 32));
            return 2 * n;
        }
    }
    return Utf8ToUtf16LEWideLong(s, out, room);
}
#endif

// Whether the sequence at pos (pos < n) is well-formed; pos moves past it when it is.
bool ValidSequenceAt(const unsigned char* s, size_t n, size_t& pos) {
    const unsigned b0 = s[pos];
    if (b0 < 0x80) {
        ++pos;
        return true;
    }
    size_t need;
    unsigned lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    if (n - pos <= need || s[pos + 1] < lo || s[pos + 1] > hi) return false;
    for (size_t k = 2; k <= need; ++k)
        if (!IsCont(s[pos + k])) return false;
    pos += need + 1;
    return true;
}

#if !ENGINE_UTF8_ONE_PASS
void Utf16LEToUtf8Portable(const unsigned char* p, size_t count, std::string& out, bool shuffle);
#endif

}  // namespace

char32_t DecodeNextUtf8(std::string_view s, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int need;
    char32_t cp;
    // Allowed range of the second byte; later bytes are plain continuations.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // no overlongs
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // no overlongs
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        ++pos;  // stray continuation, C0, C1, F5..FF
        return kReplacementChar;
    }
    size_t p = pos + 1;
    for (int i = 0; i < need; ++i, ++p) {
        if (p >= s.size()) {
            pos = p;
            return kReplacementChar;
        }
        const auto b = static_cast<unsigned char>(s[p]);
        const bool ok = i == 0 ? (b >= lo && b <= hi) : IsCont(b);
        if (!ok) {
            pos = p;  // the bad byte starts the next sequence
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = p;
    return cp;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (pos < s.size()) out.push_back(DecodeNextUtf8(s, pos));
    return out;
}

std::string RepairUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

bool IsValidUtf8(std::string_view text) {
    // The well-formed sequences of the Unicode standard (table 3-7): exactly the texts DecodeNextUtf8
    // reads without a replacement, a real U+FFFD (EF BF BD) included.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t pos = 0;
#if ENGINE_UTF8_ONE_PASS
    // Sixteen bytes at a time while they hold ASCII and three-byte letters; a window with anything else
    // is checked sequence by sequence below, then the windows go on.
    while (n - pos >= 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pos));
        const int high = _mm_movemask_epi8(b);
        int leads = 0, starts = 0;
        if (const size_t taken = high == 0 ? 16 : CheckWindow(b, high, leads, starts)) {
            pos += taken;
            continue;
        }
        for (const size_t stop = pos + 16; pos < stop;)
            if (!ValidSequenceAt(s, n, pos)) return false;
    }
#endif
    while ((pos = SkipAscii(text.data(), pos, n)) < n) {
        do {  // a run of non-ASCII sequences
            if (!ValidSequenceAt(s, n, pos)) return false;
        } while (pos < n && s[pos] >= 0x80);
    }
    return true;
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0, pos = 0;
    while (pos < s.size()) {
        DecodeNextUtf8(s, pos);
        ++n;
    }
    return n;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (IsSurrogate(cp) || cp > 0x10FFFF) cp = kReplacementChar;
    char bytes[4];
    out.append(bytes, static_cast<size_t>(PutUtf8(bytes, cp) - bytes));
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (pos < s.size()) {
        const char32_t cp = DecodeNextUtf8(s, pos);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view u) {
    std::string out;
    out.reserve(u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        const char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(u[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsSurrogate(c) ? kReplacementChar : c);
        }
    }
    return out;
}

size_t Utf16Length(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = 0, pos = 0;
    while (pos < s.size()) {
        const size_t ascii = SkipAscii(s.data(), pos, s.size());
        n += ascii - pos;
        pos = ascii;
        while (pos < s.size() && p[pos] >= 0x80) {
            char32_t cp;
            if (const size_t len = DecodeShort(p + pos, s.size() - pos, cp)) {
                pos += len;
                ++n;
            } else {
                n += DecodeNextUtf8(s, pos) >= 0x10000 ? 2 : 1;
            }
        }
    }
    return n;
}

size_t Utf8ToUtf16LE(std::string_view s, unsigned char* out) {
    unsigned char* const begin = out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t pos = 0;
    while (pos < n) {
        if (pos + 8 <= n) {
            const std::uint64_t word = Load8(p + pos);
            if ((word & kHighBits) == 0) {
                WidenAscii(word, out);
                out += 16;
                pos += 8;
                continue;
            }
        }
        // ASCII mixed with three-byte letters (Hangul, kana, CJK), without a branch on which it is.
        while (pos + 3 <= n) {
            const unsigned b0 = p[pos], b1 = p[pos + 1], b2 = p[pos + 2];
            const unsigned cp3 = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
            const bool ascii = b0 < 0x80;
            const bool three = (b0 & 0xF0) == 0xE0 && IsCont(static_cast<unsigned char>(b1)) &&
                               IsCont(static_cast<unsigned char>(b2)) && cp3 >= 0x800 && !IsSurrogate(cp3);
            if (!(ascii || three)) break;
            const unsigned unit = ascii ? b0 : cp3;
            out[0] = static_cast<unsigned char>(unit & 0xFF);
            out[1] = static_cast<unsigned char>(unit >> 8);
            out += 2;
            pos += ascii ? 1 : 3;
            if (ascii && pos + 8 <= n && (Load8(p + pos) & kHighBits) == 0) break;  // back to eight at a time
        }
        if (pos >= n) break;
        if (pos + 8 <= n && (Load8(p + pos) & kHighBits) == 0) continue;
        PutNextUtf16LE(s, pos, out);
    }
    return static_cast<size_t>(out - begin);
}

namespace {

// Each direction's ways, fastest first (the first caps nothing; kPortable, last, is always there): the
// function of each (null where this build or the CPU lacks it), the cap tests set, and the function
// the direction's texts go through (one relaxed load a text).
template <class Path, class Function>
struct Ways {
    Function (*of)(Path);
    std::atomic<Path>& cap;
    std::atomic<Function>& inUse;

    // The fastest way there is, no faster than the cap.
    Path InUse() const {
        Path path = cap.load(std::memory_order_relaxed);
        while (of(path) == nullptr) path = static_cast<Path>(static_cast<int>(path) + 1);
        return path;
    }
    Function Choose() const {
        const Function chosen = of(InUse());
        inUse.store(chosen, std::memory_order_relaxed);
        return chosen;
    }
    Path Cap(Path to) const {
        const Path before = cap.exchange(to);
        Choose();
        return before;
    }
};

size_t Utf8ToUtf16LEPortable(std::string_view s, unsigned char* out, size_t) {
    return Utf8ToUtf16LE(s, out);
}

detail::Utf8ToUtf16LEInRoomFunction Utf8ToUtf16LEOf(Utf8ToUtf16Path path) {
    switch (path) {
#if ENGINE_UTF8_ONE_PASS
        case Utf8ToUtf16Path::kWide:
            return HasWide() ? Utf8ToUtf16LEWide : nullptr;
        case Utf8ToUtf16Path::kShuffle:
            return HasShuffle() ? Utf8ToUtf16LEWindows : nullptr;
#endif
        case Utf8ToUtf16Path::kPortable:
            return Utf8ToUtf16LEPortable;
        default:
            return nullptr;
    }
}

#if ENGINE_UTF8_SHUFFLE
// Short texts in registers, texts up to a few kilobytes through the scratch buffer, each by a tail
// call (this dispatch keeps no registers of its own); longer ones by the portable path.
void Utf16LEToUtf8Shuffled(const unsigned char* p, size_t count, std::string& out) {
#if ENGINE_UTF8_ONE_PASS
    const size_t units = count / 2;
    if (units < 8) return PutUtf8ShortText(p, count, out);
    if (units <= kScratchUnits) return PutUtf8ThroughScratch(p, units, count % 2 != 0, out);
#endif
    Utf16LEToUtf8Portable(p, count, out, true);
}
#endif

void Utf16LEToUtf8Unshuffled(const unsigned char* p, size_t count, std::string& out) {
    Utf16LEToUtf8Portable(p, count, out, false);
}

detail::Utf16LEToUtf8Function Utf16LEToUtf8Of(Utf16ToUtf8Path path) {
    switch (path) {
#if ENGINE_UTF8_SHUFFLE
        case Utf16ToUtf8Path::kShuffle:
            return HasShuffle() ? Utf16LEToUtf8Shuffled : nullptr;
#endif
        case Utf16ToUtf8Path::kPortable:
            return Utf16LEToUtf8Unshuffled;
        default:
            return nullptr;
    }
}

std::atomic<Utf8ToUtf16Path> g_utf8ToUtf16Cap{};
std::atomic<Utf16ToUtf8Path> g_utf16ToUtf8Cap{};

constexpr Ways<Utf8ToUtf16Path, detail::Utf8ToUtf16LEInRoomFunction> kUtf8ToUtf16Ways{
    Utf8ToUtf16LEOf, g_utf8ToUtf16Cap, detail::g_utf8ToUtf16LEInRoom};
constexpr Ways<Utf16ToUtf8Path, detail::Utf16LEToUtf8Function> kUtf16ToUtf8Ways{
    Utf16LEToUtf8Of, g_utf16ToUtf8Cap, detail::g_utf16LEToUtf8};

// The first call of each direction chooses its way, then goes on through it.
size_t ChooseUtf8ToUtf16LE(std::string_view s, unsigned char* out, size_t room) {
    return kUtf8ToUtf16Ways.Choose()(s, out, room);
}

void ChooseUtf16LEToUtf8(const unsigned char* p, size_t count, std::string& out) {
    kUtf16ToUtf8Ways.Choose()(p, count, out);
}

}  // namespace

std::atomic<detail::Utf8ToUtf16LEInRoomFunction> detail::g_utf8ToUtf16LEInRoom{ChooseUtf8ToUtf16LE};
std::atomic<detail::Utf16LEToUtf8Function> detail::g_utf16LEToUtf8{ChooseUtf16LEToUtf8};

Utf8ToUtf16Path CapUtf8ToUtf16Path(Utf8ToUtf16Path cap) {
    return kUtf8ToUtf16Ways.Cap(cap);
}

Utf8ToUtf16Path Utf8ToUtf16PathInUse() {
    return kUtf8ToUtf16Ways.InUse();
}

Utf16ToUtf8Path CapUtf16ToUtf8Path(Utf16ToUtf8Path cap) {
    return kUtf16ToUtf8Ways.Cap(cap);
}

Utf16ToUtf8Path Utf16ToUtf8PathInUse() {
    return kUtf16ToUtf8Ways.InUse();
}

namespace {

// The conversion without the paths of the SSSE3 check; `shuffle`: long texts may take byte shuffles.
void Utf16LEToUtf8Portable(const unsigned char* p, size_t count, std::string& out,
                           [[maybe_unused]] bool shuffle) {
    const size_t units = count / 2;
    const size_t odd = count % 2 != 0 ? 3 : 0;  // the final byte as U+FFFD
    // All ASCII (four units at a time): narrowed, eight units at a time.
    std::uint64_t seen = 0;
    unsigned tail = 0;
    size_t i = 0;
    for (; i + 4 <= units; i += 4) seen |= Load8(p + 2 * i);
    for (; i < units; ++i) tail |= UnitAt(p, i);
    if ((seen & kNonAsciiUnits) == 0 && tail < 0x80) {
        if (out.size() != units + odd) out.resize(units + odd);
        char* o = out.data();
        for (i = 0; i + 8 <= units; i += 8) NarrowAscii(Load8(p + 2 * i), Load8(p + 2 * i + 8), o + i);
        for (; i < units; ++i) o[i] = static_cast<char>(p[2 * i]);
        if (odd) PutUtf8(o + units, kReplacementChar);
        return;
    }
#if ENGINE_UTF8_LANES
    if constexpr (std::endian::native == std::endian::little) {
        // Without surrogates the length is known in one pass, and the units go eight at a time. The
        // size is set only when it changes: a string read again at its length keeps it as it is.
        size_t extra = 0;
        bool surrogates = false;
        if (units >= 8) {
            MeasureUtf16LE(p, units, extra, surrogates);
        } else {
            for (size_t k = 0; k < units; ++k) {
                const unsigned u = UnitAt(p, k);
                extra += static_cast<size_t>(u >= 0x80) + static_cast<size_t>(u >= 0x800);
                surrogates |= (u & 0xF800) == 0xD800;
            }
        }
        if (!surrogates) {
            if (out.size() != units + extra + odd) out.resize(units + extra + odd);
            char* o = out.data();
            const char* const end = o + out.size();
            if (units >= 8) {
                size_t block = 0;
#if ENGINE_UTF8_SHUFFLE
                if (shuffle) block = PutUtf8Shuffled(p, (units - 1) / 8, o, end);
#endif
                for (; block + 8 < units; block += 8) o = PutUtf8x8Within(p + 2 * block, o, end, 0);
                // The last one to eight units: the last eight loaded, those already written skipped.
                o = PutUtf8x8Within(p + 2 * (units - 8), o, end, static_cast<unsigned>(8 - (units - block)));
            } else {
                for (size_t k = 0; k < units; ++k) o = PutUtf8(o, UnitAt(p, k));
            }
            if (odd) PutUtf8(o, kReplacementChar);
            return;
        }
    }
#endif
    // The exact length, unless a surrogate is met (then each unit is decoded to measure it).
    size_t extra = 0;
    unsigned surrogates = 0;
    for (i = 0; i < units;) {
        // In chunks a 32-bit count cannot overflow, so the loop runs in wide lanes.
        const size_t chunk = std::min<size_t>(units - i, 0x10000);
        std::uint32_t more = 0;
        for (size_t k = i; k < i + chunk; ++k) {
            const std::uint32_t u = UnitAt(p, k);
            more += static_cast<std::uint32_t>(u >= 0x80) + static_cast<std::uint32_t>(u >= 0x800);
            surrogates |= static_cast<unsigned>((u & 0xF800) == 0xD800);
        }
        extra += more;
        i += chunk;
    }
    if (surrogates) {
        extra = 0;
        for (i = 0; i < units;) extra += Utf8Size(NextUtf16LE(p, units, i));
        extra -= units;
    }
    const size_t length = units + extra + odd;
    out.resize(length + 2);  // each unit below writes three bytes and keeps one to three
    char* o = out.data();
    for (i = 0; i < units;) {
        const unsigned u = UnitAt(p, i);
        if ((u & 0xF800) == 0xD800) {
            o = PutUtf8(o, NextUtf16LE(p, units, i));
            continue;
        }
        // One, two or three bytes, chosen without a branch.
        const bool one = u < 0x80, two = u >= 0x80 && u < 0x800;
        o[0] = static_cast<char>(one ? u : two ? 0xC0 | (u >> 6) : 0xE0 | (u >> 12));
        o[1] = static_cast<char>(two ? 0x80 | (u & 0x3F) : 0x80 | ((u >> 6) & 0x3F));
        o[2] = static_cast<char>(0x80 | (u & 0x3F));
        o += one ? 1 : two ? 2 : 3;
        ++i;
    }
    if (odd) PutUtf8(o, kReplacementChar);
    out.resize(length);
}

}  // namespace

std::string ToUtf16LE(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t c : units) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

std::u16string FromUtf16LE(std::string_view bytes) {
    std::u16string out;
    out.reserve((bytes.size() + 1) / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        out.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    return out;
}

}  // namespace engine::text
