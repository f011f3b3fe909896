#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// RC4 stream cipher. Encryption and decryption are the same operation; the keystream position carries
// across calls, so one instance must see the bytes of one direction in order. RC4 is weak: the game
// transport uses it as obfuscation under its own protocol, never as confidentiality.
//
// Decision: the keystream comes from OpenSSL's own RC4 (its tuned assembly), through the functions
// OpenSSL 3 keeps outside the providers, so it needs no legacy provider at run time. The state is a
// plain value: instances copy.
class Rc4 {
public:
    // Throws std::invalid_argument for an empty key. Any longer key is accepted; bytes past the 256th
    // never reach the key schedule.
    explicit Rc4(ByteSpan key);
    explicit Rc4(std::string_view key) : Rc4(AsBytes(key)) {}

    std::uint8_t NextByte();

    // XORs the data with the next data.size() keystream bytes, in place.
    void Apply(MutableByteSpan data);
    // Same, from `in` into `out` (same size, else std::invalid_argument); the two may be the same buffer.
    void Apply(ByteSpan in, MutableByteSpan out);

private:
    // Storage for OpenSSL's RC4_KEY (two indices and 256 words), checked against it where it is used.
    alignas(8) std::array<std::uint8_t, 258 * 4> state_{};
};

}  // namespace engine::crypto
