#pragma once
// VxRc4Cipher: one direction of a connection's RC4 state, on engine::crypto::Rc4. Encryption and
// decryption are the same operation; the keystream runs on across calls, so one instance must see
// the bytes of its direction in order.
//
// RC4 here is transport obfuscation under the game's own protocol, not confidentiality.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/crypto/rc4.h"

class VxRc4Cipher {
public:
    // Keys the state with the first keyLength bytes of key. std::invalid_argument for an empty key or a
    // length beyond the given bytes.
    VxRc4Cipher(std::span<const std::uint8_t> key, std::size_t keyLength);
    explicit VxRc4Cipher(std::span<const std::uint8_t> key) : VxRc4Cipher(key, key.size()) {}

    // The RC4 key schedule again, from a fresh state.
    void SetKey(std::span<const std::uint8_t> key, std::size_t keyLength);
    std::uint8_t NextByte();
    // destination[start + k] = source[start + k] XOR NextByte for k in [0, count); the two may be the same.
    // std::out_of_range when the range does not fit either array.
    void Crypt(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination, std::size_t start,
               std::size_t count);
    // In place.
    void Apply(std::span<std::uint8_t> data);

private:
    std::unique_ptr<engine::crypto::Rc4> m_rc4;
};
