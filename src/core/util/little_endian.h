#pragma once
// Little-endian loads and stores of the protocol's fixed-width values (integers, floats, doubles),
// shared by the packet reader and writer and the table file reader and writer.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace vx_little_endian_detail {

template <std::size_t N>
struct UintOf;
template <>
struct UintOf<1> {
    using type = std::uint8_t;
};
template <>
struct UintOf<2> {
    using type = std::uint16_t;
};
template <>
struct UintOf<4> {
    using type = std::uint32_t;
};
template <>
struct UintOf<8> {
    using type = std::uint64_t;
};

}  // namespace vx_little_endian_detail

struct VxLittleEndian {
    template <class T>
    static T Load(const std::uint8_t* p) {
        using U = typename vx_little_endian_detail::UintOf<sizeof(T)>::type;
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(p[i]) << (8 * i)));
        return std::bit_cast<T>(v);
    }

    template <class T>
    static void Store(T value, std::uint8_t* out) {
        using U = typename vx_little_endian_detail::UintOf<sizeof(T)>::type;
        const U u = std::bit_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
};
