/*
 * Keeps one process-wide key table in function-local statics, filled by Load and emptied by Clear.
 * A loaded flag gates GetKey, which hands out views into the stored strings. UnmaskSessionKey runs
 * a new RC4 stream, keyed by such a view, over a copy of the masked bytes.
 */
#include "wire/transport/cipher_key_table.h"

#include <algorithm>

#include "wire/transport/rc4_cipher.h"

std::array<std::string, VxCipherKeyTable::kKeyCount>& VxCipherKeyTable::Keys() {
    static std::array<std::string, kKeyCount> keys;
    return keys;
}

bool& VxCipherKeyTable::Loaded() {
    static bool loaded = false;
    return loaded;
}

bool VxCipherKeyTable::Load(const std::vector<std::string>& keys, std::string* why) {
    // Clearing first means a rejected table also drops the one loaded before it.
    Clear();
    if (keys.size() != static_cast<std::size_t>(kKeyCount)) {
        if (why) *why = "the cipher key table needs exactly 30 keys";
        return false;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& k = keys[i];
        const bool printable = std::all_of(k.begin(), k.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x7f;
        });
        // A 31-character key fails here, as does one holding a tab (0x09); the text gives only the
        // key's index.
        if (k.size() != static_cast<std::size_t>(kKeyLength) || !printable) {
            if (why) *why = "cipher key " + std::to_string(i) + " is not 32 printable ASCII characters";
            return false;
        }
    }
    std::copy(keys.begin(), keys.end(), Keys().begin());
    Loaded() = true;
    return true;
}

void VxCipherKeyTable::Clear() {
    for (std::string& k : Keys()) {
        // Overwrites the characters first, because clear on its own need not erase them from the
        // buffer.
        std::fill(k.begin(), k.end(), '\0');
        k.clear();
    }
    Loaded() = false;
}

bool VxCipherKeyTable::IsLoaded() {
    return Loaded();
}

std::span<const std::uint8_t> VxCipherKeyTable::GetKey(std::int16_t index) {
    if (!Loaded() || index < 0 || index >= kKeyCount) return {};
    const std::string& k = Keys()[static_cast<std::size_t>(index)];
    // The view points into the table's own string, so Load or Clear ends its use.
    return {reinterpret_cast<const std::uint8_t*>(k.data()), k.size()};
}

std::optional<std::vector<std::uint8_t>> VxCipherKeyTable::UnmaskSessionKey(
    std::int16_t index, std::span<const std::uint8_t> maskedKey) {
    const std::span<const std::uint8_t> tableKey = GetKey(index);
    if (tableKey.empty() || maskedKey.empty()) return std::nullopt;
    VxRc4Cipher mask(tableKey, kKeyLength);
    std::vector<std::uint8_t> session(maskedKey.begin(), maskedKey.end());
    mask.Apply(session);
    return session;
}
