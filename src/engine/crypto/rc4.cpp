#include "engine/crypto/rc4.h"

// RC4 is among the functions OpenSSL 3 marks deprecated; they stay in libcrypto without a provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine::crypto {

namespace {
using State = std::array<std::uint8_t, 258 * 4>;
static_assert(sizeof(RC4_KEY) <= sizeof(State), "RC4_KEY fits the state");
static_assert(alignof(RC4_KEY) <= 8, "RC4_KEY fits the state's alignment");

// A byte array holds the key: RC4_KEY is trivially copyable, so copies of an Rc4 copy it whole.
RC4_KEY* KeyOf(State& state) {
    return reinterpret_cast<RC4_KEY*>(state.data());
}
}  // namespace

Rc4::Rc4(ByteSpan key) {
    if (key.empty()) throw std::invalid_argument("Rc4: the key must not be empty");
    // The key schedule cycles through at most 256 key bytes.
    const std::size_t used = std::min<std::size_t>(key.size(), 256);
    RC4_set_key(KeyOf(state_), static_cast<int>(used), key.data());
}

std::uint8_t Rc4::NextByte() {
    const unsigned char zero = 0;
    unsigned char out = 0;
    RC4(KeyOf(state_), 1, &zero, &out);
    return out;
}

void Rc4::Apply(MutableByteSpan data) {
    Apply(data, data);
}

void Rc4::Apply(ByteSpan in, MutableByteSpan out) {
    if (in.size() != out.size()) throw std::invalid_argument("Rc4: input and output sizes differ");
    if (!in.empty()) RC4(KeyOf(state_), in.size(), in.data(), out.data());
}

}  // namespace engine::crypto
