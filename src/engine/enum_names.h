#pragma once
// ENGINE_ENUM(Type, underlying, LIST): an enum class with its names, from an X-macro list.
//
//   #define VX_SCENE_TYPES(X) X(TITLE, 0) X(CREATE) X(SCENARIO) ...
//   ENGINE_ENUM(VxSceneType, int, VX_SCENE_TYPES)
//
// Each item is X(NAME) or X(NAME, value). Next to the enum (found by argument-dependent lookup):
//   std::string ToString(Type v)                  the member name, or the decimal number when none;
//                                                 with aliases the first listed name wins
//   bool TryParse(std::string_view text, Type& v) exact, case-sensitive member names; v untouched
//                                                 when false
// and engine::EnumValues<Type>() lists the members in declaration order.
// Use at namespace scope (not inside a class).
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/pp.h"

namespace engine {

namespace detail {
template <class E>
std::string EnumNumber(E v) {
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<long long>(static_cast<U>(v)));
    else
        return std::to_string(static_cast<unsigned long long>(static_cast<U>(v)));
}
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* p) {
    { EngineEnumValues(p) } -> std::same_as<const std::vector<E>&>;
};

// The members of an ENGINE_ENUM type, in declaration order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return EngineEnumValues(static_cast<const E*>(nullptr));
}

}  // namespace engine

#define ENGINE_PP_ARG3(a, b, c, ...) c
#define ENGINE_ENUM_NARGS(...) ENGINE_PP_ARG3(__VA_ARGS__, 2, 1, ~)
#define ENGINE_ENUM_FIRST(a, ...) a

#define ENGINE_ENUM_DECL_(...) ENGINE_PP_CAT(ENGINE_ENUM_DECL_, ENGINE_ENUM_NARGS(__VA_ARGS__))(__VA_ARGS__)
#define ENGINE_ENUM_DECL_1(n) n,
#define ENGINE_ENUM_DECL_2(n, v) n = v,
#define ENGINE_ENUM_TOSTR_(...)                           \
    if (v == EngineEnum_::ENGINE_ENUM_FIRST(__VA_ARGS__)) \
        return ENGINE_PP_STR(ENGINE_ENUM_FIRST(__VA_ARGS__));
#define ENGINE_ENUM_PARSE_(...)                                  \
    if (text == ENGINE_PP_STR(ENGINE_ENUM_FIRST(__VA_ARGS__))) { \
        v = EngineEnum_::ENGINE_ENUM_FIRST(__VA_ARGS__);         \
        return true;                                             \
    }
#define ENGINE_ENUM_VALUE_(...) EngineEnum_::ENGINE_ENUM_FIRST(__VA_ARGS__),

#define ENGINE_ENUM(Type, underlying, LIST)                                          \
    enum class Type : underlying { LIST(ENGINE_ENUM_DECL_) };                        \
    [[maybe_unused]] inline std::string ToString(Type v) {                           \
        using EngineEnum_ = Type;                                                    \
        LIST(ENGINE_ENUM_TOSTR_)                                                     \
        return ::engine::detail::EnumNumber(v);                                      \
    }                                                                                \
    [[maybe_unused]] inline bool TryParse(std::string_view text, Type& v) {          \
        using EngineEnum_ = Type;                                                    \
        LIST(ENGINE_ENUM_PARSE_)                                                     \
        (void)text;                                                                  \
        (void)v;                                                                     \
        return false;                                                                \
    }                                                                                \
    [[maybe_unused]] inline const std::vector<Type>& EngineEnumValues(const Type*) { \
        using EngineEnum_ = Type;                                                    \
        /* never destroyed: names may be asked for during static destruction */      \
        static const auto* values = new std::vector<Type>{LIST(ENGINE_ENUM_VALUE_)}; \
        return *values;                                                              \
    }
