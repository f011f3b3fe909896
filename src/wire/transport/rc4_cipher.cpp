#include "wire/transport/rc4_cipher.h"

#include <stdexcept>

VxRc4Cipher::VxRc4Cipher(std::span<const std::uint8_t> key, std::size_t keyLength) {
    SetKey(key, keyLength);
}

void VxRc4Cipher::SetKey(std::span<const std::uint8_t> key, std::size_t keyLength) {
    if (keyLength == 0 || keyLength > key.size()) throw std::invalid_argument("VxRc4Cipher: bad key length");
    m_rc4 = std::make_unique<engine::crypto::Rc4>(key.first(keyLength));
}

std::uint8_t VxRc4Cipher::NextByte() {
    return m_rc4->NextByte();
}

void VxRc4Cipher::Crypt(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination,
                        std::size_t start, std::size_t count) {
    if (start > source.size() || count > source.size() - start || start > destination.size() ||
        count > destination.size() - start)
        throw std::out_of_range("VxRc4Cipher: range outside the data");
    for (std::size_t k = start; k < start + count; ++k)
        destination[k] = static_cast<std::uint8_t>(source[k] ^ m_rc4->NextByte());
}

void VxRc4Cipher::Apply(std::span<std::uint8_t> data) {
    m_rc4->Apply(data);
}
