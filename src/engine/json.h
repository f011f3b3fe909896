#pragma once

// JSON for game records and web answers. The library's ordered JSON type is the one library type game
// code sees: objects keep insertion order, so records are written in declaration order.
//
// Reading records is strict about kinds and lenient about presence: a missing member or a null keeps the
// member's default, a value of the wrong kind (text for a number, 3.5 or 1e20 for an int) fails the whole
// read, so FromText gives none rather than a half-filled record.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/whole_number.h"

namespace engine::json {

using Value = nlohmann::ordered_json;

// Texts nested deeper than this are refused rather than risking the stack in later recursive walks.
inline constexpr int kMaxDepth = 512;

// The whole text must be one JSON value (white space around it allowed). None on any error.
std::optional<Value> Parse(std::string_view text);

// Reads the first JSON value of the text and ignores what follows it: the NUL bytes left by a block
// cipher's zero padding, or any other trailing text. None when no valid value starts the text.
std::optional<Value> ParseFirst(std::string_view text);

// Compact, no white space; 64-bit integers exact; doubles in shortest round-trip form (1234.1234); text
// escaped as JSON requires, non-ASCII kept as UTF-8 (invalid UTF-8 is replaced by U+FFFD, never thrown).
std::string Dump(const Value& value);
std::string DumpPretty(const Value& value, int indent = 2);

// A record or value that could not be read as the requested type.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// vector<bool> is left to the library: its elements are proxies.
template <class T>
struct IsPlainVector : std::false_type {};
template <class T, class A>
struct IsPlainVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

[[noreturn]] void Mismatch(const Value& value, const char* wanted);
void RequireObject(const Value& value, const char* type);
// Shortest decimal form of a float, as a double that prints the same digits (0.1f writes 0.1).
double FloatForWriting(float value);

template <class T>
T ReadInteger(const Value& v) {
    using Limits = std::numeric_limits<T>;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (s >= static_cast<std::int64_t>(Limits::min()) &&
                s <= static_cast<std::int64_t>(Limits::max())) {
                return static_cast<T>(s);
            }
        } else {
            if (s >= 0 && static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(Limits::max())) {
                return static_cast<T>(s);
            }
        }
    } else if (v.is_number_float()) {
        // Whole-valued numbers written with a fraction or exponent (3.0, 1e3) are accepted.
        if (const auto whole = WholeNumberAs<T>(v.get<double>())) return *whole;
    } else {
        Mismatch(v, "an integer");
    }
    throw ReadError("JSON number " + v.dump() + " is out of range for the member");
}

template <class T>
void ReadValue(const Value& v, T& out);

template <class T>
void WriteValue(Value& j, const T& in);

template <class T>
void ReadValue(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        out = v;
    } else if constexpr (IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
        } else {
            typename T::value_type x{};
            ReadValue(v, x);
            out = std::move(x);
        }
    } else if (v.is_null()) {
        out = T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) Mismatch(v, "true or false");
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(v);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) Mismatch(v, "a number");
        const double d = v.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            throw ReadError("JSON number " + v.dump() + " is out of range for the member");
        }
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) Mismatch(v, "a text");
        out = v.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) Mismatch(v, "an array");
        out.clear();
        out.reserve(v.size());
        for (const Value& e : v) {
            typename T::value_type x{};
            ReadValue(e, x);
            out.push_back(std::move(x));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!v.is_object()) Mismatch(v, "an object");
        out.clear();
        for (auto it = v.begin(); it != v.end(); ++it) {
            typename T::mapped_type x{};
            ReadValue(it.value(), x);
            out.emplace(it.key(), std::move(x));
        }
    } else {
        // Records declared with ENGINE_JSON_FIELDS and anything else the library knows how to read.
        v.get_to(out);
    }
}

template <class T>
void WriteValue(Value& j, const T& in) {
    if constexpr (std::is_same_v<T, Value>) {
        j = in;
    } else if constexpr (IsOptional<T>::value) {
        if (in) {
            WriteValue(j, *in);
        } else {
            j = nullptr;
        }
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatForWriting(in);
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(in);
    } else if constexpr (IsPlainVector<T>::value) {
        j = Value::array();
        for (const auto& e : in) {
            Value x;
            WriteValue(x, e);
            j.push_back(std::move(x));
        }
    } else if constexpr (IsStringMap<T>::value) {
        j = Value::object();
        for (const auto& [key, e] : in) WriteValue(j[key], e);
    } else {
        j = in;
    }
}

template <class T>
void ReadField(const Value& object, const char* name, T& member) {
    const auto it = object.find(name);
    if (it == object.end()) return;
    if (it->is_null() && !IsOptional<T>::value && !std::is_same_v<T, Value>) return;
    ReadValue(*it, member);
}

template <class T>
void WriteField(Value& object, const char* name, const T& member) {
    WriteValue(object[name], member);
}

}  // namespace detail

template <class T>
Value ToValue(const T& value) {
    Value j;
    detail::WriteValue(j, value);
    return j;
}

// Compact JSON text of a value or record.
template <class T>
std::string ToText(const T& value) {
    return Dump(ToValue(value));
}

// An absent object gives the empty text, not "null".
template <class T>
std::string ToText(const T* value) {
    return value ? ToText(*value) : std::string();
}

// A C string is text, not a pointer to one character.
inline std::string ToText(const char* text) {
    return text ? Dump(Value(text)) : std::string();
}

template <class T>
std::optional<T> FromValue(const Value& value) {
    try {
        T out{};
        detail::ReadValue(value, out);
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Reads the first JSON value of the text (trailing text and NULs ignored) as T; none on any failure.
template <class T>
std::optional<T> FromText(std::string_view text) {
    const auto value = ParseFirst(text);
    if (!value) return std::nullopt;
    return FromValue<T>(*value);
}

}  // namespace engine::json

#define ENGINE_JSON_DETAIL_WRITE(field) ::engine::json::detail::WriteField(json_, #field, value_.field);
#define ENGINE_JSON_DETAIL_READ(field) ::engine::json::detail::ReadField(json_, #field, value_.field);

// ENGINE_JSON_FIELDS(Type, member...) at namespace scope, in Type's namespace: members are written in the
// order listed and read back by name. A record must be an object in the text; a missing member or a null
// keeps the default, a member of the wrong kind fails the read. std::optional members write null when
// empty. Up to 64 members.
#define ENGINE_JSON_FIELDS(Type, ...)                                                          \
    [[maybe_unused]] inline void to_json(::engine::json::Value& json_, const Type& value_) {   \
        json_ = ::engine::json::Value::object();                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__))       \
    }                                                                                          \
    [[maybe_unused]] inline void from_json(const ::engine::json::Value& json_, Type& value_) { \
        ::engine::json::detail::RequireObject(json_, #Type);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_READ, __VA_ARGS__))        \
    }
