#pragma once
// Shared helpers of the message catalogue tests: random field values for any record or body (through
// the generated ForEachField), writing an object to bytes and reading it back, and hex text of bytes.
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/utf8.h"
#include "wire/messages/wire_io.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace wiretest {

// A writer over a buffer far larger than a frame, so tests can write long lists. Its buffer is freed,
// never handed to the shared send-buffer pool.
class BigWriter {
public:
    explicit BigWriter(std::int32_t size = 1 << 20)
        : m_writer(std::make_unique<VxPacketBuffer>(std::vector<std::uint8_t>(static_cast<std::size_t>(size)),
                                                    0, size)) {}
    ~BigWriter() { m_writer.TakeBuffer(); }
    BigWriter(const BigWriter&) = delete;
    BigWriter& operator=(const BigWriter&) = delete;
    VxPacketWriter& operator*() { return m_writer; }
    VxPacketWriter* operator->() { return &m_writer; }

private:
    VxPacketWriter m_writer;
};

// The bytes of object.Write, in a buffer of 64 KiB or, when that is too small, of 16 MiB.
template <class T>
std::vector<std::uint8_t> ToBytes(const T& object) {
    for (std::int32_t size : {1 << 16, 1 << 24}) {
        BigWriter writer(size);
        try {
            object.Write(*writer);
        } catch (const VxPacketError&) {
            if (size < (1 << 24)) continue;
            throw;
        }
        auto written = writer->Written();
        return {written.begin(), written.end()};
    }
    return {};
}

// A reader over exactly `bytes`.
inline VxPacketReader ReaderOf(const std::vector<std::uint8_t>& bytes) {
    return VxPacketReader(std::span<const std::uint8_t>(bytes.data(), bytes.size()), 0,
                          static_cast<std::int32_t>(bytes.size()));
}

inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    int hi = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0) continue;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) out.push_back(' ');
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

template <class T>
concept WireObject = requires(T& t) {
    t.ForEachField([](std::string_view, auto&) {});
};

// Random values for every field: full-range numbers, texts mixing ASCII, Hangul and characters outside
// the basic plane (surrogate pairs in UTF-16), lists that are empty, short or long.
class RandomFiller {
public:
    // `longLists` adds long top-level lists and long texts; without it every value stays short.
    explicit RandomFiller(std::uint32_t seed, bool longLists = false) : m_rng(seed), m_longLists(longLists) {}

    template <WireObject T>
    void Fill(T& object, int depth = 0) {
        object.ForEachField([&](std::string_view, auto& field) { Value(field, depth); });
    }

private:
    template <class T>
    void Value(T& v, int depth) {
        if constexpr (std::is_same_v<T, bool>) {
            v = Pick(2) == 1;
        } else if constexpr (std::is_integral_v<T>) {
            switch (Pick(6)) {
                case 0:
                    v = 0;
                    break;
                case 1:
                    v = std::numeric_limits<T>::max();
                    break;
                case 2:
                    v = std::numeric_limits<T>::min();
                    break;
                default:
                    v = static_cast<T>(m_rng()) ^ static_cast<T>(static_cast<std::uint64_t>(m_rng()) << 32);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            switch (Pick(4)) {
                case 0:
                    v = 0.0;
                    break;
                case 1:
                    v = -1234.5678e100;
                    break;
                default:
                    v = std::uniform_real_distribution<double>(-1e12, 1e12)(m_rng);
            }
        } else if constexpr (std::is_same_v<T, VxWireText>) {
            v = Text(depth);
        } else if constexpr (VxIsWireList<T>::value) {
            std::size_t n = 0;
            switch (Pick(4)) {
                case 0:
                    n = 0;
                    break;
                case 1:
                    n = 1;
                    break;
                case 2:
                    n = 2 + Pick(3);
                    break;
                default:
                    n = (m_longLists && depth == 0) ? 200 + Pick(200) : Pick(3);
            }
            v.clear();
            v.resize(n);
            for (auto& e : v) Value(e, depth + 1);
        } else {
            Fill(v, depth + 1);
        }
    }

    // Long texts only at the top level, so that long lists of records stay small.
    std::string Text(int depth) {
        const bool longText = m_longLists && depth <= 1 && Pick(8) == 0;
        const std::size_t n = Pick(5) == 0 ? 0 : (longText ? 300 + Pick(700) : Pick(12));
        std::u32string code;
        for (std::size_t i = 0; i < n; ++i) {
            switch (Pick(4)) {
                case 0:
                    code.push_back(U'a' + Pick(26));
                    break;
                case 1:
                    code.push_back(U'\uAC00' + Pick(11172));
                    break;  // Hangul syllables
                case 2:
                    code.push_back(U'\U0001F600' + Pick(80));
                    break;  // outside the basic plane
                default:
                    code.push_back(U' ' + Pick(95));
                    break;
            }
        }
        std::string out;
        for (char32_t c : code) engine::text::AppendUtf8(out, c);
        return out;
    }

    std::uint32_t Pick(std::uint32_t n) {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(m_rng);
    }

    std::mt19937 m_rng;
    bool m_longLists;
};

}  // namespace wiretest
