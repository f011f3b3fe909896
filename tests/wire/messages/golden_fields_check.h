#pragma once
// The golden byte builder and the check of golden_fields.h, for the files that instantiate the check.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "golden_fields.h"
#include "wire_test_util.h"

namespace goldentest {

using Bytes = std::vector<std::uint8_t>;

inline std::string Real(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

inline bool IsSigned(std::string_view word) {
    return word[0] == 'i';
}

// Bytes of an integer wire type other than u8; 0 for every other type.
inline int IntegerWidth(std::string_view word) {
    if (word == "i16" || word == "u16") return 2;
    if (word == "i32" || word == "u32") return 4;
    if (word == "i64" || word == "u64") return 8;
    return 0;
}

// The bytes of a layout's fields, little-endian, and the lines the fields should read back as. Scalar
// number k of the object takes a value built from k with the type's top bit set.
class GoldenBuilder {
public:
    void Fields(std::string_view fields) {
        std::istringstream in{std::string(fields)};
        for (std::string field; std::getline(in, field, ',');) {
            std::istringstream parts(field);
            std::string type, member;
            parts >> type >> member;
            if (type == "base")
                Fields(RecordWords(member));
            else
                Value(type, member);
        }
    }

    const Bytes& bytes() const { return m_bytes; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    // One value of type w held by `member`; its lines begin with the member.
    void Value(const std::string& w, const std::string& member) {
        const std::string head = member + " ";
        if (w.rfind("list<", 0) == 0) {
            const std::string element = w.substr(5, w.size() - 6);
            Little(2, 2);
            m_lines.push_back(head + "list 2");
            Value(element, "[]");
            Value(element, "[]");
            return;
        }
        if (w.rfind("Vx", 0) == 0) {
            m_lines.push_back(head + "{" + w);
            Fields(RecordWords(w));
            m_lines.push_back("}");
            return;
        }
        const std::uint64_t k = m_next++;
        if (w == "bool") {
            Little(1, 1);
            m_lines.push_back(head + "bool 1");
        } else if (w == "u8") {
            const std::uint64_t v = 0x80 | (k & 0x7F);
            Little(v, 1);
            m_lines.push_back(head + "u8 " + std::to_string(v));
        } else if (const int width = IntegerWidth(w); width > 0) {
            // Top bit set, k above the low byte: reading it with the other signedness or another
            // field's k shows.
            const int bits = 8 * width;
            const std::uint64_t top = std::uint64_t{1} << (bits - 1);
            const std::uint64_t v = top | ((k << 4) & (top - 1)) | 0x5;
            Little(v, width);
            const std::string value = IsSigned(w)
                                          ? std::to_string(static_cast<std::int64_t>(v | ~(top | (top - 1))))
                                          : std::to_string(v);
            m_lines.push_back(head + w + " " + value);
        } else if (w == "f64") {
            const double v = -(static_cast<double>(k) + 0.5);
            Little(std::bit_cast<std::uint64_t>(v), 8);
            m_lines.push_back(head + "f64 " + Real(v));
        } else if (w == "str") {
            // ASCII digits, then U+AC00: a byte count of two per UTF-16 unit.
            const std::string digits = "s" + std::to_string(k);
            Little(2 * (digits.size() + 1), 2);
            for (char c : digits) Little(static_cast<std::uint8_t>(c), 2);
            Little(0xAC00, 2);
            m_lines.push_back(head + "str " + digits + "\xEA\xB0\x80");
        } else {
            ADD_FAILURE() << "unknown wire type " << w;
        }
    }

    void Little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    Bytes m_bytes;
    std::vector<std::string> m_lines;
    std::uint64_t m_next = 1;
};

template <class T>
constexpr std::string_view WordOf() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
    if constexpr (std::is_same_v<T, std::int16_t>) return "i16";
    if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
    if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
    if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
    if constexpr (std::is_same_v<T, std::int64_t>) return "i64";
    if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
    return "?";
}

// The fields of an object as lines: its own type word and value each, in wire order.
class FieldLines {
public:
    template <wiretest::WireObject T>
    void Object(const T& object) {
        const_cast<T&>(object).ForEachField(
            [&](std::string_view member, auto& field) { Value(std::string(member) + " ", field); });
    }

    std::vector<std::string> lines;

private:
    template <class T>
    void Value(const std::string& head, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            lines.push_back(head + "bool " + (v ? "1" : "0"));
        } else if constexpr (std::is_integral_v<T>) {
            lines.push_back(head + std::string(WordOf<T>()) + " " + std::to_string(v));
        } else if constexpr (std::is_same_v<T, double>) {
            lines.push_back(head + "f64 " + Real(v));
        } else if constexpr (std::is_same_v<T, VxWireText>) {
            lines.push_back(head + "str " + v.str());
        } else if constexpr (VxIsWireList<T>::value) {
            lines.push_back(head + "list " + std::to_string(v.size()));
            for (const auto& e : v) Value("[] ", e);
        } else {
            lines.push_back(head + "{" + std::string(T::kName));
            Object(v);
            lines.push_back("}");
        }
    }
};

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

template <class T>
void CheckGolden(std::string_view name, std::string_view fields) {
    SCOPED_TRACE(std::string(name) + ": " + std::string(fields));
    GoldenBuilder golden;
    golden.Fields(fields);
    T object;
    VxPacketReader reader = wiretest::ReaderOf(golden.bytes());
    try {
        object.Read(reader);
    } catch (const VxPacketError& e) {
        ADD_FAILURE() << "read failed: " << e.what();
        return;
    }
    EXPECT_EQ(reader.Remaining(), 0);
    FieldLines read;
    read.Object(object);
    EXPECT_EQ(Joined(read.lines), Joined(golden.lines()));
    EXPECT_EQ(wiretest::ToHex(wiretest::ToBytes(object)), wiretest::ToHex(golden.bytes()));
}

}  // namespace goldentest

// Explicit instantiations of the check, for the test file to link against: a record or body entry of
// a description file as one.
#define GOLDENTEST_INSTANTIATE(T) \
    template void goldentest::CheckGolden<T>(std::string_view, std::string_view);
#define GOLDENTEST_RECORD(Name, ...) GOLDENTEST_INSTANTIATE(Name)
#define GOLDENTEST_BODY(ID, ...) GOLDENTEST_INSTANTIATE(VxPkt_##ID)
