#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding, one line.
std::string Base64Encode(ByteSpan data);
inline std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}

// What the decoder does with spaces, tabs, CR and LF.
enum class Base64Space {
    Refuse,  // strict: like any other character outside the alphabet and '=', an error
    Skip,    // skipped anywhere (text that may arrive wrapped or indented)
};

// Whole 4-character groups with padding only at the end; a character outside the alphabet (white space
// unless skipped), a misplaced '=' or a missing pad gives none. Unused low bits of the last group are
// ignored, as common decoders do.
std::optional<Bytes> Base64Decode(std::string_view text, Base64Space space);

}  // namespace engine::crypto
